#include "shell/bank_selection.h"

#include "banks/dev_ass_1/dev_ass_1.h"
#include "platform/basic_text.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/program_run.h"
#include "state/program_state.h"

QString filtered_command_line(const QString& command_line)
{
    QString text = basic::trim(command_line);
    text.remove(QLatin1Char('a'), Qt::CaseSensitive);
    text.remove(QLatin1Char('p'), Qt::CaseSensitive);
    return text;
}

bool command_line_accepted(const QString& command_line)
{
    return filtered_command_line(command_line) == QLatin1String(kProductNumber);
}

void load_exam_bank()
{
    auto& s = state();
    s.bank_data_file = QStringLiteral("kolvar.dat");
    QString folder_name = s.bank_data_file;
    folder_name.replace(QStringLiteral(".dat"), QStringLiteral("/"));
    s.media_folder = s.app_folder + folder_name;
    if (!command_line_accepted(s.command_line)) {
        dialogs::msgbox(QStringLiteral("Please Use the Shortcuts on the Start Menu to run the Practice tests."));
        program_run::end(0);
        return;
    }
    dev_ass_1::load_bank_header();
}

bool is_multi_exam_product()
{
    const QString& p = state().product_number;
    return p == QLatin1String("50011") || p == QLatin1String("50012") || p == QLatin1String("50013")
        || p == QLatin1String("56911");
}

std::optional<qint16> subexam_slot(qint16 position)
{
    const auto& s = state();
    if (!is_multi_exam_product() || s.category_quiz != 0)
        return std::nullopt;
    const RecordArray<qint16>* table = nullptr;
    if (s.exam_part == QLatin1String("intro"))
        table = &s.intro_slots;
    else if (s.exam_part == QLatin1String("icnd"))
        table = &s.icnd_slots;
    else
        return std::nullopt;
    if (position < 0 || position > kMaxRecord)
        throw AppError::subscript();
    const qint16 entry = s.question_order[static_cast<std::size_t>(position)];
    const qint16 index = basic::to_int16(static_cast<qint64>(entry - 1) * s.quiz_step + s.quiz_offset);
    if (index < 0 || index > kMaxRecord)
        throw AppError::subscript();
    return (*table)[static_cast<std::size_t>(index)];
}
