#include "shell/startup.h"

#include "platform/form.h"
#include "platform/program_run.h"
#include "shell/mdi_main.h"
#include "shell/welcome.h"
#include "state/program_state.h"

#include <QScreen>

void Main()
{
    if (Form* main_window = forms::load(QString::fromLatin1(MDI_MAIN::kFormName))) {
        // Maximised, also where no window manager does it.
        if (const QScreen* screen = main_window->screen())
            main_window->setGeometry(screen->availableGeometry());
        main_window->showMaximized();
    }
    state().splash_pending = -1;
    forms::load(QString::fromLatin1(Welcome::kFormName));
    if (program_run::ended())
        return;
    forms::show(QString::fromLatin1(Welcome::kFormName));
}
