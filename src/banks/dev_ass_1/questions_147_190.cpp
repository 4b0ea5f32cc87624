#include "banks/bank_record.h"
#include "banks/dev_ass_1/dev_ass_1.h"

#include "state/program_state.h"

namespace dev_ass_1 {

// Records 147 to 153.
void load_questions_22()
{
    load_questions_23();
}

// Records 154 to 160.
void load_questions_23()
{
    load_questions_24();
}

// Records 161 to 167.
void load_questions_24()
{
    load_questions_25();
}

// Records 168 to 174.
void load_questions_25()
{
    load_questions_26();
}

// Records 175 to 181.
void load_questions_26()
{
    load_questions_27();
}

// Records 182 to 188.
void load_questions_27()
{
    load_questions_28();
}

// Records 189 to 190.
void load_questions_28()
{
    state().record_count = static_cast<qint16>(QStringLiteral("190").toInt());
}

} // namespace dev_ass_1
