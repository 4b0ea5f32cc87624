#include "results/saver_settings.h"

#include "platform/basic_text.h"
#include "platform/desktop_entries.h"
#include "platform/files.h"
#include "platform/settings_store.h"

#include <QFileInfo>

#include <limits>

namespace saver {
namespace {
const QString application = QStringLiteral("tavix_cramview");
const QString section = QStringLiteral("settings");

QString get(const char* key, const QString& default_value)
{
    return settings_store::get(application, section, QString::fromLatin1(key), default_value);
}

bool save(const char* key, const QString& value)
{
    return settings_store::save(application, section, QString::fromLatin1(key), value);
}
} // namespace

qint16 whole_number_setting(const QString& text)
{
    // A value that is no number, or too large, leaves the setting at 0. Halves
    // round away from zero here, unlike the conversion of the other settings.
    const std::optional<double> value = basic::number_value(text);
    if (!value)
        return 0;
    return basic::try_to_int16(basic::round_half_away(*value)).value_or(0);
}

int spinner_step(int number, bool up)
{
    if (up)
        return number < std::numeric_limits<qint16>::max() ? number + 1 : number;
    return number > 1 ? number - 1 : number;
}

Settings read_settings()
{
    Settings s;
    s.answer_seconds = whole_number_setting(get("aspeed", QStringLiteral("3")));
    s.correct_seconds = whole_number_setting(get("cspeed", QStringLiteral("6")));
    s.random_order = whole_number_setting(get("RandQuestions", QStringLiteral("0")));
    return s;
}

bool save_settings(int answer_seconds, int correct_seconds, bool random_order)
{
    bool ok = save("aspeed", QString::number(answer_seconds));
    ok = save("cspeed", QString::number(correct_seconds)) && ok;
    ok = save("RandQuestions", random_order ? QStringLiteral("1") : QStringLiteral("0")) && ok;
    return ok;
}

QString program_file_path(const QString& program_folder)
{
    return files::join(program_folder, QString::fromLatin1(program_file_name));
}

InstallResult install_screen_saver(const QString& product_number, const QString& program_folder)
{
    InstallResult result;
    save("which_test", product_number);
    save("where_test", program_file_path(program_folder));

    // Only the program folder: a launcher of the same name elsewhere is not ours.
    const QString launcher = files::resolve(files::join(program_folder, QString::fromLatin1(launcher_name)));
    const QFileInfo info(launcher);
    if (!info.isFile() || !info.isExecutable()) {
        result.error = QStringLiteral("not found");
        return result;
    }
    result.launcher_found = true;
    result.launcher = info.absoluteFilePath();

    desktop_entries::Entry entry;
    entry.id = QString::fromLatin1(desktop_entry_id);
    entry.name = QStringLiteral("Tavix Cramview");
    entry.comment = QStringLiteral("Shows the practice test's questions and their answers");
    entry.command = QStringList {result.launcher};
    const QString icon = files::join(program_folder, QStringLiteral("pictures/tavix.png"));
    if (QFileInfo::exists(icon))
        entry.icon = QFileInfo(icon).absoluteFilePath();
    const desktop_entries::Result written = desktop_entries::register_screen_saver(entry);
    result.registered = written.ok;
    result.entry_path = written.path;
    result.error = written.error;
    return result;
}

QString install_message(const InstallResult& result)
{
    if (!result.launcher_found)
        return QStringLiteral("The screen saver cannot be set up: its launcher \"") + QString::fromLatin1(launcher_name)
            + QStringLiteral("\" is missing from the program folder.  Please reinstall the practice test.");
    if (!result.registered)
        return QStringLiteral("The screen saver could not be added to your desktop: ") + result.error
            + QLatin1Char('.');
    return QStringLiteral("Tavix Cramview has been added to your screen savers.  Choose it in your desktop's "
                          "screen saver settings to study whenever the computer is idle.");
}

} // namespace saver
