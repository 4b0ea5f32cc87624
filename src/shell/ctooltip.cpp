#include "shell/ctooltip.h"

#include "platform/balloon_tip.h"

CTooltip::CTooltip() = default;

CTooltip::~CTooltip() { Destroy(); }

QColor CTooltip::color_of(quint32 bgr)
{
    return QColor(
        static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

BalloonTip* CTooltip::window() const { return m_tip; }

void CTooltip::send_title()
{
    if (m_tip)
        m_tip->set_title(static_cast<BalloonTip::Icon>(qBound(0, m_icon, 3)), m_title);
}

void CTooltip::setIcon(qint32 v)
{
    m_icon = v;
    // A live tip takes the new title line only when both title and icon are set.
    if (m_tip && !m_title.isEmpty() && m_icon != 0)
        send_title();
}

void CTooltip::setTitle(const QString& v)
{
    m_title = v;
    if (m_tip && !m_title.isEmpty() && m_icon != 0)
        send_title();
}

void CTooltip::setForeColor(quint32 v)
{
    m_fore = v;
    if (m_tip)
        m_tip->set_text_color(color_of(v));
}

void CTooltip::setBackColor(quint32 v)
{
    m_back = v;
    if (m_tip)
        m_tip->set_back_color(color_of(v));
}

void CTooltip::setTipText(const QString& v)
{
    m_text = v;
    if (m_tip)
        m_tip->set_text(v);
}

bool CTooltip::Create(QWidget* parent)
{
    Destroy();
    m_parent = parent;
    m_tip = new BalloonTip(parent, m_style == 1, m_centered);
    m_tip->set_text(m_text);
    if (!m_title.isEmpty() || m_icon != 0)
        send_title();
    if (m_fore != 0)
        m_tip->set_text_color(color_of(m_fore));
    if (m_back != 0)
        m_tip->set_back_color(color_of(m_back));
    m_tip->set_times(m_visible_time, m_delay_time);
    return false;
}

void CTooltip::Destroy()
{
    if (m_tip)
        delete m_tip.data();
    m_tip = nullptr;
}
