#pragma once
// Message boxes and input boxes. Tests script the answers in a queue and read
// a journal of every box shown; a box nobody scripted is recorded as such and
// answered with its first button, never left waiting.

#include <QString>

#include <deque>
#include <vector>

namespace dialogs {

enum class Buttons { OK, OKCancel, YesNo };
enum class Answer { OK, Cancel, Yes, No };

// The program's title, shown by a box that is given none.
QString program_title();

Answer msgbox(const QString& text, Buttons buttons = Buttons::OK, const QString& title = QString());

// Cancel gives the empty text.
QString inputbox(const QString& prompt, const QString& title = QString(), const QString& default_text = QString());

struct Entry {
    QString kind; // "msgbox" or "inputbox"
    QString title;
    QString text;
    Buttons buttons = Buttons::OK;
    QString answer;
    bool scripted = true;
};

// The seam: while a script is installed, boxes answer from it.
struct Script {
    std::deque<Answer> answers;
    std::deque<QString> inputs; // input boxes; a missing entry is an unscripted box
    std::vector<Entry> journal;
    int unscripted = 0;
};

void set_script(Script* script); // nullptr restores real boxes

QString answer_name(Answer answer);

} // namespace dialogs
