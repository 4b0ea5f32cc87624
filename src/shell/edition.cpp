#include "shell/edition.h"

#include "platform/basic_text.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "shell/bank_selection.h"
#include "state/program_state.h"

const QStringList& edition_codes()
{
    static const QStringList codes = {QStringLiteral("vmx"), QStringLiteral("qdr"), QStringLiteral("norv")};
    return codes;
}

void read_edition_file(const std::function<void(const AppError&)>& on_failure)
{
    auto& s = state();
    s.oem_own_support = 0;
    const QString path = files::current_folder() + QStringLiteral("oem.oem");
    if (!files::exists(path))
        return;
    QStringList lines;
    try {
        lines = files::read_lines(path);
    } catch (const AppError& e) {
        on_failure(e);
    }
    if (lines.size() >= 1)
        s.oem_code = lines[0];
    else
        on_failure(AppError::input_past_end());
    if (lines.size() >= 2)
        s.oem_support_address = lines[1];
    else
        on_failure(AppError::input_past_end());
    if (basic::trim(s.oem_support_address).toUpper() != QLatin1String("TAVIX"))
        s.oem_own_support = 1;
}

QString installer_log_name() { return bank_file_name_with(QStringLiteral(".log")); }

void detect_edition()
{
    auto& s = state();
    s.oem_edition_found = 0;
    const QString path = files::program_folder() + installer_log_name();
    if (installer_log_name().isEmpty() || !files::exists(path))
        return;
    QStringList lines;
    if (!error_log::quiet([&] { lines = files::read_lines(path); }))
        return;
    for (const QString& line : lines) {
        for (const QString& code : edition_codes()) {
            if (line.contains(code + QLatin1Char('_'), Qt::CaseInsensitive)) {
                s.oem_edition_found = -1;
                s.oem_code = code;
                return;
            }
        }
    }
}

QString brand_prefix()
{
    const auto& s = state();
    if (s.oem_own_support != 0 && s.oem_code.toUpper() == QLatin1String("ETESTROVE"))
        return QStringLiteral("Testrove");
    return QString();
}
