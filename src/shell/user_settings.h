#pragma once
// The user's stored settings that more than one window reads or writes, each
// in one place: where it lives, its default, and how its value is written
// and read, so that every reader and writer agrees.

#include <QString>
#include <QtGlobal>

namespace user_settings {

// Application "tavixtest", section "stuff": the test options, the page font,
// the mail choice and the student's name.
QString option(const QString& key, const QString& default_value = QString());
bool save_option(const QString& key, const QString& value);

// "savedfont": the page font size as stored (default "12"); it is written as
// plain digits, and readers convert it by the strict rule (the whole text
// must be a number).
QString saved_font_size();
bool save_font_size(qint16 size);
// "savedfontname" (default "Times New Roman").
QString saved_font_name();
bool save_font_name(const QString& name);
// "mailtype": "outlook" (the default) or "web".
QString mail_type();
bool save_mail_type(const QString& type);
// "putanswer": where the explanation puts the answers, "top" (the default) or "bottom".
QString answer_position();
bool save_answer_position(const QString& position);
// "studentname" (default "STUDENT"). Saved in the background: a test starts
// without waiting for the disk, and the next read waits for the save.
QString student_name();
void save_student_name(const QString& name);

// Application "tavixtest", section "order", key "email": the student's
// e-mail address for web mail and the feedback survey (default empty).
QString email();
bool save_email(const QString& address);

// Application "tavix", section product_number, key "num_times": the tests
// completed, written as plain digits and read as the text's leading number.
double completed_tests();
bool save_completed_tests(double count);
// Key "survey_done" of the same section: "yes" once the survey was opened.
bool survey_done();
bool save_survey_done();

} // namespace user_settings
