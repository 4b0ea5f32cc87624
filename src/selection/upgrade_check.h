#pragma once
// The check for a newer version: where the version file and the download
// pages are, how the published version is read, and what the user is told.

#include <QString>
#include <QUrl>

namespace upgrade_check {

// "/Version.txt" on the maker's site (maker_url_for: a host name is reached
// over https, a loopback test server over http).
QUrl version_url(const QString& host_setting);

// The page that offers the download, by product number: a partner's page for
// 20000 to 20999, the maker's "/featured/" for 80000 to 81200, else the
// maker's "/eula.htm".
QUrl download_page(const QString& host_setting, double product_number);

// The published version in a downloaded text: its last line that is not
// empty, without double quotes and surrounding blanks; empty when the text
// holds no version number.
QString published_version(const QString& downloaded);

// "Version.txt" as the check leaves it: the text as one quoted record.
QByteArray version_file_bytes(const QString& downloaded);

enum class Verdict { UpdateAvailable, UpToDate, NoConnection };

// A version is newer when its numeric value is greater than the bank's.
Verdict judge(bool downloaded, const QString& published, const QString& bank_version);

inline constexpr const char* kUpdateQuestion = "There is a update available.  Click OK to download";
inline constexpr const char* kUpdateTitle = "Update Available";
inline constexpr const char* kLatest = "You have the latest version.  Thank you for using Tavix Software.";
inline constexpr const char* kNoConnection
    = "You will need to have an active connection to the Internet to check for updates.";

} // namespace upgrade_check
