// The test window driven as the user drives it: real pages in a real web
// view, answers given by setting the page's fields, Next, Back, the menus,
// the timer and the end of the test.

#include "platform/clock.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/test_seam.h"
#include "platform/web_browser.h"
#include "platform/widget_helpers.h"
#include "results/finalscore.h"
#include "selection/pick_a_quiz.h"
#include "shell/about1.h"
#include "shell/mdi_main.h"
#include "state/program_state.h"
#include "support/test_env.h"
#include "testwindow/diagram.h"
#include "testwindow/exhibit.h"
#include "testwindow/quest.h"
#include "testwindow/question_page.h"
#include "testwindow/theanswer.h"
#include "testwindow_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

using fixture::at;
using fixture::record;

namespace {
const QString kTitle = QStringLiteral("PowerBuilder Developer Associate Ver. 7 (510-304)");

// Counts the show and hide events of the window's controls.
class EventCounter final : public QObject {
public:
    // Installs itself on the whole application, so it sees events for every object and then keeps
    // only the window's descendants. The hash is held by reference, so the caller's hash must
    // outlive the counter.
    EventCounter(QWidget* window, QHash<QObject*, int>& counts)
        : m_window(window)
        , m_counts(counts)
    {
        qApp->installEventFilter(this);
    }
    // Removing the filter here means a counter declared in a block stops counting when that block
    // ends.
    ~EventCounter() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(EventCounter)

protected:
    // ShowToParent and HideToParent are counted as well as Show and Hide, so a control whose own
    // visibility flag flips while an ancestor is hidden still counts. The isWidgetType check comes
    // before the static_cast, so non-widgets are never cast. Returning false passes every event on
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if ((t == QEvent::Show || t == QEvent::Hide || t == QEvent::ShowToParent || t == QEvent::HideToParent)
            && watched->isWidgetType() && m_window->isAncestorOf(static_cast<QWidget*>(watched)))
            ++m_counts[watched];
        return false;
    }

private:
    QWidget* m_window;
    // A reference to the caller's hash, keyed by the widget that received the event.
    QHash<QObject*, int>& m_counts;
};
} // namespace

class TestQuest : public QObject {
    Q_OBJECT
    TestEnv env;

    // Passes `options` through to `fixture::start_test`; the cases use it to change the program
    // state for this start. A null result means no window started, so every caller checks it with
    // QVERIFY before using it.
    quest* start(const QList<int>& records, const std::function<void()>& options = {})
    {
        return fixture::start_test(env, records, options);
    }

    // Clicks a field of the page's form and waits until the page has reported it.
    static void tick(quest* q, const QString& name, int index)
    {
        // Radio buttons share one name and are addressed by index; any other field is a single
        // element, so no index is appended and its state is read at index 0. Example: tick(q,
        // "radio1", 2) runs `elements['radio1'][2].click();` and then waits for index 2 to be
        // reported checked.
        const bool radio = name == QLatin1String("radio1");
        test_seam::run_script(*q->WebBrowser1,
            QStringLiteral("document.forms['frm'].elements['%1']%2.click();")
                .arg(name, radio ? QStringLiteral("[%1]").arg(index) : QString()));
        // QTRY_VERIFY polls because the page reports its fields later. value_or(false) treats "no
        // report yet" as unchecked, so the wait goes on until the report arrives or the timeout
        // fails the case.
        QTRY_VERIFY(q->WebBrowser1->field_checked(QStringLiteral("frm"), name, radio ? index : 0).value_or(false));
    }

    static void type(quest* q, const QString& text)
    {
        // Setting value from a script fires no input event by itself, so one is dispatched with
        // bubbling to let the page report the change. The text is placed inside a single-quoted
        // script string, so it must hold no single quote.
        test_seam::run_script(*q->WebBrowser1,
            QStringLiteral("var f = document.forms['frm'].elements['txt_fill']; f.value = '%1';"
                           "f.dispatchEvent(new Event('input', {bubbles: true}));")
                .arg(text));
        QTRY_COMPARE(
            q->WebBrowser1->field_value(QStringLiteral("frm"), QStringLiteral("txt_fill")).value_or(QString()), text);
    }

    // Index 0 of cmd_buttons is Next and index 1 is Back, as the cases use them.
    static void next(quest* q) { q->cmd_buttons[0]->click(); }
    static void back(quest* q) { q->cmd_buttons[1]->click(); }

    // Reads error.log from the working folder. An empty result means nothing was logged during the
    // case.
    QByteArray error_log_text() const { return TestEnv::read_file(QStringLiteral("error.log")); }

private Q_SLOTS:
    // Forms are registered once per run. init and cleanup reset the environment around every case,
    // so no case sees another's windows or files.
    void initTestCase() { fixture::register_test_window_forms(); }
    void init() { fixture::init_case(env); }

