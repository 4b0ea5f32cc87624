#pragma once
// Checking a box when the user leaves it, as the original's Validate event
// did: the check runs when another control of the same window is about to
// take the focus, by a mouse press, an access key or Tab. When it refuses,
// the focus goes back to the box and the press or key that asked for the
// focus does nothing, so a button clicked out of a refused box is not
// clicked. Menus take no focus and pass unchecked; so does a change of
// active window (a message box, another program).

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class LeaveValidation final : public QObject {
    Q_OBJECT

public:
    // scope: the window whose controls count; check: true accepts.
    LeaveValidation(QWidget* box, QWidget* scope, std::function<bool()> check);
    ~LeaveValidation() override;
    Q_DISABLE_COPY_MOVE(LeaveValidation)

    // Runs the check now; true when the box may be left.
    bool validate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool box_has_focus() const;
    bool in_scope(QWidget* target) const;

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_scope;
    std::function<bool()> m_check;
    bool m_checking = false;
    // Set when a mouse press took the focus from a refused box: that press
    // is not delivered.
    bool m_swallow_press = false;
};
