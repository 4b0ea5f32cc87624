#include "results/history_page.h"

#include "platform/basic_text.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "results/report_logic.h"
#include "results/user_files.h"
#include "state/program_state.h"

#include <QFile>

namespace history {

QString heading_line(const QString& student_name, const QString& exam_title)
{
    return QStringLiteral("<html><center><h2> History Report for ") + student_name.toHtmlEscaped()
        + QStringLiteral(" </h2><h3> ") + exam_title
        + QStringLiteral(" </h3></center>Best Possible Result 100%<hr align=left width=100% size=15 NOSHADE "
                         "COLOR=RED><hr><p>&nbsp;</p></html>");
}

QString block_label(qint16 quiz_choice, const QString& quiz_mode)
{
    if (quiz_choice == 5 || quiz_choice == 6)
        return QStringLiteral("Final Exam");
    if (quiz_mode == QLatin1String("CATEG_WRONG") || quiz_mode == QLatin1String("IMMEDIATE_WRONG"))
        return QStringLiteral("Final Exam");
    return QStringLiteral("Quiz ") + quiz_letter(quiz_choice);
}

namespace {
// The locale's long time format without its time zone ("t" outside quotes).
QString time_format_without_zone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (c == QLatin1Char('t') && !quoted)
            continue;
        kept += c;
    }
    return kept.trimmed();
}
} // namespace

QString date_text(const QDateTime& now, const QLocale& locale)
{
    QString date_format = locale.dateFormat(QLocale::ShortFormat);
    if (!date_format.contains(QLatin1String("yyyy")))
        date_format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.dayName(now.date().dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ')
        + locale.toString(now.date(), date_format) + QLatin1Char(' ')
        + locale.toString(now.time(), time_format_without_zone(locale));
}

BlockInput finished_test_block(const ProgramState& s, bool multi_exam, const QDateTime& now)
{
    BlockInput in;
    in.quiz_choice = s.quiz_choice;
    in.quiz_mode = s.quiz_mode;
    in.right_count = s.right_count;
    in.questions_to_ask = s.questions_to_ask;
    in.now = now;
    if (s.categories_enabled == kTrue) {
        for (const report::CategoryLine& line : report::category_lines(s, multi_exam)) {
            in.result_texts << line.result_text;
            in.result_names << line.name;
        }
    }
    return in;
}

QString result_block(const BlockInput& in)
{
    const int pct = report::test_percent(in.right_count, in.questions_to_ask);
    QString block = QStringLiteral("<p><b> ") + block_label(in.quiz_choice, in.quiz_mode)
        + QStringLiteral(" - Results:</b><br>") + basic::str(pct) + QStringLiteral("%&nbsp;&nbsp;(")
        + QString::number(in.right_count) + QLatin1Char('/') + QString::number(in.questions_to_ask)
        + QStringLiteral(")&nbsp;&nbsp;-&nbsp;&nbsp;Date: ") + date_text(in.now, in.locale)
        + QStringLiteral("<hr align=left width=") + QString::number(pct)
        + QStringLiteral("% size=15 NOSHADE COLOR=NAVY>");
    if (!in.result_texts.isEmpty()) {
        block += QStringLiteral("<b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 "
                                "style=\"border-collapse: collapse\" bordercolor=#111111 width=50% "
                                "id=AutoNumber1> <tr> <td width=50 align=center><u>&nbsp;% </u></td>   "
                                "<td><u>&nbsp;Exam Module </u></td></tr>");
        for (qsizetype i = 0; i < in.result_texts.size(); ++i) {
            block += QStringLiteral("<tr><td  align=center>") + in.result_texts[i] + QStringLiteral("</td><td>")
                + in.result_names.value(i) + QStringLiteral("</td></tr>");
        }
        block += QStringLiteral("</table><p>&nbsp;</p>");
    }
    return block;
}

namespace {
// The parts of the page with the block added, in order; they point into the
// three arrays given, which must outlive them.
QList<QByteArrayView> page_parts(
    const QByteArray& old_page, const QByteArray& heading_line, const QByteArray& block_line)
{
    static const QByteArray crlf("\r\n");
    if (old_page.isEmpty())
        return {heading_line, block_line};
    const qsizetype lf = old_page.indexOf('\n');
    if (lf < 0) {
        // A heading without its line end: end it, as any reader would.
        return {old_page, crlf, block_line};
    }
    return {QByteArrayView(old_page).first(lf + 1), block_line, QByteArrayView(old_page).sliced(lf + 1)};
}

QByteArray with_crlf(const QString& line) { return line.toUtf8() + QByteArrayLiteral("\r\n"); }
} // namespace

QByteArray page_with_block(const QByteArray& old_page, const QString& heading, const QString& block)
{
    const QByteArray heading_line = with_crlf(heading);
    const QByteArray block_line = with_crlf(block);
    QByteArray page;
    for (const QByteArrayView part : page_parts(old_page, heading_line, block_line))
        page += part;
    return page;
}

void add_block_to_page(const QString& page_name, const QString& heading, const QString& block,
    const std::function<void(const AppError&)>& on_scratch_failure)
{
    QByteArray old_page;
    if (files::exists(page_name)) {
        // A page that cannot be read is left alone: rewriting it would lose its blocks.
        QFile file(files::resolve(page_name));
        if (!file.open(QIODevice::ReadOnly))
            throw AppError::path_access().with_detail(file.fileName() + QStringLiteral(": ") + file.errorString());
        old_page = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw AppError::path_access().with_detail(file.fileName() + QStringLiteral(": ") + file.errorString());
    }
    // The scratch copy is only a keepsake of the previous page; the new page
    // is built from the page itself, so a stale copy can never replace it.
    // The old page's bytes get a second name rather than a copy, and take the
    // scratch copy's name once the new page is in place.
    const QString kept = old_page.isEmpty() ? QString() : files::link_beside(page_name);
    try {
        // Written in parts: the old page is not copied into a new one first.
        const QByteArray heading_line = with_crlf(heading);
        const QByteArray block_line = with_crlf(block);
        files::write_atomic(page_name, page_parts(old_page, heading_line, block_line));
    } catch (...) {
        if (!kept.isEmpty())
            QFile::remove(kept);
        throw;
    }
    if (!kept.isEmpty()) {
        try {
            files::rename_over(kept, user_files::history_scratch());
            return;
        } catch (const AppError&) {
            QFile::remove(kept); // copied below instead
        }
    }
    try {
        files::write_atomic(user_files::history_scratch(), old_page.isEmpty() ? with_crlf(heading) : old_page);
    } catch (const AppError& e) {
        if (on_scratch_failure)
            on_scratch_failure(e);
    }
}

} // namespace history
