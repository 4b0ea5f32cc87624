#pragma once
// Files as the program names them: the program folder, names resolved without
// regard to case, text read with LF, CR LF or CR, user data written whole or not at all.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace files {

// The folder of the executable, ending with "/". Tests point it elsewhere.
QString program_folder();
void set_program_folder(const QString& folder); // empty restores the real one

// The current folder, ending with "/".
QString current_folder();

// The existing file whose path matches without regard to case (each part of
// the path is matched on its own); the path itself when nothing matches.
QString resolve(const QString& path);
bool exists(const QString& path);
bool is_dir(const QString& path);

// Deletes the file found by resolve(); true when it is gone afterwards.
bool remove(const QString& path);

// The whole file as lines ended by LF, CR LF or a lone CR; throws "File not
// found" (53) when it is missing and "Path/File access error" (75) when it
// cannot be read.
QStringList read_lines(const QString& path);
QString read_text(const QString& path);

// Writes to a temporary file beside the target and renames it over the old
// one, so a failure leaves the old file as it was. Throws 75 on failure.
void write_atomic(const QString& path, const QByteArray& bytes);
// Lines joined with CR LF, each line ended.
void write_lines_crlf(const QString& path, const QStringList& lines);

// Appends text; throws 75 on failure.
void append_text(const QString& path, const QString& text);

// Joins a folder and a name ("dir/" + "name"), tolerating a folder without "/".
QString join(const QString& folder, const QString& name);

} // namespace files
