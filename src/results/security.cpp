#include "results/security.h"

Security::Security() : Form(QString::fromLatin1(kFormName), FormKind::TopLevel) {}
