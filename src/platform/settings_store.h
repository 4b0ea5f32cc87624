#pragma once
// The per-user settings store: application / section / key to text. One INI
// file per application under $XDG_CONFIG_HOME/tavix/. Names are matched
// without regard to case; values come back exactly as stored.

#include <QString>

namespace settings_store {

QString get(
    const QString& application, const QString& section, const QString& key, const QString& default_value = QString());

// True when the value was written to the store. The store is written whole
// or not at all; a file the store cannot read whole is first kept beside it
// as "NAME.damaged-<date>-<time>" and logged to "error.log", and what could
// be read of it is carried over.
bool save(const QString& application, const QString& section, const QString& key, const QString& value);

// Saves as save() does, but writes the file on a thread of its own, so that
// the caller does not wait for the disk. A later read of that key, every
// later save or removal and the end of the program wait until it is
// written; a failure to write is logged then.
void save_in_background(const QString& application, const QString& section, const QString& key, const QString& value);
// Waits until a save in the background is written.
void finish_background_saves();

// Removes one key, or the whole section when key is empty.
bool remove(const QString& application, const QString& section, const QString& key = QString());

// The file that holds an application's settings.
QString file_of(const QString& application);

} // namespace settings_store
