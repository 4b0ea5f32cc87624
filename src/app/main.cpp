// The program's entry point: the command line, the windows, the start-up.

#include "platform/files.h"
#include "platform/form.h"
#include "platform/program_run.h"
#include "platform/web_browser.h"
#include "shell/form_registry.h"
#include "shell/startup.h"
#include "state/program_state.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char* argv[])
{
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavix Practice Tests"));
    QApplication::setOrganizationName(QStringLiteral("tavix"));
    QApplication::setDesktopFileName(QStringLiteral("tavix-practice-test"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(files::program_folder() + QStringLiteral("pictures/tavix.png")));

    state().command_line = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    register_program_forms();
    Main();
    const int code = program_run::ended() ? program_run::exit_code() : QApplication::exec();
    forms::terminate_all();
    return code;
}