    void cleanup() { env.cleanup(); }

    void shows_the_first_question()
    {
        // Three records are queued, so the caption counts "1 of 3" and the question shown is
        // record 23.
        quest* q = start({23, 57, 3});
        QVERIFY(q);
        auto& s = state();
        QCOMPARE(
            q->caption(), QStringLiteral("Tavix Practice Test for ") + kTitle + QStringLiteral(" - Question  1 of 3"));
        QCOMPARE(q->question_number->text(), QStringLiteral(" 1"));
        QCOMPARE(q->qid->text(), QStringLiteral(" 23"));
        QCOMPARE(s.current_slot, qint16(23));
        QCOMPARE(s.question_kind, QStringLiteral("Radio_Button"));
        // The first question keeps the status line of the window's load.
        QVERIFY(q->whatdoin->text().startsWith(QStringLiteral("Tavix Test Engine")));
        QVERIFY(q->whatdoin->text().endsWith(QStringLiteral("   -Quiz -   ") + kTitle + QStringLiteral(" v5.67")));
        QCOMPARE(s.question_page_ready, kBlankPageSent);
        QCOMPARE(s.page_loaded, qint16(-1));

        // The page: the head script, the head file and the question's body.
        question_record copy = s.questions[23];
        // The page must be exactly the protect script, then the q_bottom file, then the question's
        // body, then the closing tags. Reordering any part changes the document and fails the
        // exact compare.
        const QString expected
            = page_protect_script() + read_q_bottom() + build_question_html(copy) + QStringLiteral("</body></html>");
        QCOMPARE(q->WebBrowser1->document_text(), expected);
        QVERIFY(q->WebBrowser1->has_element(QStringLiteral("Exhibit1")));
        int radios = 0;
        // The loop tests whether the optional holds a value, not whether the box is checked, so
        // unchecked buttons are counted too. It stops at the first index the page does not report.
        while (q->WebBrowser1->field_checked(QStringLiteral("frm"), QStringLiteral("radio1"), radios))
            ++radios;
        QCOMPARE(radios, int(s.answer_count));

        QVERIFY(q->exhibitbutton[0]->isVisible());
        QVERIFY(!q->exhibitbutton[1]->isVisible());
        QVERIFY(q->cluebutton->isVisible()); // record 23 has a clue
        // Record 23 shows none of these: no diagram button, neither of the two extra command
        // buttons, and no tutor button.
        for (QPushButton* b : {q->diagrambutton[0], q->cmd_buttons[2], q->cmd_buttons[3], q->cmdtutor})
            QVERIFY(!b->isVisible());
        // The score column is shown by default, while the time label stays hidden because this
        // test is not timed.
        QVERIFY(q->score->isVisible() && q->Gauge1->isVisible() && q->Percent_Right->isVisible());
        QVERIFY(!q->lbltime->isVisible());
        QVERIFY(error_log_text().isEmpty());

        // The second question writes its own status line.
        next(q);
        QCOMPARE(q->whatdoin->text(),
            QStringLiteral("      ") + kTitle + QStringLiteral(" v5.67 Category: ")
                + s.category_names[at(record(57).category)]);
        QCOMPARE(s.question_kind, QStringLiteral("Check_Box")); // two correct flags, though a single answer
        QVERIFY(!q->exhibitbutton[0]->isVisible());
    }

    void answers_read_back_and_graded_data()
    {
        // Each row gives a record, the fields to click, the text to type, the status expected
        // after Next (1 right, 2 wrong) and the answer string expected to be stored.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("given");
        // Record 1 is the option question used by the two radio rows.
        const int single = 1;
        // Only the suffix "other" is looked at after "radio1:". Any other suffix, here "%1",
        // selects the correct answer.
        QTest::newRow("option, right") << single << QStringList {QStringLiteral("radio1:%1")} << QString() << 1
                                       << QString();
        QTest::newRow("option, wrong") << single << QStringList {QStringLiteral("radio1:other")} << QString() << 2
                                       << QString();
        QTest::newRow("check boxes, right") << 57 << QStringList {QStringLiteral("ans2"), QStringLiteral("ans4")}
                                            << QString() << 1 << QStringLiteral(" B D");
        QTest::newRow("check boxes, one short")
            << 57 << QStringList {QStringLiteral("ans2")} << QString() << 2 << QStringLiteral(" B");
        // "%1" is replaced at run time by the record's first answer text, both in what is typed
        // and in the given string.
        QTest::newRow("fill-in, right") << 3 << QStringList {} << QStringLiteral("%1") << 1 << QStringLiteral("%1");
        QTest::newRow("fill-in, wrong") << 3 << QStringList {} << QStringLiteral("nothing like it") << 2
                                        << QStringLiteral("nothing like it");
    }

