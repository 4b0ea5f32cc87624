#pragma once
// Opening through the desktop, mail links and the end of the program.

#include <QString>

class QWidget;

// Opens a file, folder, web address or mail link; show mode 1 normal, 3
// maximised. Nothing is reported when it cannot be opened.
void shell_open(QWidget* owner, const QString& target, int show_mode);

// A new mail to one address: "mailto:" and the address, unescaped.
void open_mail_to(QWidget* owner, const QString& address);

// "Are you sure you want to exit?" (Yes / No), asked when a window is closed
// from its frame; true for Yes.
bool confirm_exit();
// The QueryUnload rule of the windows that end the program when closed from
// their frame: only then is confirm_exit asked, and No cancels the close.
// True for a frame close the user confirmed.
bool frame_close_confirmed(bool& cancel, int unload_mode);
// "Are you sure you want to exit the program?" (Yes / No, "Exit Program?"),
// asked by the Exit menu items; true for Yes.
bool confirm_exit_program();

// Unloads every window but the splash in a fixed order and ends the program.
void quit_program();

// The windows quit_program unloads, in its order.
const QStringList& quit_order();
