#pragma once
// Lookups in INI files with the rules the exercise programs' result files are
// read by: section and key matched without regard to case, the value trimmed
// of blanks and tabs and of one pair of enclosing quotes, a value buffer of a
// fixed size (so at most size - 1 characters come back), and a default text
// for a missing file, section or key. The file name is matched without regard
// to case.

#include <QString>

namespace ini_file {

struct Lookup {
    QString text; // what the buffer holds: the value, or the default
    int copied = 0; // characters copied into the buffer
};

Lookup lookup(
    const QString& section, const QString& key, const QString& default_text, const QString& file, int buffer_size);

} // namespace ini_file
