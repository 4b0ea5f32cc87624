#pragma once

#include "banks/bank_record.h"
// The PowerBuilder Developer Associate bank (product 70318): a chain of loader
// procedures, each filling the next records and calling the next one.

namespace dev_ass_1 {

// Sets the header, clears the bank fields, fills records 1 to 6 and runs the
// rest of the chain; returns when record_count is set.
void load_bank_header();

void load_questions_2();
void load_questions_3();
void load_questions_4();
void load_questions_5();
void load_questions_6();
void load_questions_7();
void load_questions_8();
void load_questions_9();
void load_questions_10();
void load_questions_11();
void load_questions_12();
void load_questions_13();
void load_questions_14();
void load_questions_15();
void load_questions_16();
void load_questions_17();
void load_questions_18();
void load_questions_19();
void load_questions_20();
void load_questions_21();
void load_questions_22();
void load_questions_23();
void load_questions_24();
void load_questions_25();
void load_questions_26();
void load_questions_27();
void load_questions_28();

// Records 1 to 6, written by load_bank_header.
void fill_header_records();

// Writes one record of this bank; a record without a reference of its own
// gets the full one (citation and address).
void fill(BankRecord record);

// The reference of the bank's records: the citation, CR LF and the address
// of the vendor's online manuals; two records hold the citation alone.
extern const char* const reference;
extern const char* const citation;

} // namespace dev_ass_1
