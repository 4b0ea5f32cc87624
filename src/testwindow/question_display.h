#pragma once
// What the question display decides for one position, without the window:
// the caption, the record of a test position, the answer order, the question
// kind, the status line and the exercise files a question needs.

#include "banks/question_record.h"

#include <QString>
#include <QtGlobal>

#include <array>

// "Tavix Practice Test for <title> - Question  n of N", with the edition's forms.
QString quest_caption(qint16 position, qint16 count);

// The record shown at test position i: (question_order(i) - 1) * quiz_step +
// quiz_offset, then, for a multi-exam product outside category tests and
// retakes, that entry of the chosen exam part's slot table. Throws AppError
// (Subscript out of range, Overflow) where the original fails, instead of
// reading outside the arrays.
qint16 position_record(qint16 position);

// Answers 1 to 6 whose trimmed text is not empty.
qint16 count_answers(const question_record& record);

// Display position i shows answer p[i]. Draws a random exchange per answer
// when answers are shuffled (always, so the sequence advances), then keeps
// the stored order for fill-in and "no_reorder" questions.
using AnswerOrder = std::array<int, 7>;
AnswerOrder answer_order(qint16 answer_count, const QString& answer_type);

// Puts the record's answers and flags in display order, once per run: the
// copy gets them and the record keeps them, and answers_shuffled becomes 1.
void fix_answer_order(question_record& record, question_record& copy, const AnswerOrder& order);

// "Radio_Button", "Check_Box", "Fill_In", or the exercise kind of diagram 1.
QString decide_question_kind(const question_record& copy, bool single_answer, qint16 use_radio_buttons);

// The status line of a question: "Quiz B", six blanks, the title and
// version, and the category when the options show it.
QString question_status_line(const question_record& copy);

// The status line of the window's load: the engine's notice, the quiz, the title.
QString load_status_line();

// The launch button an exercise kind shows: 2 "Launch Simulator", 3 "Launch
// Drag and Drop", or 0 for none.
int launch_button_for(const QString& kind);
