#pragma once
// The object bound to a page element's click: it calls a named public
// procedure of a window with one text argument. A window that has gone in the
// meantime is not called.

#include <QObject>
#include <QPointer>
#include <QString>

class clsHTMLEvent final {
public:
    void Event_Details(QObject* target, const QString& procedure, const QString& argument);
    // Calls the procedure by name (an invokable of the target) with the argument.
    void HTML_Event();

private:
    QPointer<QObject> call_target;
    QString call_procedure;
    QString call_argument;
};
