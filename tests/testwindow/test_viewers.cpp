// The test window's extras driven from its buttons: the exhibit and diagram
// viewers, the clue, and the exercise programs with their hand-over and
// result files.

#include "platform/dialogs.h"
#include "platform/web_browser.h"
#include "shell/mdi_main.h"
#include "state/program_state.h"
#include "support/test_env.h"
#include "testwindow/diagram.h"
#include "testwindow/exhibit.h"
#include "testwindow/quest.h"
#include "testwindow/theanswer.h"
#include "testwindow_fixture.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

using fixture::at;
using fixture::record;

class TestViewers : public QObject {
    Q_OBJECT
    TestEnv env;

    // A test over records the case sets up itself, on top of the loaded bank.
    quest* start(const QList<int>& records, const std::function<void()>& records_of_the_case)
    {
        return fixture::start_test(env, records, records_of_the_case);
    }

    QString media(const QString& name) const { return env.media_folder() + name; }
    QByteArray error_log_text() const { return TestEnv::read_file(QStringLiteral("error.log")); }

    // The stand-in exercise program placed where the test window looks for it.
    void place_exercise_program(const QString& relative)
    {
        const QString target = env.program_folder() + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QVERIFY(QFile::copy(TestEnv::bin_folder() + QStringLiteral("termlab.exe"), target));
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner);
    }

