#include "testwindow/exhibit.h"

Exhibit::Exhibit() : Form(QString::fromLatin1(kFormName), FormKind::MdiChild) {}
