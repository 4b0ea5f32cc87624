#include "selection/upgrade_check.h"

#include "platform/basic_text.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace upgrade_check {
namespace {

    const QString kPartnerBase = QStringLiteral("https://www.tavix-partner.example");

    bool is_loopback(const QString& host)
    {
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            return true;
        const QHostAddress address(host);
        return !address.isNull() && address.isLoopback();
    }

    QUrl with_path(QUrl base, const QString& path)
    {
        QString joined = base.path();
        while (joined.endsWith(QLatin1Char('/')))
            joined.chop(1);
        base.setPath(joined + path);
        base.setQuery(QString());
        base.setFragment(QString());
        return base;
    }

} // namespace

QUrl site_base(const QString& host_setting)
{
    const QString setting = host_setting.trimmed();
    if (!setting.contains(QLatin1String("://"))) {
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(setting);
        return url;
    }
    QUrl url(setting);
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && is_loopback(url.host()))
        return url;
    url.setScheme(QStringLiteral("https"));
    if (url.port() == 80)
        url.setPort(-1);
    return url;
}

QUrl version_url(const QString& host_setting)
{
    return with_path(site_base(host_setting), QStringLiteral("/Version.txt"));
}

QUrl download_page(const QString& host_setting, double product_number)
{
    if (product_number >= 20000 && product_number <= 20999)
        return QUrl(kPartnerBase + QStringLiteral("/practice_tests.htm"));
    if (product_number >= 80000 && product_number <= 81200)
        return with_path(site_base(host_setting), QStringLiteral("/featured/"));
    return with_path(site_base(host_setting), QStringLiteral("/eula.htm"));
}

QString published_version(const QString& downloaded)
{
    QString text = downloaded;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString last;
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        QString line = *it;
        line.remove(QLatin1Char('"'));
        line = line.trimmed();
        if (!line.isEmpty()) {
            last = line;
            break;
        }
    }
    static const QRegularExpression version(QStringLiteral("^\\d+(\\.\\d+)*$"));
    return version.match(last).hasMatch() ? last : QString();
}

QByteArray version_file_bytes(const QString& downloaded)
{
    return (QLatin1Char('"') + downloaded + QStringLiteral("\"\r\n")).toUtf8();
}

Verdict judge(bool downloaded, const QString& published, const QString& bank_version)
{
    if (!downloaded || published.isEmpty())
        return Verdict::NoConnection;
    if (basic::val(published) > basic::val(bank_version))
        return Verdict::UpdateAvailable;
    return Verdict::UpToDate;
}

} // namespace upgrade_check
