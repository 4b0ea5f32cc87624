#pragma once
// The user's results file (one line per record: "1" for a record answered
// wrong and not right since) and the category-retake file (the wrong answers
// of the last category test), both in the current folder.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a results file says, record by record: entry k - 1 is the value of
// line k. Reading stops after line 2000 and at the first line whose value is
// not 0 or 1; what was read before it stands.
QStringList parse_results(const QStringList& lines);

// Reads test_number & "." & student_name & ".results" into question_results
// (every entry "0" first; a missing file leaves them so).
void read_results();

// The category-retake file as its writer leaves it.
struct CategResults {
    bool marked_true = false; // line 1 reads "True"
    QList<qint16> categories; // line 2, each 1 to 150
    bool has_count = false; // line 3 was read
    qint16 count = 0; // line 3, 0 to 2000
    QList<qint16> records; // lines 4 on, each 1 to 2000, at most 2000
};

// Reads the lines as far as they are valid: a category outside 1 to 150, a
// count outside 0 to 2000 or a record outside 1 to 2000 ends the reading there.
CategResults parse_categ_results(const QStringList& lines);
QStringList categ_results_lines(const QList<qint16>& categories, const QList<qint16>& records);

// Writes the category-retake file from category_selected, wrong_count and
// wrong_list (replacing the old file whole).
void save_categ_results();

// Turns the category-retake file into the test to ask: category_quiz,
// category_selected and category_present of the listed categories,
// wrong_count, quiz_step and quiz_offset 1, question_order and
// questions_to_ask. question_results is reset to "0" everywhere.
void read_categ_results();

// Deletes the user's results file, category-retake file and history page;
// true when none of them is left.
bool remove_user_history_files();
