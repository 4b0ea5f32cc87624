#pragma once
// A pair of small arrow buttons beside a number box, in place of the short
// vertical scroll bars the original used as up-down controls. They only say
// which way was pressed; the window decides what a step means. The buttons
// keep the keyboard focus where it was, as the arrows of a spin box do.

#include <QWidget>

class QToolButton;

class SpinButtons final : public QWidget {
    Q_OBJECT

public:
    explicit SpinButtons(QWidget* parent = nullptr);

    // What each arrow does, for screen readers ("More questions").
    void set_accessible_names(const QString& up, const QString& down);

    QToolButton* up_button() const { return m_up; }
    QToolButton* down_button() const { return m_down; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void stepped_up();
    void stepped_down();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
