#pragma once
// A command button that shows only a picture (the graphical button style):
// a normal picture, a highlighted "down" picture and a disabled-picture slot.
// Its accessible name says what it does.

#include <QAbstractButton>
#include <QPixmap>

class PictureButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    QPixmap Picture;
    QPixmap DownPicture;
    QPixmap DisabledPicture;

    void set_picture(const QPixmap& picture);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that acts as a link: hand cursor, click, and Enter or Space when it has the focus.
class LinkLabel final : public QWidget {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setAlignment(Qt::Alignment alignment);

Q_SIGNALS:
    void clicked();
    void mouse_moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_pressed = false;
};
