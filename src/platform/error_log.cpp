#include "error_log.h"

#include "clock.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcErrorLog, "tavix.errorlog")

namespace error_log {

QString format_line(const QString& label, const QString& source, const AppError& error, bool dash_before_number)
{
    const QString stamp = app_clock::now().toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    const QString sep = QStringLiteral(" - ");
    return stamp + sep + label + sep + source + (dash_before_number ? sep : QString()) + QString::number(error.number)
        + sep + error.text + sep;
}

void append(const QString& label, const QString& source, const AppError& error, bool dash_before_number)
{
    QFile log(QStringLiteral("error.log"));
    if (!log.open(QIODevice::Append)) {
        qCWarning(lcErrorLog) << "cannot append to error.log:" << log.errorString();
        return;
    }
    log.write((format_line(label, source, error, dash_before_number) + QStringLiteral("\r\n")).toUtf8());
}

bool step(const QString& label, const QString& source, const std::function<void()>& action, bool dash_before_number)
{
    try {
        action();
        return true;
    } catch (const AppError& e) {
        append(label, source, e, dash_before_number);
    } catch (const std::exception&) {
        append(label, source, AppError::invalid_call(), dash_before_number);
    }
    return false;
}

bool quiet(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace error_log
