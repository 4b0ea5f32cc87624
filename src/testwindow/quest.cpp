#include "testwindow/quest.h"

quest::quest() : Form(QString::fromLatin1(kFormName), FormKind::MdiChild) {}

void quest::show_quest()
{
}

void quest::show_answer()
{
}

void quest::HTML_Click(const QString& element_id)
{
    Q_UNUSED(element_id);
}
