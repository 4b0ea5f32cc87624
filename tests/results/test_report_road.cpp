// The score report among the program's real windows: the report of a test
// over the product's bank with its three charts, and the whole road from the
// start screen through a test, its report, the history page and a retake.
// With KOLVAR_SHOTS set to a folder, the steps are saved there as pictures.

#include "platform/form.h"
#include "platform/pie_chart.h"
#include "platform/program_run.h"
#include "platform/tip_of_day.h"
#include "platform/web_browser.h"
#include "results/finalscore.h"
#include "selection/pick_a_quiz.h"
#include "shell/bank_selection.h"
#include "shell/form_registry.h"
#include "shell/mdi_main.h"
#include "shell/startup.h"
#include "shell/welcome.h"
#include "state/program_state.h"
#include "support/test_env.h"
#include "support/test_taking.h"
#include "testwindow/quest.h"
#include "testwindow/theanswer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Saves what the main window shows, when pictures are asked for.
void shot(const QString& name)
{
    const QString folder = qEnvironmentVariable("KOLVAR_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(1500); // let charts finish their animation
    Form* main_window = forms::find<MDI_MAIN>();
    QWidget* target = main_window ? main_window->frame()->window() : QApplication::activeWindow();
    if (!target)
        return;
    QDir().mkpath(folder);
    target->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The bank as the start-up loads it, and a Quiz A test of 47 questions with
// every third answer wrong, as the test window leaves it.
void finished_quiz_a(const TestEnv& env)
{
    auto& s = state();
    s.command_line = QStringLiteral("70318");
    s.app_folder = env.program_folder();
    load_exam_bank();
    s.test_number = s.product_number;
    s.student_name = QStringLiteral("STUDENT");
    s.quiz_choice = 1;
    s.quiz_mode = QStringLiteral("ALL");
    s.quiz_step = 4;
    s.quiz_offset = 1;
    s.questions_to_ask = 47;
    s.right_count = 0;
    for (int c = 0; c <= kMaxCategory; ++c) {
        s.category_totals[at(c)] = 0;
        s.category_rights[at(c)] = 0;
    }
    for (int i = 1; i <= s.questions_to_ask; ++i) {
        s.question_order[at(i)] = static_cast<qint16>(i);
        auto& r = s.questions[at(4 * (i - 1) + 1)];
        r.qid = static_cast<qint16>(4 * (i - 1) + 1);
        r.status = i % 3 == 0 ? 2 : 1;
        const int category = r.category == 0 ? 1 : r.category;
        ++s.category_totals[at(category)];
        if (r.status == 1) {
            ++s.right_count;
            ++s.category_rights[at(category)];
        }
    }
}
QString file_status_of_record(int record)
{
    const QList<QByteArray> lines = TestEnv::read_file(QStringLiteral("70318.STUDENT.results")).split('\n');
    return record <= lines.size() ? QString::fromUtf8(lines[record - 1]).trimmed().prepend(QLatin1Char(' '))
                                  : QString();
}

// A test of the given answers, right or wrong, from the selection screen on.
finalscore* take_test(pick_a_quiz* selection, const QList<bool>& answers, const QString& explanation_shot = {})
{
    road::close_tips();
    selection->which_quiz(1)->setChecked(true);
    selection->howmanyq->setText(QString::number(answers.size()));
    selection->random_questions->setChecked(false);
    selection->answer_when_wrong->setChecked(true);
    QTest::mouseClick(selection->Command1, Qt::LeftButton);
    for (const bool right : answers) {
        auto* q = forms::get<quest>();
        if (!q)
            return nullptr;
        road::answer(q, right);
        road::next(q, right ? QString() : explanation_shot, &shot);
    }
    return forms::get<finalscore>();
}

} // namespace

class TestReportRoad : public QObject {
    Q_OBJECT
    TestEnv env;

private Q_SLOTS:
    void initTestCase() { register_program_forms(); }
    void init()
    {
        env.init();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::system());
        env.cleanup();
    }

    void report_and_its_charts()
    {
        finished_quiz_a(env);
        Form* main_window = forms::show<MDI_MAIN>();
        QVERIFY(main_window);
        main_window->frame()->resize(1100, 760);
        auto* report = forms::load<finalscore>();
        QVERIFY(report);
        report->show_form();
        report->save_history();
        QVERIFY(QTest::qWaitForWindowExposed(main_window->frame()->window()));
        QCOMPARE(report->per->text(), QStringLiteral(" 68%"));
        QCOMPARE(report->list_cat->count(), 17);
        QCOMPARE(report->List1->count(), 15);
        shot(QStringLiteral("report"));

        report->SSTab1->setCurrentIndex(1);
        QVERIFY(report->ShockwaveFlash1[0]->drawing());
        shot(QStringLiteral("chart_results"));
        report->Option1[1]->click();
        QVERIFY(report->ShockwaveFlash1[1]->drawing());
        QCOMPARE(report->ShockwaveFlash1[1]->movie(), env.media_folder() + QStringLiteral("pieAn3d.swf"));
        QCOMPARE(report->ShockwaveFlash1[1]->data().slices.size(), 17);
        shot(QStringLiteral("chart_categories"));
        report->Option1[2]->click();
        QCOMPARE(report->ShockwaveFlash1[2]->data().slices.size(), 18);
        shot(QStringLiteral("chart_category_results"));
        QVERIFY(!QFile::exists(QStringLiteral("error.log")));
    }

    // Start screen, selection screen, a short test with a wrong answer and its
    // explanation, the report with its charts, the history page, Quit to
    // Menu, another test and the retake of its missed question.
    void whole_road()
    {
        auto& s = state();
        s.command_line = QStringLiteral("70318");
        Main();
        auto* welcome = forms::get<Welcome>();
        QVERIFY(welcome && welcome->form_visible());
        forms::find<MDI_MAIN>()->frame()->window()->resize(1180, 860);
        shot(QStringLiteral("road_01_start"));

        welcome->start_quiz_click_sub();
        auto* selection = forms::get<pick_a_quiz>();
        QVERIFY(selection && selection->form_visible());
        shot(QStringLiteral("road_02_selection"));

        finalscore* report = take_test(selection, {false, true, true}, QStringLiteral("road_03_explanation"));
        QVERIFY(report && report->form_visible());
        QVERIFY(!forms::is_loaded<quest>());
        QCOMPARE(report->per->text(), QStringLiteral(" 66%"));
        QCOMPARE(report->List1->count(), 1);
        QVERIFY(report->List1->item(0)->text().startsWith(QStringLiteral(" 1.) [1]  ")));
        QVERIFY(report->cmd_retake->isVisible());
        shot(QStringLiteral("road_04_report"));
        report->SSTab1->setCurrentIndex(1);
        shot(QStringLiteral("road_05_chart_results"));
        report->Option1[1]->click();
        shot(QStringLiteral("road_06_chart_categories"));
        report->Option1[2]->click();
        shot(QStringLiteral("road_07_chart_category_results"));
        report->SSTab1->setCurrentIndex(0);

        // The missed question's explanation, from the list: the report hands
        // record 1 to the test window's explanation, which shows it itself.
        report->List1->setCurrentRow(0);
        report->List1_DblClick();
        QCOMPARE(s.current_slot, qint16(1));
        QCOMPARE(s.current_question, s.questions[1]);
        if (auto* explanation = forms::get<theanswer>(); explanation && explanation->form_visible()) {
            shot(QStringLiteral("road_08_report_explanation"));
            explanation->ClickClose();
        }

        // The history page, as the browser would show it.
        QTest::mouseClick(report->Command2, Qt::LeftButton);
        QCOMPARE(env.shell_log().back().target, QStringLiteral("history.70318.STUDENT.htm"));
        QCOMPARE(env.shell_log().back().show_mode, 3);
        const QByteArray page = TestEnv::read_file(QStringLiteral("history.70318.STUDENT.htm"));
        QCOMPARE(page.count("\r\n"), 2);
        QVERIFY(page.contains("<p><b> Quiz A - Results:</b><br> 66%&nbsp;&nbsp;(2/3)"));
        if (!qEnvironmentVariableIsEmpty("KOLVAR_SHOTS")) {
            QWebEngineView view;
            view.resize(900, 600);
            bool loaded = false;
            connect(&view, &QWebEngineView::loadFinished, [&](bool) { loaded = true; });
            view.load(
                QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("history.70318.STUDENT.htm"))));
            view.show();
            QTRY_VERIFY_WITH_TIMEOUT(loaded, 10000);
            QTest::qWait(500);
            view.grab().save(qEnvironmentVariable("KOLVAR_SHOTS") + QStringLiteral("/road_09_history_page.png"));
        }

        QTest::mouseClick(report->Command1, Qt::LeftButton);
        QVERIFY(!forms::is_loaded<finalscore>());
        welcome = forms::get<Welcome>();
        QVERIFY(welcome && welcome->form_visible());
        shot(QStringLiteral("road_10_quit_to_menu"));

        // Another test, then the retake of what it missed.
        welcome->start_quiz_click_sub();
        selection = forms::get<pick_a_quiz>();
        QVERIFY(selection);
        report = take_test(selection, {true, false, true});
        QVERIFY(report);
        QCOMPARE(s.wrong_count, qint16(1));
        QCOMPARE(s.wrong_list[1], qint16(5));
        QTest::mouseClick(report->cmd_retake, Qt::LeftButton);
        auto* q = forms::get<quest>();
        QVERIFY(q && q->form_visible());
        QCOMPARE(s.quiz_mode, QStringLiteral("IMMEDIATE_WRONG"));
        QCOMPARE(s.questions_to_ask, qint16(1));
        QCOMPARE(s.current_slot, qint16(5));
        shot(QStringLiteral("road_11_retake"));
        road::answer(q, true);
        road::next(q);
        report = forms::get<finalscore>();
        QVERIFY(report && report->form_visible());
        QCOMPARE(report->per->text(), QStringLiteral(" 100%"));
        QCOMPARE(report->Label4->text(), QStringLiteral("Congratulations, you scored perfect!"));
        shot(QStringLiteral("road_12_retake_report"));
        const QList<QByteArray> lines = TestEnv::read_file(QStringLiteral("history.70318.STUDENT.htm")).split('\n');
        QCOMPARE(lines.size(), 5); // heading, three blocks, and the end of the last line
        QVERIFY(lines[1].startsWith("<p><b> Final Exam - Results:</b><br> 100%&nbsp;&nbsp;(1/1)"));
        QVERIFY(lines[2].startsWith("<p><b> Quiz A - Results:</b><br> 66%&nbsp;&nbsp;(2/3)"));
        QCOMPARE(file_status_of_record(5), QStringLiteral(" 0, 5"));
    }
};

int main(int argc, char* argv[])
{
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    TestReportRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_report_road.moc"
