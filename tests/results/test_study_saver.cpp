// The study screen saver: its schedule, font table and next-question rule,
// the full-screen window from start to its end on a key or a mouse
// movement, the settings tab of the selection screen, the registration
// with the desktop and the launcher.

#include "platform/desktop_entries.h"
#include "platform/form.h"
#include "platform/picture_button.h"
#include "platform/settings_store.h"
#include "platform/spin_buttons.h"
#include "platform/tip_of_day.h"
#include "platform/window_services.h"
#include "results/saver_schedule.h"
#include "results/saver_settings.h"
#include "results/security.h"
#include "selection/pick_a_quiz.h"
#include "shell/form_registry.h"
#include "shell/welcome.h"
#include "state/program_state.h"
#include "support/program_road.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }

QString stored(const char* key)
{
    return settings_store::get(QStringLiteral("tavix_cramview"), QStringLiteral("settings"), QString::fromLatin1(key));
}

void store(const char* key, const QString& value)
{
    QVERIFY(settings_store::save(
        QStringLiteral("tavix_cramview"), QStringLiteral("settings"), QString::fromLatin1(key), value));
}

// Records 1 to n: three answers each, A and C correct.
void fill_bank(int n)
{
    auto& s = state();
    for (int i = 1; i <= n; ++i) {
        auto& r = s.questions[at(i)];
        r.question_text = QStringLiteral("Question %1 &gt; asks<br>on two lines").arg(i);
        r.answers[1] = QStringLiteral("First answer of %1").arg(i);
        r.answers[2] = QStringLiteral("Second & last but one");
        r.answers[3] = QStringLiteral("Third &lt;b&gt;");
        r.correct_flags[1] = 1;
        r.correct_flags[3] = 1;
    }
    s.record_count = static_cast<qint16>(n);
    s.test_title = QStringLiteral("PowerBuilder Developer Associate");
}

// The events of one question's cycle, as "tick:what" words.
QString cycle_events(const saver::Settings& settings, int ticks, saver::Cycle& cycle, const RecordArray<qint16>& order,
    qint16 record_count)
{
    static const char* names[] = {"", "in", "answers", "mark", "out"};
    QStringList words;
    for (int t = 1; t <= ticks; ++t) {
        const saver::TickOutcome o = saver::advance(cycle, settings, order, record_count);
        if (o.next_question)
            words << QStringLiteral("%1:next").arg(t);
        if (o.step != saver::Step::None)
            words << QStringLiteral("%1:%2").arg(t).arg(QString::fromLatin1(names[static_cast<int>(o.step)]));
    }
    return words.join(QLatin1Char(' '));
}

RecordArray<qint16> identity_order()
{
    RecordArray<qint16> order {};
    for (int i = 0; i <= kMaxRecord; ++i)
        order[at(i)] = static_cast<qint16>(i);
    return order;
}

// A window of the program's own whose title names the saver; it counts the
// requests to close and stays open.
class TitledWindow final : public QWidget {
public:
    int close_requests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++close_requests;
        event->ignore();
    }
};
} // namespace

class TestStudySaver : public QObject {
    Q_OBJECT
    TestEnv env;

    Security* start_saver(int records = 3)
    {
        auto& s = state();
        s.screen_saver_mode = 1;
        if (Form* main_window = forms::load(QStringLiteral("MDI_MAIN")))
            main_window->show_form();
        fill_bank(records);
        return forms::show<Security>();
    }

    // The selection screen reached from the start screen, on its screen-saver tab.
    pick_a_quiz* open_selection_screen()
    {
        auto* w = road::open_selection_screen();
        if (w) {
            for (auto* d : w->findChildren<tip_of_day::TipDialog*>())
                delete d;
            w->SSTab1->setCurrentIndex(3);
        }
        return w;
    }

    QString entry_file() const
    {
        return env.work_folder() + QStringLiteral("data/applications/screensavers/tavix-cramview.desktop");
    }

    void put_launcher(const QString& folder)
    {
        const QString target = folder + QStringLiteral("tavix_cramview.scr");
        QFile::remove(target);
        QVERIFY(QFile::copy(TestEnv::bin_folder() + QStringLiteral("tavix_cramview.scr"), target));
        QVERIFY(QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner));
    }

