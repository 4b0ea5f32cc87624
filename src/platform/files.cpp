#include "files.h"

#include "error_log.h"
#include "state/test_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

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

bool remove(const QString& path)
{
    const QString real = resolve(path);
    if (!QFileInfo::exists(real))
        return true;
    QFile::remove(real);
    return !QFileInfo::exists(real);
}

namespace {
// The file and the reason, for the error log and the user.
QString failure_detail(const QString& path, const QString& reason)
{
    return QFileInfo(path).absoluteFilePath() + QStringLiteral(": ") + reason;
}

AppError access_error(const QString& path, const QString& reason)
{
    return AppError::path_access().with_detail(failure_detail(path, reason));
}

QString errno_text(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Writes every byte and flushes them out of the file's buffer; a write the
// buffer took in but the device refused is a failure too.
void write_through(QFile& file, const QList<QByteArrayView>& parts, const QString& name)
{
    errno = 0;
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size())
            throw access_error(name, errno != 0 ? errno_text(errno) : file.errorString());
    }
    if (!file.flush())
        throw access_error(name, errno != 0 ? errno_text(errno) : file.errorString());
}

template <class Char> const Char* line_end(const Char* p, const Char* end)
{
    while (p != end && *p != Char(u'\n') && *p != Char(u'\r'))
        ++p;
    return p;
}

void open_for_reading(QFile& file)
{
    if (!file.exists())
        throw AppError::file_not_found();
    if (!file.open(QIODevice::ReadOnly))
        throw access_error(file.fileName(), file.errorString());
}

// The folder's entry of a renamed file reaches the disk; a folder that
// cannot be synced is no failure of the file.
void sync_folder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

LineReader::LineReader(const QString& path, qsizetype max_line_bytes)
    : m_file(resolve(path))
    , m_max_line(max_line_bytes)
{
    open_for_reading(m_file);
}

bool LineReader::fill()
{
    constexpr qint64 kChunk = 64 * 1024;
    m_buffer.resize(kChunk);
    const qint64 got = m_file.read(m_buffer.data(), kChunk);
    if (got < 0)
        throw access_error(m_file.fileName(), m_file.errorString());
    m_buffer.resize(got);
    m_pos = 0;
    m_read += got;
    return got > 0;
}

bool LineReader::next(QByteArray& line)
{
    line.truncate(0); // keeps the room of the last line
    bool started = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill())
            return started;
        if (m_skip_lf) {
            m_skip_lf = false;
            if (m_buffer[m_pos] == '\n') {
                ++m_pos;
                continue;
            }
        }
        started = true;
        const char* begin = m_buffer.constData() + m_pos;
        const char* end = m_buffer.constData() + m_buffer.size();
        const char* stop = line_end(begin, end);
        qsizetype take = stop - begin;
        if (m_max_line >= 0)
            take = std::min(take, std::max<qsizetype>(0, m_max_line - line.size()));
        line.append(begin, take);
        m_pos += stop - begin;
        if (stop == end)
            continue;
        m_skip_lf = *stop == '\r';
        ++m_pos;
        return true;
    }
}

bool LineReader::next(QString& line)
{
    const bool got = next(m_bytes);
    line = QString::fromUtf8(m_bytes);
    return got;
}

QString read_text(const QString& path)
{
    QFile file(resolve(path));
    open_for_reading(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw access_error(file.fileName(), file.errorString());
    return QString::fromUtf8(bytes);
}

QStringList read_lines(const QString& path, qsizetype max_lines)
{
    LineReader reader(path);
    QStringList lines;
    QString line;
    while ((max_lines < 0 || lines.size() < max_lines) && reader.next(line))
        lines.append(line);
    return lines;
}

QString read_lines_as_text(const QString& path, QStringView before_each, QStringView after_each)
{
    // Gathered as UTF-8 and decoded once: no text of its own for each line.
    const QByteArray before = before_each.toUtf8();
    const QByteArray after = after_each.toUtf8();
    LineReader reader(path);
    QByteArray text;
    text.reserve(std::min<qint64>(reader.size(), qint64(1) << 30));
    QByteArray line;
    while (reader.next(line)) {
        text += before;
        text += line;
        text += after;
    }
    return QString::fromUtf8(text);
}

QStringList split_lines(QStringView text)
{
    QStringList lines;
    const QChar* p = text.begin();
    const QChar* end = text.end();
    while (p != end) {
        const QChar* stop = line_end(p, end);
        lines.append(QString(p, stop - p));
        if (stop == end)
            break;
        p = stop + 1;
        if (*stop == QLatin1Char('\r') && p != end && *p == QLatin1Char('\n'))
            ++p;
    }
    return lines;
}

void write_atomic(const QString& path, const QByteArray& bytes) { write_atomic(path, QList<QByteArrayView> {bytes}); }

void write_atomic(const QString& path, const QList<QByteArrayView>& parts)
{
    QFileInfo target(resolve(path));
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
    const QString final_name = target.absoluteFilePath();
    if (target.exists() && !target.isFile())
        throw access_error(final_name, target.isDir() ? errno_text(EISDIR) : QStringLiteral("Not a regular file"));

    // A name of its own beside the target, so the rename stays on one file system.
    QFile temp;
    for (int attempt = 0;; ++attempt) {
        temp.setFileName(final_name + QStringLiteral(".tmp")
            + QString::number(QRandomGenerator::system()->generate() & 0xffffff, 36));
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (attempt >= 8 || !QFileInfo::exists(temp.fileName()))
            throw access_error(final_name, temp.errorString());
    }
    const QString temp_name = temp.fileName();
    try {
        write_through(temp, parts, final_name);
        if (::fsync(temp.handle()) != 0)
            throw access_error(final_name, errno_text(errno));
        temp.close();
        if (temp.error() != QFileDevice::NoError)
            throw access_error(final_name, temp.errorString());
        if (target.exists())
            QFile::setPermissions(temp_name, target.permissions());
        if (::rename(QFile::encodeName(temp_name).constData(), QFile::encodeName(final_name).constData()) != 0)
            throw access_error(final_name, errno_text(errno));
    } catch (...) {
        temp.close();
        QFile::remove(temp_name);
        throw;
    }
    sync_folder(target.absolutePath());
}

QString link_beside(const QString& path)
{
    const QFileInfo file(resolve(path));
    // A second name for a link would follow the link, not keep the bytes.
    if (file.isSymLink() || !file.isFile())
        return {};
    const QString target = file.absoluteFilePath();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name
            = target + QStringLiteral(".old") + QString::number(QRandomGenerator::system()->generate() & 0xffffff, 36);
        if (::link(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

void rename_over(const QString& from, const QString& to)
{
    const QString target = resolve(to);
    if (::rename(QFile::encodeName(resolve(from)).constData(), QFile::encodeName(target).constData()) != 0)
        throw access_error(QFileInfo(target).absoluteFilePath(), errno_text(errno));
}

void write_lines_crlf(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    write_atomic(path, text.toUtf8());
}

namespace {
void write_in_place(const QString& path, const QString& text, QIODevice::OpenMode mode)
{
    QFile file(resolve(path));
    if (!file.open(mode))
        throw access_error(file.fileName(), file.errorString());
    write_through(file, {text.toUtf8()}, file.fileName());
}
} // namespace

void append_text(const QString& path, const QString& text) { write_in_place(path, text, QIODevice::Append); }

void replace_text(const QString& path, const QString& text)
{
    write_in_place(path, text, QIODevice::WriteOnly | QIODevice::Truncate);
}

} // namespace files

void test_seam::set_program_folder(const QString& folder) { files::folder_override() = folder; }
