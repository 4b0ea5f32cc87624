#pragma once
// The user's results file: one line per record, "1" for a record answered
// wrong and not right since, read back before a test is built.

// Reads test_number & "." & student_name & ".results" into question_results.
void read_results();
