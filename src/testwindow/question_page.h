#pragma once
// The question page: the head text from "q_bottom.ini", the body that shows
// the question on screen with the input fields of its kind, its exhibit links,
// pictures and online-tutor block, and the head script that every page of the
// test window and the explanation window starts with.

#include "banks/question_record.h"

#include <QString>

// The lines of "q_bottom.ini" in the program folder, each preceded by CR LF.
// Throws AppError when the file is missing or unreadable.
QString read_q_bottom();

// The page body for the record, which is the copy on screen. Puts the media
// folder into the first picture of its question text, explanation and answers,
// and sets page_font_size to 12 when it is below 1.
QString build_question_html(question_record& record);

// A whole page as the test window writes its questions (head script, the
// head of "q_bottom.ini", a question with four option buttons) in the given
// font, for a view to lay out once before the first question. Throws
// AppError as read_q_bottom does.
QString sample_question_page(qint16 font_size, const QString& font_family);

// The fixed head script: no context menu, no text selection, no script errors shown.
QString page_protect_script();

// The pieces that the question page and the explanation page both end with.
// The style block: CR LF, then the font size of BODY and TABLE and the font
// family of BODY from page_font_size and page_font_name, CR LF after each line.
QString page_style_block();
// The link to text exhibit k, bound to the window's exhibit viewer by its id.
QString exhibit_link(int k);
// The heading of diagram k and the picture of a diagram of the media folder.
QString diagram_heading(int k);
QString diagram_picture(const QString& diagram);
// The online tutor: a link to its address, or the embedded player with a link
// to the player's download when embed_media_player is set.
QString tutor_block(const QString& tutor_media);
// The script that the exhibit links call, ending with CR LF.
QString exhibit_link_script();

// Puts the folder right after the first double quote that follows the first
// "<img src" of the text (exact case); the text unchanged when there is none.
// Throws AppError (Overflow) where the position passes 16 bits.
QString prefix_first_image(const QString& text, const QString& folder);

// A diagram that a page shows as a picture: not blank, no ".TXT" in its name,
// neither an exercise marker nor one of the lab names "1900" and "2950".
bool is_page_picture(const QString& diagram);

// A text exhibit: not blank and ".TXT" in its name in any case.
bool is_text_exhibit(const QString& exhibit);