    void answers_read_back_and_graded()
    {
        QFETCH(int, slot);
        QFETCH(QStringList, fields);
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(QString, given);
        quest* q = start({slot, 190});
        QVERIFY(q);
        auto& s = state();
        const question_record& shown = s.current_question;
        int correct = 1;
        // Finds the first answer flagged correct, from 1 to 6. Example: flags 0,1,... give correct
        // = 2. If no flag is set, the loop ends at 7.
        while (correct <= 6 && shown.correct_flags[at(correct)] != 1)
            ++correct;
        for (QString field : fields) {
            if (field.startsWith(QLatin1String("radio1:"))) {
                // "other" picks answer 1 unless 1 is the correct one, in which case it picks 2.
                // The radio index is zero-based, so choice 2 clicks index 1 and stores " B".
                const int choice = field.endsWith(QLatin1String("other")) ? (correct == 1 ? 2 : 1) : correct;
                tick(q, QStringLiteral("radio1"), choice - 1);
                given = QLatin1Char(' ') + QLatin1Char(static_cast<char>('A' + choice - 1));
            } else {
                tick(q, field, 0);
            }
        }
        if (!typed.isEmpty()) {
            // The fill-in row's expected text is the record's own first answer, so the row holds
            // for whatever bank is loaded.
            typed = typed.arg(shown.answers[1]);
            given = given.arg(shown.answers[1]);
            type(q, typed);
        }
        next(q);
        QCOMPARE(record(slot).status, qint16(status));
        QCOMPARE(s.given_answers[at(slot)], given);
        if (!typed.isEmpty())
            QCOMPARE(record(slot).typed_answer, typed);
        // question_results holds the inverse of the grade: "0" for a right answer and "1" for a
        // wrong one.
        QCOMPARE(s.question_results[at(slot)], QString(status == 1 ? QStringLiteral("0") : QStringLiteral("1")));
        // The next question is on screen.
        QCOMPARE(s.current_slot, qint16(190));
        QCOMPARE(q->question_number->text(), QStringLiteral(" 2"));
        // Scores written after grading have space-padded numbers, " 1/ 1", unlike the "0/0" shown
        // before any answer.
        QCOMPARE(q->score->text(), status == 1 ? QStringLiteral(" 1/ 1") : QStringLiteral(" 0/ 1"));
    }

    void back_keeps_the_selections()
    {
        quest* q = start({57, 3, 1});
        QVERIFY(q);
        auto& s = state();
        // With nothing before it, Back leaves the position at 1 and shows the same record.
        back(q); // on the first question Back shows it again
        QCOMPARE(s.question_position, qint16(1));
        QCOMPARE(s.current_slot, qint16(57));
        tick(q, QStringLiteral("ans2"), 0);
        tick(q, QStringLiteral("ans4"), 0);
        next(q);
        // Record 3 is the fill-in question reached by the Next above. Its text is typed but not
        // graded before Back.
        type(q, QStringLiteral("typed before"));
        back(q);
        QCOMPARE(s.question_position, qint16(1));
        QCOMPARE(record(3).typed_answer, QStringLiteral("typed before")); // Back keeps the typed text
        // Status 3 is what the record keeps when it is left by Back instead of graded by Next.
        QCOMPARE(record(3).status, qint16(3)); // and grades nothing
        QVERIFY(q->WebBrowser1->field_checked(QStringLiteral("frm"), QStringLiteral("ans2")).value_or(false));
        QVERIFY(q->WebBrowser1->field_checked(QStringLiteral("frm"), QStringLiteral("ans4")).value_or(false));
        // value_or(true) makes a missing report fail the check, so it passes only when ans1 is
        // reported unchecked.
        QVERIFY(!q->WebBrowser1->field_checked(QStringLiteral("frm"), QStringLiteral("ans1")).value_or(true));
        next(q);
        // Going forward again fills the text field with the text kept from before, and the Next
        // from record 57 grades it right with the boxes kept.
        QCOMPARE(q->WebBrowser1->field_value(QStringLiteral("frm"), QStringLiteral("txt_fill")),
            QStringLiteral("typed before"));
        QCOMPARE(record(57).status, qint16(1));
    }

