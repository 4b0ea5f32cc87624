#include "testwindow/tutor_media.h"

#include "shell/maker_site.h"
#include "state/program_state.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QChar kDq = QLatin1Char('"');
} // namespace

QString tutor_address(const QString& tutor_media)
{
    QString address = maker_url(
        QStringLiteral("/tavixTV/tests/") + state().test_number + QLatin1Char('/') + tutor_media, BareHostScheme::Http);
    const QString upper = tutor_media.toUpper();
    if (!upper.contains(QLatin1String(".WMV")) && !upper.contains(QLatin1String(".WAV"))
        && !upper.contains(QLatin1String(".MP3")))
        address += QStringLiteral(".wmv");
    return address;
}

QString media_player_download_address()
{
    return maker_url(QStringLiteral("/tavixTV/player.htm"), BareHostScheme::Http);
}

QString media_player_html(const QString& media)
{
    return QStringLiteral("<center>") + kCrLf + QStringLiteral("<object classid=") + kDq
        + QStringLiteral("clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95") + kDq + QStringLiteral(" id=") + kDq
        + QStringLiteral("MediaPlayer1") + kDq + QStringLiteral(">") + kCrLf + QStringLiteral("  <param name=") + kDq
        + QStringLiteral("AutoStart") + kDq + QStringLiteral(" value=") + kDq + QStringLiteral("0") + kDq
        + QStringLiteral(">") + kCrLf + QStringLiteral("  <param name=") + kDq + QStringLiteral("Filename") + kDq
        + QStringLiteral(" value=") + kDq + media + kDq + QStringLiteral(">") + kCrLf + QStringLiteral("</object>")
        + kCrLf + QStringLiteral("</center>") + kCrLf;
}
