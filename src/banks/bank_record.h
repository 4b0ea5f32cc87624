#pragma once
// The record-filling rule that every bank's loader procedures share: one
// record written from constants, fields in the bank's order.

#include <array>

struct BankAnswer {
    bool correct = false;
    const char* text = nullptr; // UTF-8; nullptr ends the answers
};

struct BankRecord {
    int number = 0;
    int category = 0;
    const char* answer_type = nullptr;
    const char* question = nullptr;
    std::array<BankAnswer, 6> answers {};
    const char* explanation = nullptr;
    const char* clue = "";
    const char* exhibit = nullptr; // exhibit 1, a text file of the media folder
    const char* reference = nullptr;
};

inline constexpr const char* single_answer = "single_answer";
inline constexpr const char* multi_answer = "multi_answer";
inline constexpr const char* fill_in_the_blank = "fill_in_the_blank";

// Writes question text, explanation, clue, answer type, reference, answers
// 1..n with their correct flags, exhibit 1 and category into the record. The
// other bank fields keep what the header's clearing left.
void fill_record(const BankRecord& record);

// The header's clearing of records 1 to 2000 and of the category names.
void clear_bank_fields();
