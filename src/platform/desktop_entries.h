#pragma once
// Registering a program with the desktop through a freedesktop.org desktop
// entry written for the current user only. Screen savers go into
// "$XDG_DATA_HOME/applications/screensavers/", where the screen-saver
// settings of desktops that run screen-saver programs list them.

#include <QString>
#include <QStringList>

namespace desktop_entries {

struct Entry {
    QString id; // file name without ".desktop", e.g. "vendor-name"
    QString name; // shown to the user
    QString comment;
    QStringList command; // program and arguments, one item each
    QString icon; // a file path or icon name, or empty
};

// The Exec value for a command: every item quoted as the desktop entry
// format asks, "%" doubled, then escaped as a string value. Empty when an
// item holds a line break or another control character, which no Exec line
// can carry.
QString exec_value(const QStringList& command);

// The whole entry of a screen saver (NoDisplay, so it stays out of the
// application menus). Empty when the command cannot be written.
QString screen_saver_entry_text(const Entry& entry);

// "$XDG_DATA_HOME/applications/screensavers/" (with the usual default).
QString screen_saver_folder();

struct Result {
    bool ok = false;
    QString path; // the entry file
    QString error; // what went wrong
};

// Writes the entry whole or not at all, replacing an older one of the same id.
Result register_screen_saver(const Entry& entry);

} // namespace desktop_entries