    void live_score_and_gauge()
    {
        quest* q = start({1, 2, 4});
        QVERIFY(q);
        QCOMPARE(q->score->text(), QStringLiteral("0/0"));
        next(q); // nothing chosen: wrong
        QCOMPARE(q->score->text(), QStringLiteral(" 0/ 1"));
        QCOMPARE(q->Percent_Right->text(), QStringLiteral(" 0%"));
        // The bar is 2175 at 0 of 1 right and 1087.5 at 1 of 2 (50%): half the height for half the
        // share wrong.
        QCOMPARE(q->bar_height(), 2175.0);
        QVERIFY(q->the_gauge->isVisible());
        const question_record& shown = state().current_question;
        // Ticks every flagged answer. Radio questions use the shared name radio1 at index k-1;
        // check-box questions use ans<k>.
        for (int k = 1; k <= 6; ++k) {
            if (shown.correct_flags[at(k)] == 1)
                tick(q,
                    state().question_kind == QLatin1String("Radio_Button") ? QStringLiteral("radio1")
                                                                           : QStringLiteral("ans%1").arg(k),
                    k - 1);
        }
        next(q);
        QCOMPARE(q->score->text(), QStringLiteral(" 1/ 2"));
        QCOMPARE(q->Percent_Right->text(), QStringLiteral(" 50%"));
        QCOMPARE(q->bar_height(), 1087.5);
        QCOMPARE(state().right_count, qint16(1));
        // The gauge's height in twips is 1088, the bar height of 1087.5 rounded.
        QCOMPARE(q->the_gauge->height(), twips(1088));

        // Without live scoring the column shows no score.
        fixture::register_stand_in(forms::name_of<finalscore>());
        test_seam::forget_forms();
        quest* hidden = start({1, 2}, [] { state().live_scoring = 0; });
        QVERIFY(!hidden->score->isVisible() && !hidden->the_gauge->isVisible() && !hidden->Label2->isVisible());
    }

    void next_changes_only_the_controls_that_differ()
    {
        // Two questions with a clue: its button stays as it was.
        fixture::load_bank(env);
        QList<int> alike;
        // Picks the first two records that have a clue and an empty diagrams[1], so both questions
        // show the same set of buttons.
        for (int r = 1; r <= state().record_count && alike.size() < 2; ++r) {
            const question_record& q = record(r);
            if (!q.clue.trimmed().isEmpty() && q.diagrams[1].trimmed().isEmpty())
                alike << r;
        }
        QCOMPARE(alike.size(), 2);
        quest* q = start(alike);
        QVERIFY(q);
        QVERIFY(q->cluebutton->isVisible());
        // The hidden flag of every child widget is recorded before Next, so it can be compared
        // with the flag afterwards.
        QHash<QWidget*, bool> hidden_before;
        for (QWidget* w : q->findChildren<QWidget*>())
            hidden_before.insert(w, w->isHidden());
        QHash<QObject*, int> shown_or_hidden;
        EventCounter counter(q, shown_or_hidden);
        next(q);
        QCOMPARE(state().current_slot, qint16(alike[1]));
        QVERIFY(q->cluebutton->isVisible());
        // For a control whose hidden flag is the same after Next as before, no show or hide event
        // may have been counted. A control that is hidden and then shown again fails here under
        // its object name.
        for (auto it = hidden_before.cbegin(); it != hidden_before.cend(); ++it) {
            if (it.key()->isHidden() == it.value())
                QVERIFY2(!shown_or_hidden.contains(it.key()), qPrintable(it.key()->objectName()));
        }
    }

    void end_and_grade_from_the_menu()
    {
        quest* q = start({1, 2, 4, 5});
        QVERIFY(q);
        auto& s = state();
        // Slot 1500 is preset to show that a result already in the array is written out with this
        // test's results.
        s.question_results[1500] = QStringLiteral("1"); // loaded from an earlier test
        next(q); // record 1 wrong
        q->mnu_end_and_grade->trigger();
        QVERIFY(!forms::is_loaded<quest>());
        QVERIFY(forms::is_loaded<finalscore>());
        QVERIFY(!forms::is_loaded<pick_a_quiz>());
        QCOMPARE(s.question_position, qint16(4));
        QVERIFY(s.saved_quest_width > 0 && s.saved_quest_height > 0);
        // Ending the test from the menu raises the stored count of tests taken to "1".
        QCOMPARE(settings_store::get(QStringLiteral("tavix"), QStringLiteral("70318"), QStringLiteral("num_times")),
            QStringLiteral("1"));
        QByteArray expected;
        // The results file holds one line per slot from 1 to 2000, written as " <result>, <slot>"
        // with CRLF. Example: " 1, 1" for the wrong record 1, " 0, 2" for slot 2, and " 1, 1500".
        for (int i = 1; i <= 2000; ++i)
            expected
                += (i == 1 || i == 1500 ? QByteArray(" 1, ") : QByteArray(" 0, ")) + QByteArray::number(i) + "\r\n";
        QCOMPARE(TestEnv::read_file(QStringLiteral("70318.STUDENT.results")), expected);
        QTest::qWait(0); // the window's deferred destruction runs
        QVERIFY(!forms::find<quest>());
    }

