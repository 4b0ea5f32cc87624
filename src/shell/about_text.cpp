#include "shell/about_text.h"

#include "platform/basic_text.h"
#include "shell/maker_site.h"
#include "state/program_state.h"

QString about_product_details()
{
    const auto& s = state();
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("PRODUCT DETAILS:  (scroll down)") + crlf + QStringLiteral("Part Number: ") + s.test_number
        + crlf + QStringLiteral("Prod Name: ") + s.exam_title + crlf + QStringLiteral("Version:   ") + s.bank_version
        + crlf + QStringLiteral("Test Name: ") + s.test_title + crlf + QStringLiteral("E-mail:    ") + s.author_email
        + crlf;
}

QString about_picture_name()
{
    return state().oem_code == QLatin1String("norv") ? QStringLiteral("norvoptions.jpg")
                                                     : QStringLiteral("oemsplash.gif");
}

QString about_support_mail_link()
{
    const auto& s = state();
    const QString recipient = (s.oem_own_support == 1 && !basic::trim(s.oem_support_address).isEmpty())
        ? s.oem_support_address
        : maker_support_mailbox();
    const QString nl = QStringLiteral("%0d%0a");
    return QStringLiteral("mailto:") + recipient + QStringLiteral("?subject=Assistance Requested")
        + QStringLiteral("&BODY=Place question or comment here:") + nl + nl + nl + nl + nl + nl
        + QStringLiteral("Test_Name=") + s.test_title + nl + QStringLiteral("Version:   ") + s.bank_version
        + QStringLiteral("   Check for new versions regularly.") + nl + QStringLiteral("Part_Number=") + s.test_number
        + nl;
}
