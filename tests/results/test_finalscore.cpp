// The score report over a finished test set up in memory: its load, labels,
// category list, "testing.log", question lists, retake, history page, pie
// charts and closing.

#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/form.h"
#include "platform/pie_chart.h"
#include "platform/program_run.h"
#include "platform/test_seam.h"
#include "platform/web_browser.h"
#include "report_fixture.h"
#include "results/chart_data.h"
#include "results/finalscore.h"
#include "selection/pick_a_quiz.h"
#include "shell/welcome.h"
#include "state/program_state.h"
#include "support/full_disk.h"
#include "support/test_env.h"
#include "testwindow/end_the_test.h"
#include "testwindow/grading.h"
#include "testwindow/theanswer.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using fixture::at;

Q_DECLARE_METATYPE(fixture::Entry)

namespace {

// A stand-in for a neighbouring window: runs what a test gives it on load and unload.
class Neighbour final : public Form {
public:
    Neighbour(const QString& name, std::function<void()> on_load, std::function<void()> on_unload)
        : Form(name, FormKind::MdiChild)
        , m_on_load(std::move(on_load))
        , m_on_unload(std::move(on_unload))
    {
    }

protected:
    void form_load() override
    {
        if (m_on_load)
            m_on_load();
    }
    void form_unload(bool& cancel) override
    {
        Q_UNUSED(cancel);
        if (m_on_unload)
            m_on_unload();
    }

private:
    std::function<void()> m_on_load;
    std::function<void()> m_on_unload;
};

void neighbour(const char* name, std::function<void()> on_load = {}, std::function<void()> on_unload = {})
{
    forms::register_form(QString::fromLatin1(name),
        [n = QString::fromLatin1(name), on_load, on_unload] { return new Neighbour(n, on_load, on_unload); });
}

// The explanation window shows the explanation of the record: the shared
// state names it, and the page written into the window carries its QID.
bool explains(int record)
{
    const auto* w = forms::get<theanswer>();
    const QString qid
        = QStringLiteral(" QID: ") + QString::number(state().questions[at(record)].qid) + QLatin1Char(' ');
    return w && w->form_visible() && state().current_slot == record && w->text1->document_text().contains(qid);
}

QStringList list_texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList file_lines(const QString& name)
{
    QString text = QString::fromUtf8(TestEnv::read_file(name));
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

const QString kHeading = QStringLiteral(
    "<html><center><h2> History Report for STUDENT </h2><h3> PowerBuilder Developer Associate Ver. 7 (510-304) "
    "</h3></center>Best Possible Result 100%<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr><p>&nbsp;</p>"
    "</html>");

QStringList sl(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

QString module_table(const QStringList& rows)
{
    QString table = QStringLiteral(
        "<b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 style=\"border-collapse: collapse\" "
        "bordercolor=#111111 width=50% id=AutoNumber1> <tr> <td width=50 align=center><u>&nbsp;% </u></td>   "
        "<td><u>&nbsp;Exam Module </u></td></tr>");
    const QStringList names = {QStringLiteral("DataWindows"), QStringLiteral("PowerScript & Events"),
        QStringLiteral("Menus"), QStringLiteral("Debugger")};
    for (int i = 0; i < rows.size(); ++i)
        table += QStringLiteral("<tr><td  align=center>") + rows[i] + QStringLiteral("</td><td>") + names[i]
            + QStringLiteral("</td></tr>");
    return table + QStringLiteral("</table><p>&nbsp;</p>");
}

} // namespace

class TestFinalscore : public QObject {
    Q_OBJECT
    TestEnv env;

    finalscore* load_report()
    {
        auto* report = forms::load<finalscore>();
        if (report)
            report->show_form();
        return report;
    }

    // The test window's end of a test, as far as the report sees it.
    finalscore* end_the_test()
    {
        forms::unload<finalscore>();
        auto* report = load_report();
        if (report)
            report->save_history();
        return report;
    }

private Q_SLOTS:
    void initTestCase()
    {
        forms::register_type<finalscore>();
        forms::register_type<theanswer>();
    }
    void init()
    {
        env.init();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const char* name : {"quest", "pick_a_quiz", "Welcome"})
            neighbour(name);
        fixture::bank_header(env.media_folder());
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::system());
        env.cleanup();
    }

