#include "shell/user_settings.h"

#include "platform/basic_text.h"
#include "platform/settings_store.h"
#include "state/program_state.h"

namespace user_settings {
namespace {
const QString kTest = QStringLiteral("tavixtest");
const QString kStuff = QStringLiteral("stuff");
const QString kOrder = QStringLiteral("order");
const QString kProgram = QStringLiteral("tavix");

QString product_setting(const QString& key, const QString& default_value)
{
    return settings_store::get(kProgram, state().product_number, key, default_value);
}
bool save_product_setting(const QString& key, const QString& value)
{
    return settings_store::save(kProgram, state().product_number, key, value);
}
} // namespace

QString option(const QString& key, const QString& default_value)
{
    return settings_store::get(kTest, kStuff, key, default_value);
}

bool save_option(const QString& key, const QString& value) { return settings_store::save(kTest, kStuff, key, value); }

QString saved_font_size() { return option(QStringLiteral("savedfont"), QStringLiteral("12")); }
bool save_font_size(qint16 size) { return save_option(QStringLiteral("savedfont"), basic::plain(size)); }

QString saved_font_name() { return option(QStringLiteral("savedfontname"), QStringLiteral("Times New Roman")); }
bool save_font_name(const QString& name) { return save_option(QStringLiteral("savedfontname"), name); }

QString mail_type() { return option(QStringLiteral("mailtype"), QStringLiteral("outlook")); }
bool save_mail_type(const QString& type) { return save_option(QStringLiteral("mailtype"), type); }

QString answer_position() { return option(QStringLiteral("putanswer"), QStringLiteral("top")); }
bool save_answer_position(const QString& position) { return save_option(QStringLiteral("putanswer"), position); }

QString student_name() { return option(QStringLiteral("studentname"), QStringLiteral("STUDENT")); }
void save_student_name(const QString& name)
{
    settings_store::save_in_background(kTest, kStuff, QStringLiteral("studentname"), name);
}

QString email() { return settings_store::get(kTest, kOrder, QStringLiteral("email")); }
bool save_email(const QString& address)
{
    return settings_store::save(kTest, kOrder, QStringLiteral("email"), address);
}

double completed_tests() { return basic::val(product_setting(QStringLiteral("num_times"), QStringLiteral("0"))); }
bool save_completed_tests(double count)
{
    return save_product_setting(QStringLiteral("num_times"), basic::plain(count));
}

bool survey_done()
{
    return product_setting(QStringLiteral("survey_done"), QStringLiteral("no")) == QLatin1String("yes");
}
bool save_survey_done() { return save_product_setting(QStringLiteral("survey_done"), QStringLiteral("yes")); }

} // namespace user_settings
