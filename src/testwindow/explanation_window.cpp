#include "testwindow/explanation_window.h"

#include "platform/basic_text.h"
#include "platform/error_log.h"
#include "platform/settings_store.h"
#include "shell/maker_site.h"
#include "state/program_state.h"
#include "testwindow/question_page.h"
#include "testwindow/tutor_media.h"

#include <QStringList>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kDq = QStringLiteral("\"");

// The maker's own mailboxes: feedback to them goes to the product's mailbox.
QStringList in_house_author_addresses()
{
    const QString domain = QLatin1Char('@') + maker_mail_domain();
    QStringList addresses;
    for (const char* box : {"authors", "questions", "support", "info", "editor", "webmaster", "sales"})
        addresses << QString::fromLatin1(box) + domain;
    return addresses;
}
} // namespace

QString complete_explanation_page(const QString& page)
{
    auto& s = state();
    if (s.page_font_size < 1)
        s.page_font_size = 12;
    const QString size = basic::str(s.page_font_size);
    QString out = kCrLf + QStringLiteral("<style>") + kCrLf + QStringLiteral("BODY{font-size:") + size
        + QStringLiteral(" pt}") + kCrLf + QStringLiteral("TABLE{font-size:") + size + QStringLiteral(" pt}") + kCrLf
        + QStringLiteral("BODY{font-family:") + s.page_font_name + QStringLiteral("}") + kCrLf
        + QStringLiteral("</style>") + kCrLf + page;
    const question_record& q = s.current_question;
    if (s.categories_enabled == -1 && s.show_category_names != 0) {
        error_log::quiet([&] {
            if (q.category < 0 || q.category > kMaxCategory)
                throw AppError::subscript();
            out += QStringLiteral("<br><br>") + QStringLiteral("Category: ")
                + s.category_names[static_cast<std::size_t>(q.category)];
        });
    }
    out += QStringLiteral("<br><br>") + QStringLiteral(" QID: ") + QString::number(q.qid) + QLatin1Char(' ')
        + s.exam_title + QStringLiteral(" v") + s.bank_version;
    for (int k = 1; k <= 3; ++k) {
        if (!is_text_exhibit(q.exhibits[static_cast<std::size_t>(k)]))
            continue;
        out += kCrLf + QStringLiteral("<hr><a href=") + kDq + QStringLiteral("javascript:; void(' ');") + kDq
            + QStringLiteral("id=") + kDq + QStringLiteral("Exhibit") + QString::number(k) + kDq
            + QStringLiteral("onclick=myfunction()>") + QStringLiteral("Exhibit # ") + basic::str(k)
            + QStringLiteral(" Click Here</a>") + QStringLiteral("<br>");
    }
    for (int k = 1; k <= 3; ++k) {
        const QString& d = q.diagrams[static_cast<std::size_t>(k)];
        if (!is_page_picture(d))
            continue;
        out += kCrLf + QStringLiteral("<hr>Diagram ") + basic::str(k) + QStringLiteral("<br>") + kCrLf
            + QStringLiteral("<img src=") + kDq + s.media_folder + d + kDq + QStringLiteral("><p>");
    }
    if (!basic::trim(q.tutor_media).isEmpty()) {
        const QString address = tutor_address(q.tutor_media);
        if (s.embed_media_player == 0) {
            out += QStringLiteral("<hr>") + kCrLf + QStringLiteral("<a target=") + kDq + QStringLiteral("_blank") + kDq
                + QStringLiteral(" href=") + kDq + address + kDq + QStringLiteral(">") + QLatin1Char(' ') + kCrLf
                + QStringLiteral("Click Here to View the Online Tutor</a>") + kCrLf;
        } else {
            out += kCrLf + QStringLiteral("<hr>Click the Play Button to Start the Online Tutor<br><br>") + kCrLf
                + media_player_html(address) + kCrLf + QStringLiteral("<br><p align=") + kDq + QStringLiteral("center")
                + kDq + QStringLiteral(">") + kCrLf + QStringLiteral("<a target=") + kDq + QStringLiteral("_blank")
                + kDq + QStringLiteral(" href=") + kDq + media_player_download_address() + kDq + QStringLiteral(">")
                + kCrLf + QStringLiteral("Click Here</a> If You Cannot See the Online Tutor</p>") + kCrLf;
        }
    }
    out += QStringLiteral("<script language=javascript>") + kCrLf + QStringLiteral("Function myfunction()") + kCrLf
        + QStringLiteral("{") + kCrLf + QStringLiteral("return 0;") + kCrLf + QStringLiteral("};") + kCrLf
        + QStringLiteral("</script>") + kCrLf;
    return out;
}

QString feedback_address()
{
    const auto& s = state();
    if (in_house_author_addresses().contains(s.author_email.toLower()))
        return QStringLiteral("tavix_") + s.product_number + QLatin1Char('@') + maker_mail_domain();
    return s.author_email;
}

QString feedback_subject()
{
    const auto& s = state();
    return s.test_number + QLatin1Char(' ') + s.test_title + QLatin1Char(' ') + QStringLiteral("QuestionID=")
        + basic::trim(basic::str(s.current_question.qid)) + QLatin1Char(' ') + QStringLiteral(" (v") + s.bank_version
        + QStringLiteral(") ");
}

QString feedback_mail_link()
{
    return QStringLiteral("mailto:") + feedback_address() + QStringLiteral("?subject=") + feedback_subject()
        + QStringLiteral("&cc=") + state().question_comment_address
        + QStringLiteral("&BODY=Remember that answers are listed in random order.");
}

QString feedback_web_mail_address()
{
    const QString email
        = settings_store::get(QStringLiteral("tavixtest"), QStringLiteral("order"), QStringLiteral("email"));
    QString address = QStringLiteral("http://") + maker_host() + QStringLiteral("/promo/email/tavixmail.asp")
        + QStringLiteral("?author=") + feedback_address() + QStringLiteral("&email=") + email + QStringLiteral("&subj=")
        + feedback_subject();
    address.replace(QLatin1Char('#'), QLatin1Char('_'));
    return address;
}