    void score_labels_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("rig");
        QTest::addColumn<QString>("tot");
        QTest::addColumn<QString>("per");
        QTest::addColumn<QString>("verdict");
        const QString perfect = QStringLiteral("Congratulations, you scored perfect!");
        const QString again = QStringLiteral("Take this test until you get 100%");
        QTest::newRow("29 of 100: no floating-point shortfall") << 29 << 100 << " 29"
                                                                << " 100"
                                                                << " 29%" << again;
        QTest::newRow("29 of 50") << 29 << 50 << " 29"
                                  << " 50"
                                  << " 58%" << again;
        QTest::newRow("9 of 31") << 9 << 31 << " 9"
                                 << " 31"
                                 << " 29%" << again;
        QTest::newRow("all right") << 12 << 12 << " 12"
                                   << " 12"
                                   << " 100%" << perfect;
        QTest::newRow("none right") << 0 << 12 << " 0"
                                    << " 12"
                                    << " 0%" << again;
        QTest::newRow("no questions") << 0 << 0 << " 0"
                                      << " 0"
                                      << " 0%" << again;
    }
    void score_labels()
    {
        QFETCH(int, right);
        QFETCH(int, total);
        QFETCH(QString, rig);
        QFETCH(QString, tot);
        QFETCH(QString, per);
        QFETCH(QString, verdict);
        QList<fixture::Entry> entries;
        for (int i = 0; i < total; ++i)
            entries.append({qint16(i < right ? 1 : 2), 1});
        fixture::finished_test(entries);
        auto* report = load_report();
        QVERIFY(report);
        QCOMPARE(report->rig->text(), rig);
        QCOMPARE(report->tot->text(), tot);
        QCOMPARE(report->per->text(), per);
        QCOMPARE(report->Label4->text(), verdict);
        // Read out with the caption they stand beside.
        auto spoken = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(spoken(report->rig), QStringLiteral("Total right: ") + rig.trimmed());
        QCOMPARE(spoken(report->tot), QStringLiteral("Total questions: ") + tot.trimmed());
        QCOMPARE(spoken(report->per), QStringLiteral("Your score: ") + per.trimmed());
        const int pct = per.trimmed().chopped(1).toInt();
        QCOMPARE(report->right_score->width(), report->total_score->width() * pct / 100);
        QCOMPARE(report->caption(),
            QStringLiteral("Practice Test Results for: PowerBuilder Developer Associate Ver. 7 (510-304)"));
        QCOMPARE(report->cmd_retake->isVisibleTo(report), right < total);
        QCOMPARE(state().timed_test, kTimedTestOver);
        QVERIFY(!QFile::exists(QStringLiteral("error.log")));
    }

    void category_lines()
    {
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        QVERIFY(report->list_cat->isVisibleTo(report));
        QCOMPARE(list_texts(report->list_cat),
            (sl({" 80% (4/5) DataWindows", " 25% (1/4) PowerScript & Events", "  0% (0/3) Menus",
                "  0% (0/0) Debugger"})));
        QVERIFY(!report->Option1[1]->isHidden());
        QVERIFY(!report->Option1[2]->isHidden());
    }

    void category_0_counts_in_category_1()
    {
        // Two right answers to records of category 0 and one wrong of category 1,
        // counted by the test window's own count.
        fixture::finished_test({{1, 0}, {1, 0}, {2, 1}});
        for (int c = 1; c <= 4; ++c)
            state().category_totals[at(c)] = 0;
        count_category_totals();
        auto* report = load_report();
        QCOMPARE(report->list_cat->item(0)->text(), QStringLiteral(" 66% (2/3) DataWindows"));
    }

    void categories_past_40_and_banks_without_categories()
    {
        auto& s = state();
        s.category_count = 42;
        s.category_names[40] = QStringLiteral("Fortieth");
        s.category_names[41] = QStringLiteral("Forty-first");
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        QCOMPARE(report->list_cat->count(), 5);
        QCOMPARE(report->list_cat->item(4)->text(), QStringLiteral("  0% (0/0) Fortieth"));

        forms::unload<finalscore>();
        s.categories_enabled = kFalse;
        report = load_report();
        QVERIFY(!report->list_cat->isVisibleTo(report));
        QVERIFY(report->Option1[1]->isHidden());
        QVERIFY(report->Option1[2]->isHidden());
    }

    void category_chart_option_needs_a_counted_category()
    {
        fixture::finished_test(fixture::mixed_entries());
        for (int c = 1; c <= 4; ++c)
            state().category_totals[at(c)] = 0;
        auto* report = load_report();
        QVERIFY(report->Option1[1]->isHidden());
        QVERIFY(!report->Option1[2]->isHidden());
    }

    void testing_log()
    {
        fixture::finished_test(fixture::mixed_entries());
        auto& s = state();
        s.wrong_list[at(7)] = 123; // older than this test: kept and logged
        load_report();
        const QList<int> wrong_records = {5, 9, 17, 33, 37, 45};
        QStringList expected = sl({"Category Information", "DataWindows:  5", "PowerScript & Events:  4", "Menus:  3",
            "Debugger:  0", "Question History"});
        for (int r = 0; r <= 2000; ++r)
            expected << QStringLiteral(" %1 ").arg(s.questions[at(r)].status);
        expected << sl({"NUMBER WRONG: 6", "Wrong Questions: "});
        for (int k = 0; k <= 2000; ++k) {
            const int value = k >= 1 && k <= 6 ? wrong_records[k - 1] : k == 7 ? 123 : 0;
            expected << QStringLiteral(" %1 ").arg(value);
        }
        expected << sl({"Correct Questions", " 1 ", " 13 ", " 21 ", " 29 ", " 41 "});
        const QStringList lines = file_lines(QStringLiteral("testing.log"));
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], expected[i]);
        QCOMPARE(s.questions[5].status, qint16(2));
        QCOMPARE(s.wrong_count, qint16(6));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(s.wrong_list[at(k)], qint16(wrong_records[k - 1]));
    }

    void question_lists()
    {
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        QVERIFY(report->whichq[0]->isChecked());
        const auto line = [](int entry) {
            const int r = 4 * (entry - 1) + 1;
            return QStringLiteral(" %1.) [%2]  Question %2 <b>text</b>").arg(entry).arg(r);
        };
        QCOMPARE(list_texts(report->List1), (QStringList {line(2), line(3), line(5), line(9), line(10), line(12)}));
        QCOMPARE(state().missed_count, qint16(6));
        QVERIFY(report->cmd_retake->isVisibleTo(report));

        QTest::mouseClick(report->whichq[1], Qt::LeftButton);
        QStringList all;
        for (int i = 1; i <= 12; ++i)
            all << line(i);
        QCOMPARE(list_texts(report->List1), all);

        QTest::mouseClick(report->whichq[2], Qt::LeftButton);
        QCOMPARE(list_texts(report->List1), (QStringList {line(1), line(4), line(6), line(8), line(11)}));
        QCOMPARE(state().missed_count, qint16(6));

        report->whichq_Click(0);
        QCOMPARE(report->List1->count(), 6);
    }

    void perfect_test_hides_the_retake()
    {
        fixture::finished_test(fixture::all_entries(1));
        auto* report = load_report();
        QCOMPARE(report->List1->count(), 0);
        QCOMPARE(state().missed_count, qint16(0));
        QVERIFY(!report->cmd_retake->isVisibleTo(report));
    }

    void question_details()
    {
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        env.boxes().answers = {dialogs::Answer::OK};
        report->List1_DblClick();
        QCOMPARE(env.boxes().journal.back().text, QStringLiteral("You must select a question"));
        QCOMPARE(env.boxes().journal.back().title, dialogs::program_title());
        QVERIFY(!forms::is_loaded<theanswer>()); // no explanation shown

        report->whichq_Click(1);
        report->List1->setCurrentRow(11); // entry 12, record 45: a two-digit entry number
        report->List1_DblClick();
        QVERIFY(explains(45));
        QCOMPARE(state().current_question, state().questions[45]);

        // A double-click on the line itself.
        QVERIFY(QTest::qWaitForWindowExposed(report));
        report->List1->setCurrentRow(0);
        const QRect rect = report->List1->visualItemRect(report->List1->item(0));
        // A real double-click: a click, then the double-click event.
        QTest::mouseClick(report->List1->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(report->List1->viewport(), Qt::LeftButton, {}, rect.center());
        QVERIFY(explains(1));
    }

    void retake_goes_through_the_selection_screen()
    {
        fixture::finished_test(fixture::mixed_entries(), 3);
        auto& s = state();
        s.exam_option = 2;
        qint16 seen_retake = 0;
        bool report_loaded_then = false;
        neighbour("pick_a_quiz", [&] {
            seen_retake = state().retake_quiz;
            report_loaded_then = forms::is_loaded<finalscore>();
        });
        auto* report = load_report();
        QPointer<finalscore> guard(report);
        QTest::mouseClick(report->cmd_retake, Qt::LeftButton);
        QCOMPARE(seen_retake, qint16(3));
        QVERIFY(report_loaded_then);
        QCOMPARE(s.retake_exam_option, qint16(2));
        QVERIFY(forms::is_loaded<pick_a_quiz>());
        QVERIFY(!forms::is_loaded<finalscore>());
    }

    void retake_that_ends_at_once_keeps_its_new_report()
    {
        fixture::finished_test(fixture::mixed_entries());
        // The retake's own end, run from the selection screen's load.
        neighbour("pick_a_quiz", [this] { end_the_test(); });
        auto* first = load_report();
        QPointer<finalscore> old(first);
        first->cmd_retake_Click();
        auto* now = forms::get<finalscore>();
        QVERIFY(now);
        QVERIFY(now != old.data());
        QVERIFY(now->form_visible());
    }

    void quit_to_menu()
    {
        fixture::finished_test(fixture::mixed_entries());
        bool welcome_loaded = false;
        neighbour("Welcome", [&] { welcome_loaded = true; });
        auto* report = load_report();
        report->SSTab1->setCurrentIndex(1);
        QVERIFY(!report->ShockwaveFlash1[0]->isHidden());
        QTest::mouseClick(report->Command1, Qt::LeftButton);
        QVERIFY(welcome_loaded);
        QVERIFY(!forms::is_loaded<finalscore>());
        QVERIFY(forms::find<Welcome>()->form_visible());
        QCOMPARE(state().modal_wait, qint16(0));
    }

    void closing_from_the_frame()
    {
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        state().modal_wait = kTrue;
        env.boxes().answers = {dialogs::Answer::No};
        report->frame()->close();
        QVERIFY(forms::is_loaded<finalscore>());
        QCOMPARE(env.boxes().journal.back().text, QStringLiteral("Are you sure you want to exit?"));
        QCOMPARE(env.boxes().journal.back().buttons, dialogs::Buttons::YesNo);
        QVERIFY(!env.program_ended());

        env.boxes().answers = {dialogs::Answer::Yes};
        report->frame()->close();
        QVERIFY(env.program_ended());

        // Closing by code asks nothing.
        test_seam::restart_program([](int) {});
        load_report();
        QVERIFY(forms::unload<finalscore>());
        QCOMPARE(env.boxes().journal.size(), std::size_t(2));
        QCOMPARE(state().modal_wait, qint16(0));
    }

    void report_survives_the_closing_chain()
    {
        // The test window closes the selection screen, which closes the start
        // screen, which unloads the report that started the chain.
        neighbour("quest", {}, [] { forms::unload<pick_a_quiz>(); });
        neighbour("pick_a_quiz", {}, [] { forms::unload<Welcome>(); });
        neighbour("Welcome", {}, [] { forms::unload<finalscore>(); });
        for (const char* name : {"Welcome", "pick_a_quiz", "quest"})
            forms::show(QString::fromLatin1(name));
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        QVERIFY(report && report->is_loaded());
        for (const char* name : {"Welcome", "pick_a_quiz", "quest"})
            QVERIFY(!forms::is_loaded(QString::fromLatin1(name)));
        QVERIFY(report->form_visible());
        QCOMPARE(report->rig->text(), QStringLiteral(" 5"));
        // Afterwards the report closes as usual.
        QVERIFY(forms::unload<finalscore>());
    }

    void category_retake_file()
    {
        auto& s = state();
        fixture::finished_test(fixture::mixed_entries());
        s.category_quiz = kTrue;
        s.category_selected[1] = kTrue;
        s.category_selected[3] = kTrue;
        load_report();
        QCOMPARE(TestEnv::read_file(QStringLiteral("70318.STUDENT.categ.results")),
            QByteArray("True\r\n 1, 3;\r\n 6\r\n 5\r\n 9\r\n 17\r\n 33\r\n 37\r\n 45\r\n"));

        // Any other test deletes it; another user's file stays.
        TestEnv::write_file(QStringLiteral("70318.ANN.categ.results"), "True\r\n;\r\n 0\r\n");
        s.category_quiz = kFalse;
        end_the_test();
        QVERIFY(!QFile::exists(QStringLiteral("70318.STUDENT.categ.results")));
        QVERIFY(QFile::exists(QStringLiteral("70318.ANN.categ.results")));
        QVERIFY(!QFile::exists(QStringLiteral("error.log")));
    }

    void failing_step_is_logged_and_the_load_goes_on()
    {
        // A "testing.log" that cannot be written (a folder in its place): each
        // of its three writes is logged, and every other step runs. Nothing
        // reads the log back, so the user is not troubled with it.
        QDir().mkpath(QStringLiteral("testing.log/x"));
        fixture::finished_test(fixture::mixed_entries());
        state().category_quiz = kTrue;
        auto* report = load_report();
        const QList<QByteArray> log = TestEnv::read_file(QStringLiteral("error.log")).split('\n');
        QCOMPARE(log.size(), 4);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(log[i].contains(i < 2 ? " - finalscore form Load() - finalscore 75 - Path/File access error ("
                                           : " - log_correct_questions() - finalscore 75 - Path/File access error ("),
                log[i].constData());
            QVERIFY(log[i].contains("testing.log: "));
        }
        QVERIFY(env.boxes().journal.empty());
        QCOMPARE(report->per->text(), QStringLiteral(" 41%"));
        QCOMPARE(report->List1->count(), 6);
        QCOMPARE(state().wrong_count, qint16(6));
        QVERIFY(QFile::exists(QStringLiteral("70318.STUDENT.categ.results")));
    }

    // --- saves that fail at the end of a test

    // Each of the user's files has a folder in its place, so every save fails,
    // for root as well: the old entries stay, each failure is logged, and the
    // user is told once where the result could not be saved.
    void failed_saves_are_told_once()
    {
        auto& s = state();
        fixture::finished_test(fixture::mixed_entries());
        s.question_results.fill(QStringLiteral("0"));
        s.category_quiz = kTrue;
        s.category_selected[1] = kTrue;
        const QStringList names = {QStringLiteral("70318.STUDENT.results"),
            QStringLiteral("70318.STUDENT.categ.results"), QStringLiteral("history.70318.STUDENT.htm")};
        for (const QString& name : names)
            QVERIFY(QDir().mkpath(name + QStringLiteral("/kept")));
        env.boxes().answers.push_back(dialogs::Answer::OK);
        ::end_the_test();
        QVERIFY(forms::get<finalscore>());
        QCOMPARE(env.boxes().journal.size(), std::size_t(1));
        const QString text = env.boxes().journal[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("The result of this test could not be saved:\n\n")), qPrintable(text));
        const QString folder = QDir::currentPath() + QLatin1Char('/');
        for (const QString& name : names) {
            QVERIFY2(text.contains(folder + name + QStringLiteral(": Is a directory")), qPrintable(text));
            QVERIFY(QFileInfo(name + QStringLiteral("/kept")).isDir());
        }
        const QByteArray log = TestEnv::read_file(QStringLiteral("error.log"));
        for (const char* line : {" - save_results() - quest375 - Path/File access error (",
                 " - save_categ_results() - finalscore 75 - Path/File access error (",
                 " - save_history() - finalscore 75 - Path/File access error ("})
            QVERIFY2(log.contains(line), log.constData());
    }

    // A full disk at the end of a test leaves every file as it was.
    void full_disk_at_the_end_of_a_test()
    {
        FullDisk disk(env.work_folder() + QStringLiteral("disk"));
        if (!disk.mounted())
            QSKIP("mounting a small file system is not allowed here");
        QVERIFY(QDir::setCurrent(disk.folder()));
        auto& s = state();
        fixture::finished_test(fixture::mixed_entries());
        s.question_results.fill(QStringLiteral("0"));
        s.category_quiz = kTrue;
        s.category_selected[1] = kTrue;
        const QList<std::pair<QString, QByteArray>> old_files
            = {{QStringLiteral("70318.STUDENT.results"), QByteArray(" 1, 1\r\n").repeated(2000)},
                {QStringLiteral("70318.STUDENT.categ.results"), QByteArray("True\r\n 2;\r\n 1\r\n 9\r\n")},
                {QStringLiteral("history.70318.STUDENT.htm"), kHeading.toUtf8() + "\r\n<p>an older test\r\n"},
                {QStringLiteral("temp.hist"), kHeading.toUtf8() + "\r\n"}};
        for (const auto& [name, bytes] : old_files)
            TestEnv::write_file(name, bytes);
        disk.fill();
        env.boxes().answers.push_back(dialogs::Answer::OK);
        ::end_the_test();
        for (const auto& [name, bytes] : old_files)
            QVERIFY2(TestEnv::read_file(name) == bytes, qPrintable(name));
        QCOMPARE(env.boxes().journal.size(), std::size_t(1));
        const QString text = env.boxes().journal[0].text;
        for (const auto& [name, bytes] : old_files) {
            if (name != QLatin1String("temp.hist"))
                QVERIFY2(text.contains(name + QStringLiteral(": No space left on device")), qPrintable(text));
        }
        QVERIFY(QDir::setCurrent(env.work_folder()));
    }

    void history_after_three_tests()
    {
        auto& s = state();
        const QString page = QStringLiteral("history.70318.STUDENT.htm");

        fixture::finished_test(fixture::mixed_entries(), 2);
        end_the_test();
        const QString first
            = QStringLiteral("<p><b> Quiz B - Results:</b><br> 41%&nbsp;&nbsp;(5/12)&nbsp;&nbsp;-&nbsp;&nbsp;Date: "
                             "Saturday 3/14/2026 9:26:53 AM<hr align=left width=41% size=15 NOSHADE COLOR=NAVY>")
            + module_table(sl({" 80% (4/5)", " 25% (1/4)", "  0% (0/3)", "  0% (0/0)"}));
        QCOMPARE(
            TestEnv::read_file(page), (kHeading + QStringLiteral("\r\n") + first + QStringLiteral("\r\n")).toUtf8());

        env.set_now(QDateTime(QDate(2026, 3, 16), QTime(14, 5, 0)));
        s.exam_title = QStringLiteral("A later title"); // the heading is never rewritten
        fixture::finished_test(fixture::all_entries(1), 5);
        end_the_test();
        const QString second
            = QStringLiteral("<p><b> Final Exam - Results:</b><br> 100%&nbsp;&nbsp;(12/12)&nbsp;&nbsp;-&nbsp;&nbsp;"
                             "Date: Monday 3/16/2026 2:05:00 PM<hr align=left width=100% size=15 NOSHADE "
                             "COLOR=NAVY>")
            + module_table(sl({"100% (5/5)", "100% (4/4)", "100% (3/3)", "  0% (0/0)"}));
        QCOMPARE(TestEnv::read_file(page),
            (kHeading + QStringLiteral("\r\n") + second + QStringLiteral("\r\n") + first + QStringLiteral("\r\n"))
                .toUtf8());
        QCOMPARE(TestEnv::read_file(QStringLiteral("temp.hist")),
            (kHeading + QStringLiteral("\r\n") + first + QStringLiteral("\r\n")).toUtf8());

        env.set_now(QDateTime(QDate(2026, 3, 17), QTime(8, 0, 9)));
        s.categories_enabled = kFalse; // a bank without categories: no module table
        fixture::finished_test(fixture::all_entries(2), 1);
        s.quiz_mode = QStringLiteral("IMMEDIATE_WRONG");
        end_the_test();
        const QString third = QStringLiteral(
            "<p><b> Final Exam - Results:</b><br> 0%&nbsp;&nbsp;(0/12)&nbsp;&nbsp;-&nbsp;&nbsp;Date: Tuesday "
            "3/17/2026 8:00:09 AM<hr align=left width=0% size=15 NOSHADE COLOR=NAVY>");
        QCOMPARE(TestEnv::read_file(page),
            (kHeading + QStringLiteral("\r\n") + third + QStringLiteral("\r\n") + second + QStringLiteral("\r\n")
                + first + QStringLiteral("\r\n"))
                .toUtf8());
        QVERIFY(!QFile::exists(QStringLiteral("error.log")));
    }

    void history_page_and_viewer_use_the_cleaned_name()
    {
        auto& s = state();
        s.student_name = QStringLiteral("ANN ");
        fixture::finished_test(fixture::mixed_entries());
        auto* report = end_the_test();
        QVERIFY(QFile::exists(QStringLiteral("history.70318.ANN.htm")));
        QTest::mouseClick(report->Command2, Qt::LeftButton);
        QCOMPARE(env.shell_log().size(), std::size_t(1));
        QCOMPARE(env.shell_log()[0].target, QStringLiteral("history.70318.ANN.htm"));
        QCOMPARE(env.shell_log()[0].show_mode, 3);
    }

    void empty_test_report()
    {
        fixture::finished_test({});
        auto* report = end_the_test();
        QCOMPARE(report->List1->count(), 0);
        QVERIFY(!report->cmd_retake->isVisibleTo(report));
        QCOMPARE(report->right_score->width(), 0);
        QVERIFY(TestEnv::read_file(QStringLiteral("history.70318.STUDENT.htm"))
                    .contains("<br> 0%&nbsp;&nbsp;(0/0)&nbsp;&nbsp;-"));
        report->SSTab1->setCurrentIndex(1);
        QVERIFY(report->Option1[0]->isHidden()); // nothing to draw: its option hides
        QVERIFY(!report->ShockwaveFlash1[0]->isHidden());
        QVERIFY(!QFile::exists(QStringLiteral("error.log")));
    }

    // --- pie charts

    void chart_data_data()
    {
        QTest::addColumn<QList<fixture::Entry>>("entries");
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("data");
        const QString cats = QStringLiteral("<top><text>Categories</text></top>");
        QTest::newRow("mixed results") << fixture::mixed_entries() << "results"
                                       << "<top><text>Final Results</text></top>"
                                          "<pie color=\"FF0000\"><value>7</value><text>Incorrect</text></pie>"
                                          "<pie color=\"008000\"><value>5</value><text>Correct</text></pie>";
        QTest::newRow("perfect results") << fixture::all_entries(1) << "results"
                                         << "<top><text>Final Results</text></top>"
                                            "<pie color=\"008000\"><value>12</value><text>Correct</text></pie>";
        QTest::newRow("all wrong results") << fixture::all_entries(2) << "results"
                                           << "<top><text>Final Results</text></top>"
                                              "<pie color=\"FF0000\"><value>12</value><text>Incorrect</text></pie>";
        QTest::newRow("no questions") << QList<fixture::Entry> {} << "results"
                                      << "<top><text>Final Results</text></top>"
                                         "<pie color=\"008000\"><value>0</value><text></text></pie>";
        QTest::newRow("mixed categories") << fixture::mixed_entries() << "categories"
                                          << cats
                + QStringLiteral("<pie color=\"FF0000\"><value>5</value><text>DataWindows</text></pie>"
                                 "<pie color=\"008000\"><value>4</value><text>PowerScript and Events</text></pie>"
                                 "<pie color=\"0000FF\"><value>3</value><text>Menus</text></pie>"
                                 "<pie color=\"FFFF00\"><value>0</value><text>Debugger</text></pie>");
        QTest::newRow("perfect categories swap the first colours") << fixture::all_entries(1) << "categories"
                                                                   << cats
                + QStringLiteral("<pie color=\"008000\"><value>5</value><text>DataWindows</text></pie>"
                                 "<pie color=\"FF0000\"><value>4</value><text>PowerScript and Events</text></pie>"
                                 "<pie color=\"0000FF\"><value>3</value><text>Menus</text></pie>"
                                 "<pie color=\"FFFF00\"><value>0</value><text>Debugger</text></pie>");
        QTest::newRow("mixed category results")
            << fixture::mixed_entries() << "cat_result"
            << "<top><text>Category Results</text></top>"
               "<pie color=\"FF0000\"><value>7</value><text>Total Number Wrong</text></pie>"
               "<pie color=\"008000\"><value>4</value><text>DataWindows</text></pie>"
               "<pie color=\"0000FF\"><value>1</value><text>PowerScript and Events</text></pie>"
               "<pie color=\"FFFF00\"><value>0</value><text>Menus</text></pie>"
               "<pie color=\"800080\"><value>0</value><text>Debugger</text></pie>";
        QTest::newRow("all wrong category results")
            << fixture::all_entries(2) << "cat_result"
            << "<top><text>Category Results</text></top>"
               "<pie color=\"FF0000\"><value>12</value><text>Total Number Wrong</text></pie>"
               "<pie color=\"008000\"><value>0</value><text>DataWindows</text></pie>"
               "<pie color=\"0000FF\"><value>0</value><text>PowerScript and Events</text></pie>"
               "<pie color=\"FFFF00\"><value>0</value><text>Menus</text></pie>"
               "<pie color=\"800080\"><value>0</value><text>Debugger</text></pie>";
    }
    void chart_data()
    {
        QFETCH(QList<fixture::Entry>, entries);
        QFETCH(QString, chart);
        QFETCH(QString, data);
        fixture::finished_test(entries);
        auto* report = load_report();
        const int index = charts::player_of(chart);
        report->SSTab1->setCurrentIndex(1); // draws the overall chart first
        report->Option1_Click(index);
        const QString variables = QStringLiteral("BackgroundImage=graph_back.jpg&PieValues=<pieData>") + data
            + QStringLiteral("</pieData>");
        QCOMPARE(
            TestEnv::read_file(QStringLiteral("flashvariables.txt")), (variables + QStringLiteral("\r\n")).toUtf8());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(!report->ShockwaveFlash1[at(i)]->isHidden(), i == index);
        PieChart* player = report->ShockwaveFlash1[at(index)];
        QCOMPARE(player->variables(), variables);
        QCOMPARE(player->movie(), env.media_folder() + QStringLiteral("pie_10.swf"));
        QVERIFY(player->drawing());
        QCOMPARE(report->SSTab1->currentIndex(), 1);
        QVERIFY(report->Option1[at(index)]->isChecked());
    }

    void chart_labels_are_escaped()
    {
        state().category_names[2] = QStringLiteral("R&D 100% Bob's");
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        report->SSTab1->setCurrentIndex(1);
        report->Option1_Click(1);
        const QByteArray written = TestEnv::read_file(QStringLiteral("flashvariables.txt"));
        QVERIFY(written.contains("<text>RandD 100%25 Bob s</text>"));
        // The player reads the label back as it was meant.
        QCOMPARE(report->ShockwaveFlash1[1]->data().slices[1].label, QStringLiteral("RandD 100% Bob s"));
        QCOMPARE(report->ShockwaveFlash1[1]->data().background, QStringLiteral("graph_back.jpg"));
    }

    void chart_of_a_bank_without_categories_draws_nothing()
    {
        state().categories_enabled = kFalse;
        fixture::finished_test(fixture::mixed_entries());
        auto* report = load_report();
        report->SSTab1->setCurrentIndex(1);
        TestEnv::write_file(QStringLiteral("flashvariables.txt"), "before\r\n");
        report->Option1_Click(2);
        for (PieChart* player : report->ShockwaveFlash1)
            QVERIFY(player->isHidden());
        QCOMPARE(TestEnv::read_file(QStringLiteral("flashvariables.txt")), QByteArray("before\r\n"));
    }

    void all_zero_chart_hides_its_option()
    {
        fixture::finished_test(fixture::all_entries(2));
        auto* report = load_report();
        report->SSTab1->setCurrentIndex(1);
        report->Option1_Click(1);
        QVERIFY(!report->Option1[1]->isHidden()); // 5, 4, 3, 0 questions
        report->Option1_Click(2);
        QVERIFY(!report->Option1[2]->isHidden()); // 12 wrong
        state().right_count = 12; // nothing wrong, nothing right per category
        report->Option1_Click(2);
        QVERIFY(report->Option1[2]->isHidden());
        QVERIFY(!report->ShockwaveFlash1[2]->isHidden());
    }
};

int main(int argc, char* argv[])
{
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    TestFinalscore test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_finalscore.moc"
