#include "banks/bank_record.h"
#include "banks/dev_ass_1/dev_ass_1.h"

#include "state/program_state.h"

namespace dev_ass_1 {

// Records 98 to 104.
void load_questions_15()
{
    load_questions_16();
}

// Records 105 to 111.
void load_questions_16()
{
    load_questions_17();
}

// Records 112 to 118.
void load_questions_17()
{
    load_questions_18();
}

// Records 119 to 125.
void load_questions_18()
{
    load_questions_19();
}

// Records 126 to 132.
void load_questions_19()
{
    load_questions_20();
}

// Records 133 to 139.
void load_questions_20()
{
    load_questions_21();
}

// Records 140 to 146.
void load_questions_21()
{
    load_questions_22();
}

} // namespace dev_ass_1
