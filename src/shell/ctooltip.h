#pragma once
// A balloon or plain tooltip attached to one whole window: properties are kept
// until Create makes the tip window; some changes reach a live tip at once.

#include <QColor>
#include <QPointer>
#include <QString>

class BalloonTip;
class QWidget;

class CTooltip final {
public:
    CTooltip(); // the common delay and visible times
    ~CTooltip();
    Q_DISABLE_COPY_MOVE(CTooltip)

    qint32 Style() const { return m_style; }
    void setStyle(qint32 v) { m_style = v; }
    bool Centered() const { return m_centered; }
    void setCentered(bool v) { m_centered = v; }
    qint32 Icon() const { return m_icon; }
    void setIcon(qint32 v);
    quint32 ForeColor() const { return m_fore; }
    void setForeColor(quint32 v);
    QString Title() const { return m_title; }
    void setTitle(const QString& v);
    quint32 BackColor() const { return m_back; }
    void setBackColor(quint32 v);
    QString TipText() const { return m_text; }
    void setTipText(const QString& v);
    qint32 VisibleTime() const { return m_visible_time; }
    void setVisibleTime(qint32 v) { m_visible_time = v; }
    qint32 DelayTime() const { return m_delay_time; }
    void setDelayTime(qint32 v) { m_delay_time = v; }

    // Makes a new tip window for the parent (replacing any earlier one); always false.
    bool Create(QWidget* parent);
    void Destroy();

    // The live tip window, or nullptr.
    BalloonTip* window() const;

    // A 0x00BBGGRR colour as the original gives it.
    static QColor color_of(quint32 bgr);

private:
    void send_title();

    qint32 m_style = 0;
    bool m_centered = false;
    qint32 m_icon = 0;
    quint32 m_fore = 0;
    QString m_title;
    quint32 m_back = 0;
    QString m_text;
    qint32 m_visible_time = 5000;
    qint32 m_delay_time = 500;
    QPointer<BalloonTip> m_tip;
    QPointer<QWidget> m_parent;
};
