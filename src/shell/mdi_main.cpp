#include "shell/mdi_main.h"

#include "shell/utilities.h"

#include <QApplication>
#include <QMdiArea>
#include <QPalette>
#include <QVBoxLayout>

MDI_MAIN::MDI_MAIN()
    : Form(QString::fromLatin1(kFormName), FormKind::TopLevel)
    , m_area(new QMdiArea(this))
{
    set_caption(QStringLiteral("Tavix Practice Test"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area);
    m_area->setObjectName(QStringLiteral("mdi_area"));
    m_area->setBackground(QApplication::palette().color(QPalette::Dark));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    forms::set_mdi_area(m_area);
    resize(1024, 768);
}

void MDI_MAIN::form_query_unload(bool& cancel, int unload_mode)
{
    if (frame_close_confirmed(cancel, unload_mode))
        quit_program();
}
