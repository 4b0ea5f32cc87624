#include "testwindow/cls_html_event.h"

#include <QMetaObject>

void clsHTMLEvent::Event_Details(QObject* target, const QString& procedure, const QString& argument)
{
    call_target = target;
    call_procedure = procedure;
    call_argument = argument;
}

void clsHTMLEvent::HTML_Event()
{
    if (!call_target)
        return;
    QMetaObject::invokeMethod(
        call_target, call_procedure.toLatin1().constData(), Qt::DirectConnection, Q_ARG(QString, call_argument));
}
