// The stand-in for the maker's exercise programs. The test window starts it
// under the name of the program an exercise needs (termlab.exe,
// Matchboard.exe, Sims/panelrun.exe, kolvar/sortpad5.exe); it shows what the
// test window handed over, lets the user carry out a simple form of the task
// and writes the result file that the test window grades.

#include "standin_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavix Exercise"));
    QApplication::setOrganizationName(QStringLiteral("tavix"));
    const QStringList arguments = QApplication::arguments();
    standin::ExerciseWindow window(arguments.value(0), arguments.mid(1));
    window.show();
    return window.exec() == QDialog::Accepted ? 0 : 1;
}
