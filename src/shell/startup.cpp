#include "shell/startup.h"

#include "platform/form.h"
#include "platform/program_run.h"
#include "shell/mdi_main.h"
#include "shell/welcome.h"
#include "state/program_state.h"

void Main()
{
    if (Form* main_window = forms::load(QString::fromLatin1(MDI_MAIN::kFormName))) {
        main_window->show_form();
        main_window->showMaximized();
    }
    state().splash_pending = -1;
    forms::load(QString::fromLatin1(Welcome::kFormName));
    if (program_run::ended())
        return;
    forms::show(QString::fromLatin1(Welcome::kFormName));
}
