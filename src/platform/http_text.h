#pragma once
// Fetching a small text document over HTTP(S), waiting for it as the
// original's transfer control did. A failure, a timeout or an answer outside
// 200 to 299 is reported as such, never as an empty success.

#include <QString>
#include <QUrl>

namespace http_text {

struct Reply {
    bool ok = false; // a 2xx answer whose body was read whole
    int status = 0; // the HTTP status, 0 when none came
    QString text; // the body as UTF-8 text (empty unless ok)
    QString error; // what went wrong, for the log
};

inline constexpr int default_timeout_ms = 15000;
// Larger bodies are refused: the documents fetched are a few lines long.
inline constexpr qint64 max_body_bytes = 256 * 1024;

// Runs a local event loop until the answer is in, the time is up or the
// program ends. Redirects are followed only when they are no less safe.
Reply fetch(const QUrl& url, int timeout_ms = default_timeout_ms);

} // namespace http_text
