#pragma once
// The flash cards' logic: the shuffled card order, the texts of a card's two
// faces, and the plain-text conversion the cards and the study screen saver
// show their HTML fragments through. No widgets.

#include "state/program_state.h"

#include <QString>

// "<br>" becomes CR LF, then "&gt;" becomes ">", then "&lt;" becomes "<".
// Other markup stays as it is.
QString html_to_text(const QString& text);

// Positions 1 to record_count get a shuffled order of the records, every
// other position holds its own index. Each position is swapped with a random
// position of the whole range. Returns the number of shuffled cards
// (record_count; positions past 2000 are left out).
qint16 build_card_order(RecordArray<qint16>& card_order, qint16 record_count);

// "Question # " with the record index (its sign blank included), CR LF and
// the record's question text.
QString card_question_face(qint16 record_index, const question_record& record);

// What the answer turn appends to the question face: the accepted answers
// as "A.) text" lines, the letters of the answers flagged correct after
// "Correct answer(s): ", and the explanation.
QString card_answer_face(const question_record& record);

// The position after the card whose answer was shown: after the last card
// the run starts again from the first.
qint16 next_card_position(qint16 card_position, qint16 card_count);
