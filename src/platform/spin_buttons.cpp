#include "spin_buttons.h"

#include <QToolButton>
#include <QVBoxLayout>

SpinButtons::SpinButtons(QWidget* parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(80);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, &SpinButtons::stepped_up);
    connect(m_down, &QToolButton::clicked, this, &SpinButtons::stepped_down);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void SpinButtons::set_accessible_names(const QString& up, const QString& down)
{
    m_up->setAccessibleName(up);
    m_up->setToolTip(up);
    m_down->setAccessibleName(down);
    m_down->setToolTip(down);
}

QSize SpinButtons::sizeHint() const
{
    const int side = fontMetrics().height();
    return {side + 4, 2 * (side / 2 + 4)};
}
