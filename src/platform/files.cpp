#include "files.h"

#include "error_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {
namespace {
QString& folder_override()
{
    static QString f;
    return f;
}

QString with_slash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString program_folder()
{
    if (!folder_override().isEmpty())
        return with_slash(folder_override());
    return with_slash(QCoreApplication::applicationDirPath());
}

void set_program_folder(const QString& folder) { folder_override() = folder; }

QString current_folder() { return with_slash(QDir::currentPath()); }

QString join(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return with_slash(folder) + name;
}

QString resolve(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString candidate = current.isEmpty() ? part : with_slash(current) + part;
        if (part == QLatin1String(".") || part == QLatin1String("..") || QFileInfo::exists(candidate)) {
            current = candidate;
            continue;
        }
        const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
        QString found;
        const QStringList entries
            = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return path;
        current = current.isEmpty() ? found : with_slash(current) + found;
    }
    return current;
}

bool exists(const QString& path)
{
    const QFileInfo info(resolve(path));
    return info.exists() && info.isFile();
}

bool is_dir(const QString& path) { return QFileInfo(resolve(path)).isDir(); }

bool remove(const QString& path)
{
    const QString real = resolve(path);
    if (!QFileInfo::exists(real))
        return true;
    QFile::remove(real);
    return !QFileInfo::exists(real);
}

QString read_text(const QString& path)
{
    const QString real = resolve(path);
    QFile file(real);
    if (!file.exists())
        throw AppError::file_not_found();
    if (!file.open(QIODevice::ReadOnly))
        throw AppError::path_access();
    return QString::fromUtf8(file.readAll());
}

QStringList read_lines(const QString& path)
{
    QString text = read_text(path);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not open a new one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void write_atomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(resolve(path));
    if (!file.open(QIODevice::WriteOnly))
        throw AppError::path_access();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw AppError::path_access();
    }
    if (!file.commit())
        throw AppError::path_access();
}

void write_lines_crlf(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    write_atomic(path, text.toUtf8());
}

void append_text(const QString& path, const QString& text)
{
    QFile file(resolve(path));
    if (!file.open(QIODevice::Append))
        throw AppError::path_access();
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size())
        throw AppError::path_access();
}

} // namespace files
