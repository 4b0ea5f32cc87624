#include "testwindow/theanswer.h"

theanswer::theanswer() : Form(QString::fromLatin1(kFormName), FormKind::MdiChild) {}