private Q_SLOTS:
    void initTestCase() { register_program_forms(); }
    void init()
    {
        env.init();
        window_services::reset_cursor_display();
        qputenv("XDG_DATA_HOME", QFile::encodeName(env.work_folder() + QStringLiteral("data")));
    }
    void cleanup() { env.cleanup(); }

    // --- the rules

    void schedule_data()
    {
        QTest::addColumn<int>("answer_seconds");
        QTest::addColumn<int>("correct_seconds");
        QTest::addColumn<QString>("events");
        QTest::newRow("defaults") << 3 << 6 << QStringLiteral("3:in 6:answers 12:mark 15:out 16:next");
        QTest::newRow("one and one") << 1 << 1 << QStringLiteral("3:in 4:answers 5:mark 8:out 9:next");
        QTest::newRow("long") << 10 << 20 << QStringLiteral("3:in 13:answers 33:mark 36:out 37:next");
        // The fade-in comes first when the answers would fall on the same second.
        QTest::newRow("zero") << 0 << 0 << QStringLiteral("3:in 6:out 7:next");
    }
    void schedule()
    {
        QFETCH(int, answer_seconds);
        QFETCH(int, correct_seconds);
        QFETCH(QString, events);
        const saver::Settings settings {qint16(answer_seconds), qint16(correct_seconds), 0};
        QCOMPARE(saver::cycle_length(settings), answer_seconds + correct_seconds + 6);
        saver::Cycle cycle;
        const int one_question = saver::cycle_length(settings) + 1;
        QCOMPARE(cycle_events(settings, one_question, cycle, identity_order(), 10), events);
        QCOMPARE(cycle.card, qint16(2));
        QCOMPARE(cycle.tick, qint16(0));
        // The second question runs the same seconds again.
        saver::Cycle second = cycle;
        second.card = 1;
        QString again = cycle_events(settings, one_question, second, identity_order(), 10);
        QCOMPARE(again, events);
    }

    void stored_settings_data()
    {
        QTest::addColumn<QStringList>("values"); // aspeed, cspeed, RandQuestions; "-" for none stored
        QTest::addColumn<int>("answer_seconds");
        QTest::addColumn<int>("correct_seconds");
        QTest::addColumn<int>("random_order");
        QTest::newRow("none stored") << QStringList {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")} << 3
                                     << 6 << 0;
        QTest::newRow("stored") << QStringList {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("1")} << 5 << 2
                                << 1;
        QTest::newRow("not numbers") << QStringList {QStringLiteral("abc"), QStringLiteral(" 7"), QStringLiteral("yes")}
                                     << 0 << 7 << 0;
        QTest::newRow("too large") << QStringList {QStringLiteral("99999"), QStringLiteral("4"), QStringLiteral("0")}
                                   << 0 << 4 << 0;
    }
    void stored_settings()
    {
        QFETCH(QStringList, values);
        QFETCH(int, answer_seconds);
        QFETCH(int, correct_seconds);
        QFETCH(int, random_order);
        const char* keys[] = {"aspeed", "cspeed", "RandQuestions"};
        for (int i = 0; i < 3; ++i) {
            if (values[i] != QLatin1String("-"))
                store(keys[i], values[i]);
        }
        const saver::Settings s = saver::read_settings();
        QCOMPARE(int(s.answer_seconds), answer_seconds);
        QCOMPARE(int(s.correct_seconds), correct_seconds);
        QCOMPARE(int(s.random_order), random_order);
    }

    void font_table_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("resolution_class");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("question_points");
        QTest::addColumn<double>("answer_points");
        QTest::newRow("800x600, 120") << QSize(800, 600) << 2 << 120 << 14.0 << 14.0;
        QTest::newRow("800x600, 50") << QSize(800, 600) << 2 << 50 << 16.0 << 16.0;
        QTest::newRow("640x480, 51") << QSize(640, 480) << 1 << 51 << 12.0 << 12.0;
        QTest::newRow("640x480, 140") << QSize(640, 480) << 1 << 140 << 10.0 << 10.0;
        QTest::newRow("1024x768, 139") << QSize(1024, 768) << 3 << 139 << 24.0 << 24.0;
        QTest::newRow("1920x1080, 10") << QSize(1920, 1080) << 3 << 10 << 26.0 << 26.0;
        QTest::newRow("1280x1024, 500") << QSize(1280, 1024) << 3 << 500 << 18.0 << 18.0;
        QTest::newRow("other size keeps the design") << QSize(1000, 700) << 0 << 10 << 26.25 << 24.0;
        QTest::newRow("just under class 3") << QSize(1024, 767) << 0 << 200 << 26.25 << 24.0;
    }
    void font_table()
    {
        QFETCH(QSize, screen);
        QFETCH(int, resolution_class);
        QFETCH(int, length);
        QFETCH(double, question_points);
        QFETCH(double, answer_points);
        const qint16 c = saver::resolution_class(screen.width(), screen.height());
        QCOMPARE(int(c), resolution_class);
        QCOMPARE(saver::question_font_points(c, length), question_points);
        QCOMPARE(saver::answer_font_points(c, length), answer_points);
    }

    void next_question_in_bank_order()
    {
        const saver::Settings settings {1, 1, 0};
        saver::Cycle cycle;
        cycle.card = saver::first_card(settings, identity_order());
        QList<qint16> cards {cycle.card};
        for (int q = 0; q < 5; ++q) {
            cycle_events(settings, saver::cycle_length(settings) + 1, cycle, identity_order(), 3);
            cards << cycle.card;
        }
        QCOMPARE(cards, (QList<qint16> {1, 2, 3, 1, 2, 3}));
    }

    void next_question_at_random()
    {
        RecordArray<qint16> order = identity_order();
        order[1] = 3;
        order[2] = 1;
        order[3] = 2;
        const saver::Settings settings {1, 1, 1};
        saver::Cycle cycle;
        cycle.card = saver::first_card(settings, order);
        QList<qint16> cards {cycle.card};
        QList<qint16> positions {cycle.position};
        for (int q = 0; q < 6; ++q) {
            cycle_events(settings, saver::cycle_length(settings) + 1, cycle, order, 3);
            cards << cycle.card;
            positions << cycle.position;
        }
        // One position per question; past the last one record 1 and position
        // 1, and the next pass goes on from position 2.
        QCOMPARE(positions, (QList<qint16> {1, 2, 3, 1, 2, 3, 1}));
        QCOMPARE(cards, (QList<qint16> {3, 1, 2, 1, 1, 2, 1}));
    }

    void layout_measures()
    {
        QCOMPARE(saver::answer_margin(15360), 1396);
        QCOMPARE(saver::answer_margin(12000), 1091);
        QCOMPARE(saver::question_width(12000, 1500), 10300); // 12000 - 1700 fits
        QCOMPARE(saver::question_width(12000, 1830), 10070); // narrowed to end 100 before the edge
        QCOMPARE(saver::next_logo_left(100, 4815, 12000), 95);
        QCOMPARE(saver::next_logo_left(-4810, 4815, 12000), 12000);
        QCOMPARE(saver::answer_label_text(2, QStringLiteral("x &gt; y<br>z")), QStringLiteral("B.  x > y\r\nz"));
        QCOMPARE(saver::question_number_text(12), QStringLiteral(" 12. "));
        QCOMPARE(saver::fade_in_colour(0), qRgb(0, 0, 0));
        QCOMPARE(saver::fade_in_colour(255), qRgb(255, 0, 0));
        QCOMPARE(saver::fade_in_colour(256), qRgb(255, 0, 0));
        QCOMPARE(saver::fade_in_colour(511), qRgb(255, 255, 0));
        QCOMPARE(saver::fade_in_colour(767), qRgb(255, 255, 255));
        QCOMPARE(saver::fade_out_colour(0), qRgb(255, 255, 255));
        QCOMPARE(saver::fade_out_colour(255), qRgb(0, 0, 0));
    }

    // --- the window

    void saver_starts_full_screen_on_top()
    {
        store("aspeed", QStringLiteral("1"));
        store("cspeed", QStringLiteral("2"));
        auto* w = start_saver();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->saver_mode());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(w->geometry(), screen);
        QCOMPARE(w->Frame1->geometry(), w->rect());
        QVERIFY(w->Frame1->isVisible());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!forms::find(QStringLiteral("MDI_MAIN"))->isVisible());
        QCOMPARE(w->resolution_class(), saver::resolution_class(screen.width(), screen.height()));
        QCOMPARE(w->saver_settings().answer_seconds, qint16(1));
        QCOMPARE(w->saver_settings().correct_seconds, qint16(2));
        QVERIFY(w->FadeTimer->isActive() && w->scrolllogo->isActive());
        QCOMPARE(w->FadeTimer->interval(), 1000);
        QCOMPARE(w->scrolllogo->interval(), 20);
        QVERIFY(window_services::cursor_hidden());
        QCOMPARE(window_services::cursor_display_count(), -1);
        QCOMPARE(w->lblTestinfo->text(), state().test_title);
        // The first question, placed and still invisible; the record keeps its plain text.
        QCOMPARE(w->saver_cycle().card, qint16(1));
        QCOMPARE(w->lblQuestnum->text(), QStringLiteral(" 1. "));
        QCOMPARE(state().questions[1].question_text, QStringLiteral("Question 1 > asks\r\non two lines"));
        QCOMPARE(w->lblQuestion->text(), QStringLiteral("Question 1 > asks\non two lines"));
        QCOMPARE(Security::text_colour(w->lblQuestion), qRgb(0, 0, 0));
        // Laid out in twips from the screen's width.
        const int screen_twips = to_twips(screen.width());
        QCOMPARE(w->answer_margin(), saver::answer_margin(screen_twips));
        QCOMPARE(w->lblAnswer[1]->x(), twips(w->answer_margin()));
        QCOMPARE(w->lblQuestnum->pos(), QPoint(twips(300), twips(175)));
        QVERIFY(w->lblQuestion->geometry().right() < screen.width());
        const QPoint corner(screen.width() - 1 - twips(30), screen.height() - 1 - twips(30));
        QCOMPARE(w->Picture1->geometry().bottomRight(), corner);
    }

    void saver_runs_one_question()
    {
        auto* w = start_saver();
        QVERIFY(w);
        QLabel* question = w->lblQuestion;
        auto answer = [w](int k) { return w->lblAnswer[at(k)]; };
        const QRgb black = qRgb(0, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        const QRgb green = qRgb(0, 204, 0);
        auto tick_to = [w](int tick) {
            while (w->saver_cycle().tick != tick)
                w->FadeTimer_Timer();
        };
        tick_to(2);
        QCOMPARE(Security::text_colour(question), black);
        tick_to(3); // the fade-in ends in white
        QCOMPARE(Security::text_colour(question), white);
        QCOMPARE(Security::text_colour(w->lblQuestnum), white);
        QVERIFY(answer(1)->text().isEmpty());
        tick_to(6); // the answers
        QCOMPARE(answer(1)->text(), QStringLiteral("A.  First answer of 1"));
        QCOMPARE(answer(2)->text(), QStringLiteral("B.  Second & last but one"));
        QCOMPARE(answer(3)->text(), QStringLiteral("C.  Third <b>"));
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(Security::text_colour(answer(k)), white);
            QCOMPARE(Security::back_colour(answer(k)), black);
        }
        for (int k = 4; k <= 6; ++k) {
            QVERIFY(answer(k)->text().isEmpty());
            QCOMPARE(Security::text_colour(answer(k)), black);
        }
        // Answers of 50 characters or fewer, on this screen's class.
        QCOMPARE(answer(1)->font().pointSizeF(), saver::answer_font_points(w->resolution_class(), 20));
        // Below the question, one under the other.
        QCOMPARE(answer(1)->y(), question->geometry().bottom() + 1 + twips(500));
        QCOMPARE(answer(2)->y(), answer(1)->geometry().bottom() + 1 + twips(300));
        tick_to(11);
        QCOMPARE(Security::back_colour(answer(1)), black);
        tick_to(12); // the correct answers marked
        QCOMPARE(Security::back_colour(answer(1)), green);
        QCOMPARE(Security::back_colour(answer(2)), black);
        QCOMPARE(Security::back_colour(answer(3)), green);
        tick_to(15); // everything fades out
        for (QLabel* label : {question, w->lblQuestnum, answer(1), answer(2), answer(3)}) {
            QCOMPARE(Security::text_colour(label), black);
            QCOMPARE(Security::back_colour(label), black);
        }
        w->FadeTimer_Timer(); // second 16: the next question
        QCOMPARE(w->saver_cycle().tick, qint16(0));
        QCOMPARE(w->saver_cycle().card, qint16(2));
        QCOMPARE(w->lblQuestnum->text(), QStringLiteral(" 2. "));
        QCOMPARE(question->text(), QStringLiteral("Question 2 > asks\non two lines"));
        QCOMPARE(Security::text_colour(question), black);
        QVERIFY(!env.program_ended());
    }

    void saver_at_random_starts_from_the_shuffled_order()
    {
        store("RandQuestions", QStringLiteral("1"));
        auto* w = start_saver(8);
        QVERIFY(w);
        QCOMPARE(state().card_count, qint16(8));
        QCOMPARE(w->saver_cycle().card, state().card_order[1]);
        QCOMPARE(w->lblQuestnum->text(), saver::question_number_text(state().card_order[1]));
    }

    void logo_box_scrolls_and_takes_the_keys()
    {
        auto* w = start_saver();
        QVERIFY(w);
        const int x = w->Picture1->x();
        for (int i = 0; i < 30; ++i)
            w->scrolllogo_Timer();
        QVERIFY(w->Picture1->x() < x);
        QVERIFY(w->Picture1->x() >= x - twips(150) - 1);
        QCOMPARE(w->focusWidget(), w->Picture1);
        // Out on the left, back in from the right.
        int last = w->Picture1->x();
        for (int i = 0; i < 20000 && w->Picture1->x() <= last; ++i) {
            last = w->Picture1->x();
            w->scrolllogo_Timer();
        }
        QVERIFY(last <= -w->Picture1->width() + 1);
        QCOMPARE(w->Picture1->x(), w->width());
    }

    void saver_ends_on_any_key_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("tab") << int(Qt::Key_Tab);
        QTest::newRow("shift") << int(Qt::Key_Shift);
    }
    void saver_ends_on_any_key()
    {
        QFETCH(int, key);
        TitledWindow preview;
        preview.setWindowTitle(QStringLiteral("tavix_cramview preview"));
        preview.show();
        QWidget other;
        other.setWindowTitle(QStringLiteral("Tavix_Cramview notes")); // another letter case: left alone
        other.show();
        auto* w = start_saver();
        QVERIFY(w);
        QPointer<Security> saver(w);
        QTest::keyClick(w->Picture1, Qt::Key(key));
        QVERIFY(env.program_ended());
        QVERIFY(!forms::is_loaded(QStringLiteral("Security")));
        QCOMPARE(state().close_target_title, QStringLiteral("tavix_cramview"));
        QCOMPARE(preview.close_requests, 1);
        QVERIFY(other.isVisible());
        // Shown by the key, and again by the unload.
        QCOMPARE(window_services::cursor_display_count(), 1);
        QVERIFY(!window_services::cursor_hidden());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // Keys and movements while it closes end nothing more.
        QVERIFY(saver);
        QTest::keyClick(saver->Picture1, Qt::Key_A);
        saver->Picture1_KeyDown();
        saver->Frame1_MouseMove(100, 100);
        saver->Frame1_MouseMove(900, 900);
        saver->FadeTimer_Timer();
        QCOMPARE(preview.close_requests, 1);
        QCOMPARE(window_services::cursor_display_count(), 1);
    }

    void saver_ends_on_a_mouse_movement_data()
    {
        QTest::addColumn<QList<QPoint>>("moves"); // twips within the panel
        QTest::addColumn<bool>("ends");
        QTest::newRow("first movement") << QList<QPoint> {{4000, 3000}} << false;
        QTest::newRow("under 5 twips") << QList<QPoint> {{4000, 3000}, {4004, 2996}, {4008, 2992}} << false;
        QTest::newRow("5 twips across") << QList<QPoint> {{4000, 3000}, {4005, 3000}} << true;
        QTest::newRow("5 twips up") << QList<QPoint> {{4000, 3000}, {4000, 2995}} << true;
        QTest::newRow("from the corner") << QList<QPoint> {{0, 0}, {4000, 3000}} << false;
        QTest::newRow("after the corner") << QList<QPoint> {{0, 0}, {4000, 3000}, {4100, 3000}} << true;
    }
    void saver_ends_on_a_mouse_movement()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(bool, ends);
        auto* w = start_saver();
        QVERIFY(w);
        for (const QPoint& p : moves)
            w->Frame1_MouseMove(p.x(), p.y());
        QCOMPARE(env.program_ended(), ends);
        QCOMPARE(forms::is_loaded(QStringLiteral("Security")), !ends);
        // Only the unload shows the cursor after a movement.
        QCOMPARE(window_services::cursor_display_count(), ends ? 0 : -1);
    }

    void mouse_over_the_texts_reaches_the_panel()
    {
        auto* w = start_saver();
        QVERIFY(w);
        QTest::mouseMove(w->lblQuestion, QPoint(10, 5));
        QVERIFY(!env.program_ended());
        QTest::mouseMove(w->lblQuestion, QPoint(40, 5));
        QVERIFY(env.program_ended());
        QVERIFY(!window_services::cursor_hidden());
    }

    void saver_closed_from_outside_still_ends_the_program()
    {
        auto* w = start_saver();
        QVERIFY(w);
        QVERIFY(w->unload_form(unload_from_frame));
        QVERIFY(env.program_ended());
        QVERIFY(!window_services::cursor_hidden());
    }

    // --- the selection screen's tab

    void tab_writes_the_settings()
    {
        pick_a_quiz* w = open_selection_screen();
        QVERIFY(w);
        QCOMPARE(w->lbldisplayans->text(), QStringLiteral("3"));
        QCOMPARE(w->lbldisplaycorr->text(), QStringLiteral("6"));
        QVERIFY(!w->chkRandom->isChecked());
        QTest::mouseClick(w->VScroll4->up_button(), Qt::LeftButton); // up first raises the number
        QCOMPARE(w->lbldisplayans->text(), QStringLiteral("4"));
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(w->VScroll3->down_button(), Qt::LeftButton);
        QCOMPARE(w->lbldisplaycorr->text(), QStringLiteral("1")); // never below 1
        QTest::mouseClick(w->VScroll3->up_button(), Qt::LeftButton);
        w->chkRandom->setChecked(true);
        QVERIFY(stored("aspeed").isEmpty()); // nothing stored before the button
        QTest::mouseClick(w->cmdok, Qt::LeftButton);
        QCOMPARE(stored("aspeed"), QStringLiteral("4"));
        QCOMPARE(stored("cspeed"), QStringLiteral("2"));
        QCOMPARE(stored("RandQuestions"), QStringLiteral("1"));
        w->chkRandom->setChecked(false);
        QTest::mouseClick(w->cmdok, Qt::LeftButton);
        QCOMPARE(stored("RandQuestions"), QStringLiteral("0"));
        QVERIFY(env.boxes().journal.empty());
        // Opened again, the tab starts from its design values, not from what is stored.
        w->chkRandom->setChecked(true);
        QTest::mouseClick(w->cmdok, Qt::LeftButton);
        w->unload_form();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = forms::show<pick_a_quiz>();
        QVERIFY(w);
        QCOMPARE(w->lbldisplayans->text(), QStringLiteral("3"));
        QCOMPARE(w->lbldisplaycorr->text(), QStringLiteral("6"));
        QVERIFY(!w->chkRandom->isChecked());
        QCOMPARE(stored("aspeed"), QStringLiteral("4"));
    }

    void set_as_default_needs_the_launcher_in_the_program_folder()
    {
        pick_a_quiz* w = open_selection_screen();
        QVERIFY(w);
        put_launcher(env.work_folder()); // the current folder is not searched
        env.boxes().answers.push_back(dialogs::Answer::OK);
        QTest::mouseClick(w->cmdSet, Qt::LeftButton);
        QCOMPARE(stored("which_test"), QStringLiteral("70318"));
        QCOMPARE(stored("where_test"), env.program_folder() + QStringLiteral("kolvar.bin"));
        QCOMPARE(env.boxes().journal.size(), std::size_t(1));
        QVERIFY(env.boxes().journal[0].text.contains(QStringLiteral("\"tavix_cramview.scr\" is missing")));
        QVERIFY(!QFile::exists(entry_file()));
        QVERIFY(env.shell_log().empty());
    }

    void set_as_default_registers_the_launcher()
    {
        pick_a_quiz* w = open_selection_screen();
        QVERIFY(w);
        put_launcher(env.program_folder());
        env.boxes().answers.push_back(dialogs::Answer::OK);
        QTest::mouseClick(w->Label12, Qt::LeftButton); // the link does what the button does
        QCOMPARE(env.boxes().journal.size(), std::size_t(1));
        QCOMPARE(env.boxes().journal[0].title, QStringLiteral("Tavix Cramview"));
        QVERIFY(env.boxes().journal[0].text.startsWith(QStringLiteral("Tavix Cramview has been added")));
        const QString launcher
            = QFileInfo(env.program_folder() + QStringLiteral("tavix_cramview.scr")).absoluteFilePath();
        const QString entry = QString::fromUtf8(TestEnv::read_file(entry_file()));
        QVERIFY2(entry.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\nName=Tavix Cramview\n")),
            qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral("\nExec=\"") + launcher + QStringLiteral("\"\n")));
        QVERIFY(entry.contains(QStringLiteral("\nTryExec=") + launcher + QStringLiteral("\n")));
        QVERIFY(entry.contains(QStringLiteral("\nCategories=Screensaver;\n")));
        QVERIFY(entry.contains(QStringLiteral("\nNoDisplay=true\n")));
        // Again: the entry is replaced, not doubled.
        env.boxes().answers.push_back(dialogs::Answer::OK);
        QTest::mouseClick(w->cmdSet, Qt::LeftButton);
        QCOMPARE(QDir(QFileInfo(entry_file()).absolutePath()).entryList(QDir::Files).size(), 1);
    }

    void exec_value_quotes_each_argument_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringList {QStringLiteral("/opt/tavix/tavix_cramview.scr")}
                               << QStringLiteral("\"/opt/tavix/tavix_cramview.scr\"");
        QTest::newRow("blanks and arguments") << QStringList {QStringLiteral("/home/a b/run"), QStringLiteral("x y")}
                                              << QStringLiteral("\"/home/a b/run\" \"x y\"");
        QTest::newRow("reserved characters")
            << QStringList {QStringLiteral("/p/\"q\"$`x`")} << QStringLiteral("\"/p/\\\\\"q\\\\\"\\\\$\\\\`x\\\\`\"");
        QTest::newRow("backslash and percent")
            << QStringList {QStringLiteral("/p\\q/100%")} << QStringLiteral("\"/p\\\\\\\\q/100%%\"");
        QTest::newRow("line break") << QStringList {QStringLiteral("/p\nq")} << QString();
        QTest::newRow("nothing") << QStringList {} << QString();
    }
    void exec_value_quotes_each_argument()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, exec);
        QCOMPARE(desktop_entries::exec_value(command), exec);
    }

    void launcher_starts_the_program_as_the_saver()
    {
        // A stand-in for the program that notes where and how it was started.
        const QString program = env.work_folder() + QStringLiteral("the program's \"bin\"");
        const QString note = env.work_folder() + QStringLiteral("started.txt");
        TestEnv::write_file(
            program, QStringLiteral("#!/bin/sh\nprintf '%s|%s|%s' \"$PWD\" \"$#\" \"$1\" > '%1'\n").arg(note).toUtf8());
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
        store("which_test", QStringLiteral("70318"));
        store("where_test", program);
        const QString launcher = TestEnv::bin_folder() + QStringLiteral("tavix_cramview.scr");
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), env.work_folder() + QStringLiteral("data"));
        run.setProcessEnvironment(environment);
        run.start(launcher, {QStringLiteral("-root")});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 0);
        const QString data_folder = QDir(env.work_folder() + QStringLiteral("data/tavix")).absolutePath();
        QCOMPARE(QString::fromUtf8(TestEnv::read_file(note)), data_folder + QStringLiteral("|1|aaaa70318"));

        // No product chosen yet: nothing is started.
        QFile::remove(note);
        QVERIFY(settings_store::remove(
            QStringLiteral("tavix_cramview"), QStringLiteral("settings"), QStringLiteral("which_test")));
        run.start(launcher, {});
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitCode(), 1);
        QVERIFY(!QFile::exists(note));
    }
};

QTEST_MAIN(TestStudySaver)
#include "test_study_saver.moc"
