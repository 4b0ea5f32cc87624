#include "shell/loading.h"

#include "platform/files.h"
#include "state/program_state.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>

loading::loading()
    : Form(QString::fromLatin1(kFormName), FormKind::TopLevel)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twips(4485), twips(4500));
    setAccessibleName(QStringLiteral("Loading"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(0, 0, width(), height());
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(files::program_folder() + QStringLiteral("splash.png")));

    lblLoading = new QLabel(this);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    QFont f = lblLoading->font();
    f.setPointSize(12);
    f.setBold(true);
    lblLoading->setFont(f);
    lblLoading->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblLoading->setGeometry(twips(1800), twips(3900), twips(900), twips(375));
    lblLoading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    SplashTimer = new QTimer(this);
    SplashTimer->setObjectName(QStringLiteral("SplashTimer"));
    SplashTimer->setInterval(300);
    connect(SplashTimer, &QTimer::timeout, this, &loading::SplashTimer_Timer);
    SplashTimer->start(); // enabled in the window's design
}

void loading::centre_over_owner()
{
    QRect owner;
    if (QMdiArea* area = forms::mdi_area(); area && area->window()->isVisible())
        owner = area->window()->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        owner = screen->availableGeometry();
    if (owner.isValid())
        move(owner.center() - rect().center());
}

void loading::form_load()
{
    auto& s = state();
    centre_over_owner();
    if (s.splash_pending != 0) {
        s.modal_wait = -1;
    } else {
        SplashTimer->stop();
        s.modal_wait = 0;
    }
}

void loading::SplashTimer_Timer()
{
    ++m_ticks;
    lblLoading->setText(QStringLiteral("...").left(m_ticks % 4));
    if (m_ticks >= 6) {
        m_ticks = 0;
        state().modal_wait = 0;
        unload_form(unload_by_code);
    }
}

void loading::form_unload(bool& cancel)
{
    Q_UNUSED(cancel);
    SplashTimer->stop();
    state().modal_wait = 0;
}

void loading::form_terminate() { state().modal_wait = 0; }
