#include "results/finalscore.h"

finalscore::finalscore() : Form(QString::fromLatin1(kFormName), FormKind::MdiChild) {}

void finalscore::save_history()
{
}
