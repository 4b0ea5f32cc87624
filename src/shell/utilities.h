#pragma once
// Opening through the desktop, mail links and the end of the program.

#include <QString>

class QWidget;

// Opens a file, folder, web address or mail link; show mode 1 normal, 3
// maximised. Nothing is reported when it cannot be opened.
void shell_open(QWidget* owner, const QString& target, int show_mode);

// A new mail to one address: "mailto:" and the address, unescaped.
void open_mail_to(QWidget* owner, const QString& address);

// Unloads every window but the splash in a fixed order and ends the program.
void quit_program();

// The windows quit_program unloads, in its order.
const QStringList& quit_order();
