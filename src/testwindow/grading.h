#pragma once
// Grading the question on screen and the live score, without the window.

#include <QString>

#include <optional>

// Grades current_question against the answer read into its record: sets
// grade_flag, given_answers, the record's status, question_results and
// category_rights, opens the explanation when the options ask for it, then
// recounts the score column and the category totals.
void check_answer();

// The score column's figures: right over answered, the percentage right and
// the red bar's height (the wrong share of the full gauge, in twips). The
// percentage and bar stay as they were (nullopt) while nothing is answered.
struct ScoreFigures {
    int right = 0;
    int wrong = 0;
    QString score; // " 2/ 3"
    std::optional<QString> percent; // " 66.7%"
    std::optional<double> bar_height;
};
ScoreFigures score_figures(double gauge_height);

// Recounts right_count from the records' status and shows the figures in the
// test window's score column when the window is loaded.
void calculate_score();

// Counts the questions of the test per category into category_totals.
void count_category_totals();

// One grading condition of a router lab: the key in out.ini's section
// "general" and the value it must hold. No value for an answer that is no condition.
struct LabCondition {
    QString key;
    QString value;
};
std::optional<LabCondition> lab_condition(const QString& answer);
