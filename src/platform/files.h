#pragma once
// Files as the program names them: the program folder, names resolved without
// regard to case, text read with LF, CR LF or CR, user data written whole or not at all.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace files {

// The folder of the executable, ending with "/" (tests point it elsewhere
// through test_seam::set_program_folder).
QString program_folder();

// The current folder, ending with "/".
QString current_folder();

// The existing file whose path matches without regard to case (each part of
// the path is matched on its own); the path itself when nothing matches.
QString resolve(const QString& path);
bool exists(const QString& path);

// Deletes the file found by resolve(); true when it is gone afterwards.
bool remove(const QString& path);

// Text lines read one at a time, in one pass over the file: each ends at LF,
// CR LF or a lone CR, and a final line break opens no further line. Only as
// much of the file is read as the lines asked for. Throws "File not found"
// (53) when the file is missing and "Path/File access error" (75) when it
// cannot be opened or read.
class LineReader final {
public:
    // A line longer than max_line_bytes keeps its first max_line_bytes bytes;
    // the rest of it is skipped. Negative: no limit.
    explicit LineReader(const QString& path, qsizetype max_line_bytes = -1);
    Q_DISABLE_COPY_MOVE(LineReader)

    // The next line, without its line break; false at the end of the file.
    bool next(QByteArray& line);
    bool next(QString& line); // as UTF-8
    // How many bytes of the file were read so far, and its size.
    qint64 bytes_read() const { return m_read; }
    qint64 size() const { return m_file.size(); }

private:
    bool fill();

    QFile m_file;
    qsizetype m_max_line;
    QByteArray m_buffer;
    QByteArray m_bytes; // the line being read as text
    qsizetype m_pos = 0;
    bool m_skip_lf = false;
    qint64 m_read = 0;
};

// The file's lines (at most max_lines of them when it is not negative), as
// LineReader reads them.
QStringList read_lines(const QString& path, qsizetype max_lines = -1);
QString read_text(const QString& path);

// The file's lines as one text, each line put between before_each and
// after_each: for readers that want the whole text with line ends of their
// own, without holding each line apart.
QString read_lines_as_text(const QString& path, QStringView before_each, QStringView after_each);

// Text in memory split into lines by the same rule.
QStringList split_lines(QStringView text);

// Writes to a temporary file beside the target, flushed and synced to the
// disk, and renames it over the old one, so a failure (a full disk included)
// leaves the old file as it was. The target must be a regular file or
// missing. Throws 75, with the file and the reason, on failure.
void write_atomic(const QString& path, const QByteArray& bytes);
// The same, for a file written as these parts one after another.
void write_atomic(const QString& path, const QList<QByteArrayView>& parts);
// A second name for the file's bytes, beside it, without copying them: the
// bytes stay under that name when the file is replaced. Empty when the file
// system cannot give one; the caller then copies.
QString link_beside(const QString& path);
// Renames, replacing the target. Throws 75, with the target and the reason.
void rename_over(const QString& from, const QString& to);
// Lines joined with CR LF, each line ended.
void write_lines_crlf(const QString& path, const QStringList& lines);

// Appends text; throws 75, with the file and the reason, when any of it
// could not be written.
void append_text(const QString& path, const QString& text);
// Rewrites the file in place with the text (for logs nothing reads back);
// throws as append_text.
void replace_text(const QString& path, const QString& text);

// Joins a folder and a name ("dir/" + "name"), tolerating a folder without "/".
QString join(const QString& folder, const QString& name);

} // namespace files
