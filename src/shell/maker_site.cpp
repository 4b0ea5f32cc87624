#include "shell/maker_site.h"

#include "platform/settings_store.h"

#include <QHostAddress>
#include <QUrl>

namespace {
bool is_loopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The site's base address without a trailing "/".
QString site_base(const QString& host_setting, BareHostScheme bare)
{
    const QString setting = host_setting.trimmed();
    if (!setting.contains(QLatin1String("://")))
        return (bare == BareHostScheme::Http ? QStringLiteral("http://") : QStringLiteral("https://")) + setting;
    QUrl url(setting);
    const bool loopback_http
        = url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && is_loopback(url.host());
    if (!loopback_http) {
        url.setScheme(QStringLiteral("https"));
        if (url.port() == 80)
            url.setPort(-1);
    }
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString();
}
} // namespace

QString maker_host()
{
    return settings_store::get(
        QStringLiteral("tavix"), QStringLiteral("web"), QStringLiteral("host"), QStringLiteral("www.tavix.example"));
}

QString maker_url_for(const QString& host_setting, const QString& path, BareHostScheme bare)
{
    return site_base(host_setting, bare) + path;
}

QString maker_url(const QString& path, BareHostScheme bare) { return maker_url_for(maker_host(), path, bare); }

QString maker_mail_domain() { return QStringLiteral("tavix.example"); }

QString maker_support_mailbox() { return QStringLiteral("support@") + maker_mail_domain(); }