    void last_question_ends_the_test_while_the_report_closes_the_window()
    {
        // The score report's load closes the test window while its Next is still running.
        fixture::register_stand_in(forms::name_of<finalscore>(), [] { forms::unload<quest>(); });
        quest* q = start({5, 6});
        QVERIFY(q);
        // A QPointer turns null once the window is deleted, so the deferred deletion can be waited
        // for without a dangling pointer.
        QPointer<quest> window(q);
        next(q);
        next(q);
        QVERIFY(forms::is_loaded<finalscore>());
        QVERIFY(!forms::is_loaded<quest>());
        // The results are written even though the window is unloaded during its own Next.
        QCOMPARE(TestEnv::read_file(QStringLiteral("70318.STUDENT.results")).count("\r\n"), 2000);
        // QTRY because the deletion is deferred to the event loop.
        QTRY_VERIFY(!window);
        QVERIFY(error_log_text().isEmpty());
    }

    void window_closed_while_its_page_loads()
    {
        // A click on "End and Grade" arrives while Next waits for the next page,
        // and the score report's load closes the window under the waiting code.
        fixture::register_stand_in(forms::name_of<finalscore>(), [] { forms::unload<quest>(); });
        quest* q = start({1, 2, 4});
        QVERIFY(q);
        QPointer<quest> window(q);
        bool ended = false;
        // The menu is triggered from inside the page's field report, which arrives while Next
        // waits. std::exchange makes sure only the first report triggers it.
        QObject::connect(q->WebBrowser1, &WebBrowser::fields_reported, q, [q, &ended] {
            if (!std::exchange(ended, true))
                q->mnu_end_and_grade->trigger();
        });
        next(q);
        QVERIFY(ended);
        QVERIFY(!forms::is_loaded<quest>());
        QVERIFY(forms::is_loaded<finalscore>());
        QTRY_VERIFY(!window);
        // The test is counted once even though the window was closed under the waiting Next.
        QCOMPARE(settings_store::get(QStringLiteral("tavix"), QStringLiteral("70318"), QStringLiteral("num_times")),
            QStringLiteral("1"));
    }

    void time_limit()
    {
        auto& s = state();
        // One-minute timed test starting now. The options callback sets these values for this
        // start.
        quest* q = start({1, 2}, [&] {
            s.timed_test = 1;
            s.time_limit_minutes = 1;
            s.test_start_time = app_clock::now();
        });
        QVERIFY(q);
        const QDateTime start_time = s.test_start_time;
        // Moves the environment's clock and calls the timer handler directly, so no real time
        // passes.
        auto tick_at = [&](int seconds) {
            env.set_now(start_time.addSecs(seconds));
            q->Timer1_Timer();
        };
        // With 55 seconds left the label shows " 1 min.", and the caption gains the time left
        // while losing its leading product word. With 54 seconds left it shows " .9 min.", and
        // with none left " 0 min.".
        tick_at(5);
        QCOMPARE(q->caption(),
            QStringLiteral("Practice Test for ") + kTitle
                + QStringLiteral(" - Question  1 of 2 ---  Time Left: 1 min."));
        QCOMPARE(q->lbltime->text(), QStringLiteral(" 1 min."));
        QVERIFY(q->lbltime->isVisible() && q->lbltimeleft->isVisible());
        tick_at(6);
        QCOMPARE(q->lbltime->text(), QStringLiteral(" .9 min."));
        tick_at(60);
        QCOMPARE(q->lbltime->text(), QStringLiteral(" 0 min."));
        // No message is shown while time remains, even at exactly 60 seconds.
        QVERIFY(env.boxes().journal.empty());

        // Expiry: the message once, the report opened once, nothing written.
        fixture::register_stand_in(forms::name_of<finalscore>(), [] { forms::unload<quest>(); });
        // The queued OK answers the expiry message.
        env.boxes().answers.push_back(dialogs::Answer::OK);
        QPointer<quest> window(q);
        tick_at(61);
        QCOMPARE(env.boxes().journal.size(), std::size_t(1));
        QCOMPARE(env.boxes().journal[0].text, QStringLiteral("Time has expired"));
        QCOMPARE(env.boxes().journal[0].title, QStringLiteral("Tavix Practice Tests"));
        // After expiry timed_test is 99, and a later timer call on a window that still exists does
        // not show the message again.
        QCOMPARE(s.timed_test, qint16(99));
        QVERIFY(forms::is_loaded<finalscore>());
        if (window)
            window->Timer1_Timer();
        QCOMPARE(env.boxes().journal.size(), std::size_t(1));
        // Expiry opens the report but writes no results file and no count of tests taken.
        QVERIFY(!QFile::exists(QStringLiteral("70318.STUDENT.results")));
        QVERIFY(settings_store::get(QStringLiteral("tavix"), QStringLiteral("70318"), QStringLiteral("num_times"))
                    .isEmpty());
        QTRY_VERIFY(!window);
    }

    void untimed_test_keeps_its_caption()
    {
        quest* q = start({1, 2});
        const QString caption = q->caption();
        // An hour later an untimed test's caption and hidden time label are unchanged.
        env.set_now(app_clock::now().addSecs(3600));
        q->Timer1_Timer();
        QCOMPARE(q->caption(), caption);
        QVERIFY(!q->lbltime->isVisible());
    }

