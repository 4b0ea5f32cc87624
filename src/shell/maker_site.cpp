#include "shell/maker_site.h"

#include "platform/settings_store.h"

QString maker_host()
{
    return settings_store::get(QStringLiteral("tavix"), QStringLiteral("web"), QStringLiteral("host"),
                               QStringLiteral("www.tavix.example"));
}

QString maker_secure_base() { return QStringLiteral("https://") + maker_host(); }

QString maker_mail_domain() { return QStringLiteral("tavix.example"); }

QString maker_support_mailbox() { return QStringLiteral("support@") + maker_mail_domain(); }
