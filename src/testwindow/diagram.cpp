#include "testwindow/diagram.h"

Diagram::Diagram() : Form(QString::fromLatin1(kFormName), FormKind::MdiChild) {}