    void missing_page_head_chooses_nothing()
    {
        QFile::remove(env.program_folder() + QStringLiteral("q_bottom.ini"));
        quest* q = start({57, 1});
        QVERIFY(q);
        // The missing head file is logged with its CRLF ending, and the window still starts.
        QVERIFY(error_log_text().contains(" - show_quest() - quest353 - File not found - \r\n"));
        // Every flag is preset to chosen to show that Next clears them all to zero when the page
        // cannot report. The record is then graded wrong and the next record shown.
        record(57).chosen_flags = {0, 1, 1, 1, 1, 1, 1};
        next(q);
        QCOMPARE(record(57).chosen_flags, (std::array<qint16, 7> {}));
        QCOMPARE(record(57).status, qint16(2));
        QCOMPARE(state().current_slot, qint16(1));
    }

    void exhibit_links_open_the_files()
    {
        quest* q = start({23});
        QVERIFY(q);
        // Clicking the exhibit link opens this bank's media file for record 23 through the shell.
        test_seam::run_script(*q->WebBrowser1, QStringLiteral("document.getElementById('Exhibit1').click();"));
        QTRY_COMPARE(env.shell_log().size(), std::size_t(1));
        QCOMPARE(env.shell_log()[0].kind, QStringLiteral("open"));
        QCOMPARE(env.shell_log()[0].target, env.media_folder() + QStringLiteral("70318_Question23.txt"));
        // HTML_Click with "4" opens nothing, so the log still holds the one entry.
        q->HTML_Click(QStringLiteral("4"));
        QCOMPARE(env.shell_log().size(), std::size_t(1));
    }

