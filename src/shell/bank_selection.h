#pragma once
// Which bank the program runs, and how a test position maps to a record when
// a product holds several exams.

#include <QString>
#include <QtGlobal>

#include <optional>

// Names the data file and media folder, checks the command line against the
// product number this program serves and runs that bank's loader chain. A
// wrong command line shows its message and ends the program.
void load_exam_bank();

// The command line as load_exam_bank judges it: trimmed of blanks, every
// lower-case "a" and then every lower-case "p" removed.
QString filtered_command_line(const QString& command_line);
bool command_line_accepted(const QString& command_line);

// True for the four multi-exam products.
bool is_multi_exam_product();

// The record of a test position through the chosen exam part's slot table;
// no value outside a multi-exam part test. Throws "Subscript out of range" or
// "Overflow" where the original fails.
std::optional<qint16> subexam_slot(qint16 position);

inline constexpr const char* kProductNumber = "70318";