private Q_SLOTS:
    void initTestCase() { fixture::register_test_window_forms(); }
    void init() { fixture::init_case(env); }

    void cleanup() { env.cleanup(); }

    void exhibit_viewer()
    {
        TestEnv::write_file(media(QStringLiteral("first.txt")), "SELECT *\r\nFROM t\r\n");
        TestEnv::write_file(media(QStringLiteral("second.TXT")), "line one\rline two");
        TestEnv::write_file(media(QStringLiteral("empty.txt")), "");
        quest* q = start({1, 23}, [] {
            record(1).exhibits
                = {QString(), QStringLiteral("first.txt"), QStringLiteral("second.TXT"), QStringLiteral("empty.txt")};
        });
        QVERIFY(q);
        for (QPushButton* b : q->exhibitbutton)
            QVERIFY(b->isVisible());
        q->exhibitbutton[0]->click();
        auto* viewer = forms::get<Exhibit>();
        QVERIFY(viewer && viewer->form_visible());
        QCOMPARE(viewer->caption(), QStringLiteral("Exhibit"));
        QCOMPARE(viewer->Text1->toPlainText(), QStringLiteral("SELECT *\nFROM t\n"));
        QVERIFY(viewer->Text1->isReadOnly());
        q->exhibitbutton[1]->click(); // only the second exhibit's text, its last line ended too
        QCOMPARE(viewer->Text1->toPlainText(), QStringLiteral("line one\nline two\n"));
        q->exhibitbutton[2]->click();
        QVERIFY(viewer->form_visible());
        QCOMPARE(viewer->Text1->toPlainText(), QString());
        viewer->Command1->click();
        QVERIFY(!viewer->form_visible());

        // A missing file: the message, and the text emptied all the same.
        q->exhibitbutton[0]->click();
        QFile::remove(media(QStringLiteral("second.TXT")));
        env.boxes().answers.push_back(dialogs::Answer::OK);
        q->exhibitbutton[1]->click();
        QCOMPARE(env.boxes().journal.back().text, QStringLiteral("File Not Found: second.TXT"));
        QCOMPARE(env.boxes().journal.back().title, QStringLiteral("Tavix Practice Tests"));
        QCOMPARE(viewer->Text1->toPlainText(), QString());

        // The smallest size.
        viewer->frame()->resize(100, 100);
        QVERIFY(viewer->width_twips() >= 10215 - 15 && viewer->height_twips() >= 5955 - 15);

        // Next unloads the viewers; Back loads the exhibit viewer again, hidden and empty.
        q->cmd_buttons[0]->click();
        QVERIFY(!forms::is_loaded<Exhibit>());
        q->exhibitbutton[0]->click(); // record 23's own exhibit
        QVERIFY(forms::get<Exhibit>()->Text1->toPlainText().size() > 20);
        q->cmd_buttons[1]->click();
        QVERIFY(forms::is_loaded<Exhibit>());
        QVERIFY(!forms::get<Exhibit>()->form_visible());
        QCOMPARE(forms::get<Exhibit>()->Text1->toPlainText(), QString());
    }

    void diagram_viewer_and_clue()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(media(QStringLiteral("net.png"))));
        quest* q = start({1, 2}, [] {
            record(1).diagrams
                = {QString(), QStringLiteral("net.png"), QStringLiteral("missing.gif"), QStringLiteral("2950")};
            record(1).clue = QStringLiteral("Look at the\r\nfirst line.");
        });
        QVERIFY(q);
        QVERIFY(q->diagrambutton[0]->isVisible());
        QVERIFY(q->diagrambutton[1]->isVisible());
        QVERIFY(q->diagrambutton[2]->isVisible()); // only diagram 2 can be a lab name
        q->diagrambutton[0]->click();
        auto* viewer = forms::get<Diagram>();
        QVERIFY(viewer && viewer->form_visible());
        QCOMPARE(viewer->caption(), QStringLiteral("Diagram"));
        QTRY_COMPARE(viewer->Image1->view()->url(), QUrl::fromLocalFile(media(QStringLiteral("net.png"))));
        QVERIFY(viewer->width_twips() >= 11040 - 15 && viewer->height_twips() >= 7455 - 15);
        env.boxes().answers.push_back(dialogs::Answer::OK);
        q->diagrambutton[1]->click();
        QCOMPARE(env.boxes().journal.back().text, QStringLiteral("File Not Found: missing.gif"));
        viewer->Command1->click();
        QVERIFY(!viewer->form_visible());

        QVERIFY(q->cluebutton->isVisible());
        env.boxes().answers.push_back(dialogs::Answer::OK);
        q->cluebutton->click();
        QCOMPARE(env.boxes().journal.back().text, QStringLiteral("Look at the\r\nfirst line."));
        QCOMPARE(env.boxes().journal.back().title, QStringLiteral("Clue"));
    }

    void drag_and_drop_exercise()
    {
        place_exercise_program(QStringLiteral("Matchboard.exe"));
        // A result left by an earlier exercise is gone when the question shows.
        TestEnv::write_file(env.program_folder() + QStringLiteral("OUT.ini"), "[Answer]\r\nresult=Success\r\n");
        quest* q = start({1, 2}, [] {
            record(1).diagrams[1] = QStringLiteral("xxxdnd");
            record(1).answers[1] = QStringLiteral(" 12 ");
        });
        QVERIFY(q);
        QVERIFY(!QFile::exists(env.program_folder() + QStringLiteral("OUT.ini")));
        QCOMPARE(state().question_kind, QStringLiteral("Drag_Drop"));
        QVERIFY(q->cmd_buttons[3]->isVisible() && !q->cmd_buttons[2]->isVisible());
        QVERIFY(!q->diagrambutton[0]->isVisible());
        QVERIFY(q->WebBrowser1->document_text().contains(QStringLiteral("Click the Next button when finished")));
        q->cmd_buttons[3]->click();
        QCOMPARE(env.shell_log().size(), std::size_t(1));
        QCOMPARE(env.shell_log()[0].kind, QStringLiteral("start"));
        QCOMPARE(env.shell_log()[0].target, env.program_folder() + QStringLiteral("Matchboard.exe"));
        QCOMPARE(env.shell_log()[0].arguments, (QStringList {QStringLiteral("70318Q12"), env.media_folder()}));
        QVERIFY(error_log_text().isEmpty());

        // The program's result grades the question, and is deleted.
        TestEnv::write_file(env.program_folder() + QStringLiteral("OUT.ini"), "[Answer]\r\nresult=Success\r\n");
        q->cmd_buttons[0]->click();
        QCOMPARE(record(1).status, qint16(1));
        QVERIFY(!QFile::exists(env.program_folder() + QStringLiteral("OUT.ini")));
    }

    void missing_exercise_programs_are_logged()
    {
        quest* q = start({1, 2}, [] {
            record(1).diagrams[1] = QStringLiteral("winsim");
            record(1).exhibits[2] = QStringLiteral("nothere.exe");
            record(2).diagrams = {QString(), QStringLiteral("xxsim"), QStringLiteral("base.TXT")};
            record(2).exhibits[2] = QStringLiteral("lab3.gif");
            record(2).clue = QStringLiteral("hostname R1");
            record(2).answers = {QString(), QStringLiteral("[hostname]R1")};
        });
        QVERIFY(q);
        QCOMPARE(state().question_kind, QStringLiteral("WinSim"));
        q->cmd_buttons[2]->click();
        QVERIFY(env.shell_log().empty());
        QVERIFY(error_log_text().endsWith(" - launch_WinSim() - quest353 - File not found - \r\n"));

        q->cmd_buttons[0]->click();
        QCOMPARE(state().question_kind, QStringLiteral("Sim"));
        QVERIFY(q->cmd_buttons[2]->isVisible());
        QVERIFY(!q->cluebutton->isVisible()); // a lab's clue goes to the simulator
        QCOMPARE(TestEnv::read_file(QStringLiteral("sim.txt")), record(2).question_text.toUtf8() + "\r\n");
        QCOMPARE(TestEnv::read_file(QStringLiteral("answers.txt")), QByteArray("[hostname]R1\r\n"));
        q->cmd_buttons[2]->click();
        QVERIFY(error_log_text().endsWith(" - cmd_launch_sim() - quest3 - 53 - File not found - \r\n"));
        QCOMPARE(TestEnv::read_file(QStringLiteral("picture.txt")), QByteArray("kolvar/lab3.gif\r\n"));
        QCOMPARE(TestEnv::read_file(QStringLiteral("sim_showme.txt")), QByteArray("hostname R1\r\n"));
        QCOMPARE(TestEnv::read_file(QStringLiteral("router_config.txt")), QByteArray("kolvar/base.TXT\r\n"));

        // With the simulator in place it starts with the lab's name.
        place_exercise_program(QStringLiteral("termlab.exe"));
        q->cmd_buttons[2]->click();
        QCOMPARE(env.shell_log().back().target, env.program_folder() + QStringLiteral("termlab.exe"));
        QCOMPARE(env.shell_log().back().arguments, QStringList {QStringLiteral("lab3.gif")});
    }
};

int main(int argc, char* argv[])
{
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    TestViewers test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_viewers.moc"
