#include "leave_validation.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

LeaveValidation::LeaveValidation(QWidget* box, QWidget* scope, std::function<bool()> check)
    : QObject(box)
    , m_box(box)
    , m_scope(scope)
    , m_check(std::move(check))
{
    qApp->installEventFilter(this);
}

LeaveValidation::~LeaveValidation()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool LeaveValidation::validate()
{
    if (m_checking || !m_check)
        return true;
    m_checking = true;
    const bool ok = m_check();
    m_checking = false;
    if (!ok && m_box)
        m_box->setFocus(Qt::OtherFocusReason);
    return ok;
}

bool LeaveValidation::box_has_focus() const
{
    // The window's focus child, whether or not the window is active now.
    return m_box && m_box->isVisible() && m_box->window()->focusWidget() == m_box;
}

bool LeaveValidation::in_scope(QWidget* target) const
{
    return m_scope && target && target != m_box && (target == m_scope || m_scope->isAncestorOf(target));
}

bool LeaveValidation::eventFilter(QObject* watched, QEvent* event)
{
    if (m_checking || !m_box)
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        // A mouse press gives the focus to the control it hits before the
        // control sees the press: the check runs here, and a refusal keeps
        // the press from reaching that control.
        if (watched == m_box && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QWidget* taker = QApplication::focusWidget();
            if (in_scope(taker) && !validate()) {
                m_swallow_press = true;
                QTimer::singleShot(0, this, [this] { m_swallow_press = false; });
            }
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (m_swallow_press && in_scope(qobject_cast<QWidget*>(watched))) {
            if (event->type() == QEvent::MouseButtonRelease)
                m_swallow_press = false;
            return true;
        }
        break;
    case QEvent::Shortcut: {
        // An access key moves the focus only after its control has it.
        auto* target = qobject_cast<QWidget*>(watched);
        if (in_scope(target) && box_has_focus() && !qobject_cast<QMenuBar*>(target))
            return !validate();
        break;
    }
    case QEvent::KeyPress:
        if (watched == m_box) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return !validate();
        }
        break;
    default:
        break;
    }
    return false;
}
