#pragma once
// The start screen's logic that needs no window.

#include <QString>

// Records 1 to 2000: qid is the index, quiz groups 1, 2, 3, 4 in turn.
void number_records();

// "Practice Test for: " and the title, after the brand prefix and a blank.
QString start_screen_caption(const QString& prefix);

// The feedback survey page on the maker's secure host; the address is sent as
// entered, and only "#" of the title is escaped.
QString survey_address(const QString& email);

// "qc_" + the product file base at the maker's mail domain.
QString question_comment_address_for(const QString& product_file_base);

// The write probe of the current folder: "file.wrt" holding the line "TEST".
inline constexpr const char* kProbeFile = "file.wrt";
// Creates it; throws "Path/File access error" when the folder refuses it.
void create_probe_file();

// The help the help button opens: "tavix.chm" in the current folder when it
// is there, else the program's own help page.
QString help_target();