    // At the window's first size every label of the score column and the
    // status line shows its whole text, the status line of a final exam with
    // a long title too; and the values are told to a screen reader.
    void labels_show_and_tell_their_whole_text_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("the bank's title") << kTitle;
        QTest::newRow("twice as long") << kTitle + QStringLiteral(" - ") + kTitle;
    }
    void labels_show_and_tell_their_whole_text()
    {
        QFETCH(QString, title);
        quest* q = start({23, 57}, [&] {
            state().quiz_choice = 6;
            state().exam_title = title;
        });
        QVERIFY(q);
        QVERIFY(q->whatdoin->text().contains(title));
        const auto labels = q->findChildren<widgets::FitLabel*>();
        QVERIFY(labels.contains(q->whatdoin) && labels.contains(q->Label3));
        // Each FitLabel must report that its text fits at this first size, including with the
        // doubled title.
        for (const widgets::FitLabel* label : labels)
            QVERIFY2(label->text_fits(), qPrintable(label->objectName()));
        for (const QPushButton* b : q->findChildren<QPushButton*>()) {
            // Each button's caption must be narrower than the button by more than 4 pixels.
            const int text = QFontMetrics(b->font()).horizontalAdvance(widgets::plain_caption(b->text()));
            QVERIFY2(text < b->width() - 4, qPrintable(b->objectName()));
        }
        // The accessible name is what a screen reader reads: the field's caption followed by its
        // trimmed value.
        auto spoken = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(spoken(q->qid), QStringLiteral("Question ID: 23"));
        QCOMPARE(spoken(q->question_number), QStringLiteral("Question number: 1"));
        QCOMPARE(spoken(q->score), QStringLiteral("Score: 0/0"));
        QCOMPARE(spoken(q->whatdoin), QStringLiteral("Status: ") + q->whatdoin->text());
        next(q);
        QCOMPARE(spoken(q->qid), QStringLiteral("Question ID: 57"));
        QCOMPARE(spoken(q->question_number), QStringLiteral("Question number: 2"));
    }

    void load_reads_the_stored_settings()
    {
        const QString app = QStringLiteral("tavixtest");
        // Stored settings are saved before the window starts, so its load reads them.
        settings_store::save(app, QStringLiteral("stuff"), QStringLiteral("savedfont"), QStringLiteral("16"));
        settings_store::save(
            app, QStringLiteral("stuff"), QStringLiteral("savedfontname"), QStringLiteral("Courier New"));
        settings_store::save(app, QStringLiteral("stuff"), QStringLiteral("mailtype"), QStringLiteral("web"));
        quest* q = start({1, 2});
        QVERIFY(q);
        auto& s = state();
        QCOMPARE(s.page_font_size, qint16(16));
        // A stored size of 16 checks none of the six size items.
        for (int k = 1; k <= 6; ++k)
            QVERIFY(!q->menusize[at(k)]->isChecked());
        // A stored font name of "Courier New" is replaced by "Times New Roman" in both the state
        // and the store.
        QCOMPARE(s.page_font_name, QStringLiteral("Times New Roman"));
        QCOMPARE(settings_store::get(app, QStringLiteral("stuff"), QStringLiteral("savedfontname")),
            QStringLiteral("Times New Roman"));
        QVERIFY(q->menufont[1]->isChecked() && !q->menufont[2]->isChecked());
        QVERIFY(q->WebBrowser1->document_text().contains(QStringLiteral("BODY{font-size: 16 pt}")));
        QCOMPARE(s.mail_type, QStringLiteral("web"));
        QVERIFY(q->mnu_webmail->isChecked() && !q->mnu_outlook->isChecked());
        QVERIFY(q->mnu_answer_top->isChecked());
        QCOMPARE(s.option_letters[1], QStringLiteral("A.\t"));

        // A stored size that is no number is logged and leaves the size as it was.
        test_seam::forget_forms();
        settings_store::save(app, QStringLiteral("stuff"), QStringLiteral("savedfont"), QStringLiteral("big"));
        s.page_font_size = 10;
        QVERIFY(forms::show<quest>());
        QCOMPARE(s.page_font_size, qint16(10));
        QVERIFY(error_log_text().contains(" - quest form Load() - quest313 - Type mismatch - \r\n"));
    }

    void font_menus_redraw_the_question()
    {
        // Answers are shuffled, so keeping the same order after a redraw shows the question is not
        // shuffled again.
        quest* q = start({57, 2}, [] { state().shuffle_answers = 1; });
        QVERIFY(q);
        auto& s = state();
        const auto answers = s.current_question.answers;
        // Size item 6 sets 20 points, stores it, checks only that item and redraws question 1 in
        // the new size.
        q->menusize[6]->trigger();
        QCOMPARE(s.page_font_size, qint16(20));
        QCOMPARE(settings_store::get(QStringLiteral("tavixtest"), QStringLiteral("stuff"), QStringLiteral("savedfont")),
            QStringLiteral("20"));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(q->menusize[at(k)]->isChecked(), k == 6);
        QCOMPARE(s.question_position, qint16(1));
        QCOMPARE(s.current_question.answers, answers); // the order of the first display
        QVERIFY(q->WebBrowser1->document_text().contains(QStringLiteral("BODY{font-size: 20 pt}")));
        // Font item 2 sets Arial, checks only that item and redraws the same question.
        q->menufont[2]->trigger();
        QCOMPARE(s.page_font_name, QStringLiteral("Arial"));
        QVERIFY(q->menufont[2]->isChecked() && !q->menufont[1]->isChecked());
        QVERIFY(q->WebBrowser1->document_text().contains(QStringLiteral("BODY{font-family:Arial}")));
        QCOMPARE(s.question_position, qint16(1));
    }

    void option_and_mail_menus()
    {
        quest* q = start({1, 2});
        QVERIFY(q);
        auto& s = state();
        const QString app = QStringLiteral("tavixtest");
        q->mnu_show_when_right->trigger();
        QCOMPARE(s.show_when_right, qint16(1));
        QVERIFY(q->mnu_show_when_right->isChecked());
        q->mnu_show_when_right->trigger();
        QCOMPARE(s.show_when_right, qint16(0));
        QVERIFY(!q->mnu_show_when_right->isChecked());
        // The Back menu item toggles both the Back button's visibility and its own check mark.
        q->mnu_back_button->trigger();
        QVERIFY(!q->cmd_buttons[1]->isVisible() && !q->mnu_back_button->isChecked());
        q->mnu_back_button->trigger();
        QVERIFY(q->cmd_buttons[1]->isVisible() && q->mnu_back_button->isChecked());
        q->mnu_embed_media_player->trigger();
        QCOMPARE(s.embed_media_player, qint16(1));
        QVERIFY(q->mnu_embed_media_player->isChecked());

        q->mnu_answer_bottom->trigger();
        QCOMPARE(s.answer_position, QStringLiteral("bottom"));
        QCOMPARE(
            settings_store::get(app, QStringLiteral("stuff"), QStringLiteral("putanswer")), QStringLiteral("bottom"));
        QVERIFY(q->mnu_answer_bottom->isChecked() && !q->mnu_answer_top->isChecked());
        q->mnu_answer_top->trigger();
        QCOMPARE(s.answer_position, QStringLiteral("top"));

        // Web mail asks until an address is given.
        env.boxes().inputs = {QString(), QString(), QStringLiteral("me@example.org")};
        q->mnu_webmail->trigger();
        QCOMPARE(env.boxes().journal.size(), std::size_t(3));
        QCOMPARE(env.boxes().journal[0].title, QStringLiteral("Web Based Mail"));
        QCOMPARE(env.boxes().journal[0].text, QStringLiteral("Please Enter your Email Address."));
        QCOMPARE(settings_store::get(app, QStringLiteral("order"), QStringLiteral("email")),
            QStringLiteral("me@example.org"));
        QCOMPARE(settings_store::get(app, QStringLiteral("stuff"), QStringLiteral("mailtype")), QStringLiteral("web"));
        QCOMPARE(s.mail_type, QStringLiteral("web"));
        q->mnu_webmail->trigger(); // an address is stored: nothing asked
        QCOMPARE(env.boxes().journal.size(), std::size_t(3));
        // An empty input counts as Cancel, so the stored address stays.
        env.boxes().inputs = {QString()};
        q->mnu_change_email->trigger(); // Cancel keeps the address
        QCOMPARE(settings_store::get(app, QStringLiteral("order"), QStringLiteral("email")),
            QStringLiteral("me@example.org"));
        q->mnu_outlook->trigger();
        QCOMPARE(s.mail_type, QStringLiteral("outlook"));
        QVERIFY(q->mnu_outlook->isChecked() && !q->mnu_webmail->isChecked());

        q->mnu_contents->trigger();
        QCOMPARE(env.shell_log().back().target, QStringLiteral("tavix.chm"));
        q->mnu_save_font->trigger();
        // Saving the font writes the current size, "12" here.
        QCOMPARE(settings_store::get(app, QStringLiteral("stuff"), QStringLiteral("savedfont")), QStringLiteral("12"));

        // The first exit is answered No and leaves the program running; the second is answered Yes
        // and ends it.
        env.boxes().answers = {dialogs::Answer::No, dialogs::Answer::Yes};
        q->mnu_exit_program->trigger();
        QVERIFY(!env.program_ended());
        QCOMPARE(env.boxes().journal.back().title, QStringLiteral("Exit Program?"));
        QCOMPARE(env.boxes().journal.back().text, QStringLiteral("Are you sure you want to exit the program?"));
        q->mnu_exit_program->trigger();
        QVERIFY(env.program_ended());
    }

    void keys_and_activation()
    {
        quest* q = start({1, 2, 4});
        QVERIFY(q);
        // The pick-a-quiz form is already loaded but hidden while the test window is active.
        QVERIFY(forms::is_loaded<pick_a_quiz>()); // loaded, not shown, when the window became active
        // Enter in the page presses Next; Enter on a focused button presses that button.
        QTest::keyClick(q->WebBrowser1->view()->focusProxy(), Qt::Key_Return);
        QCOMPARE(state().question_position, qint16(2));
        // Keypad Enter on the focused Back button presses Back.
        QTest::keyClick(q->cmd_buttons[1], Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(state().question_position, qint16(1));
        // Alt and a key: the page gets the focus.
        q->cmd_buttons[0]->setFocus();
        // Alt with a key moves the focus into the web view.
        QTest::keyClick(q->cmd_buttons[0], Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(q->WebBrowser1->isAncestorOf(QApplication::focusWidget()));
    }

    void about_box_waits_and_restores_the_size()
    {
        forms::register_type<About1>();
        quest* q = start({1, 2});
        QVERIFY(q);
        // The frame is enlarged first, so a restore to this size can be told apart from the
        // default size.
        q->frame()->resize(q->frame()->width() + 120, q->frame()->height() + 60);
        const QSize size = q->frame()->size();
        bool seen = false;
        // The About box is closed from a timer because triggering the menu does not return until
        // the box closes. Meanwhile the timer checks that the test window is hidden and that
        // return_form is "quest".
        QTimer::singleShot(50, this, [&] {
            seen = !q->form_visible() && forms::is_loaded<About1>() && state().return_form == QLatin1String("quest");
            forms::get<About1>()->Command1_Click();
        });
        q->mnu_about->trigger();
        QVERIFY(seen);
        QVERIFY(q->form_visible());
        QCOMPARE(q->frame()->size(), size);
        // When the box closes, return_form is cleared and saved_quest_height is reset to 0.
        QCOMPARE(state().return_form, QString());
        QCOMPARE(state().saved_quest_height, qint16(0));
    }

    void closing_and_sizes()
    {
        quest* q = start({1, 2});
        QVERIFY(q);
        // The smallest size.
        q->frame()->resize(200, 150);
        QVERIFY(q->width_twips() >= 10200 - 15 && q->height_twips() >= 7590 - 15);
        // Closed from its frame: asked first.
        env.boxes().answers = {dialogs::Answer::No};
        q->frame()->close();
        QVERIFY(forms::is_loaded<quest>());
        QCOMPARE(env.boxes().journal.back().text, QStringLiteral("Are you sure you want to exit?"));
        env.boxes().answers = {dialogs::Answer::Yes};
        q->frame()->close();
        QVERIFY(env.program_ended());
    }
};

int main(int argc, char* argv[])
{
    // The web engine is set up before the QApplication is constructed.
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    TestQuest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_quest.moc"
