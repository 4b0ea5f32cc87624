#include "shell/start_screen_logic.h"

#include "platform/error_log.h"
#include "platform/files.h"
#include "shell/maker_site.h"
#include "state/program_state.h"

#include <QFile>

void number_records()
{
    auto& s = state();
    for (int i = 1; i <= kMaxRecord; ++i) {
        question_record& q = s.questions[static_cast<std::size_t>(i)];
        q.qid = static_cast<qint16>(i);
        const int group = i % 4;
        q.quiz_group = static_cast<qint16>(group == 0 ? 4 : group);
    }
}

QString start_screen_caption(const QString& prefix)
{
    return prefix + QStringLiteral(" Practice Test for: ") + state().test_title;
}

QString survey_address(const QString& email)
{
    QString title = state().exam_title;
    title.replace(QLatin1Char('#'), QStringLiteral("%23"));
    return maker_url(QStringLiteral("/survey/survey.asp?prodid=") + state().product_number + QStringLiteral("&email=")
        + email + QStringLiteral("&name=") + title);
}

QString question_comment_address_for(const QString& product_file_base)
{
    return QStringLiteral("qc_") + product_file_base + QLatin1Char('@') + maker_mail_domain();
}

void create_probe_file()
{
    QFile probe(QString::fromLatin1(kProbeFile));
    if (!probe.open(QIODevice::WriteOnly))
        throw AppError::path_access();
    if (probe.write("TEST\r\n") != 6)
        throw AppError::path_access();
}

QString help_target()
{
    const QString chm = QStringLiteral("tavix.chm");
    if (files::exists(files::current_folder() + chm))
        return chm;
    return files::program_folder() + QStringLiteral("help/index.html");
}
