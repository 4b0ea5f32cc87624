#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/form.h"
#include "platform/program_run.h"
#include "platform/widget_helpers.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// A window that records its lifecycle events.
class Probe final : public Form {
public:
    explicit Probe(QStringList* log, FormKind kind = FormKind::TopLevel)
        : Form(QStringLiteral("Probe"), kind)
        , m_log(log)
    {
    }
    bool cancel_query = false;
    bool cancel_unload = false;
    bool throw_in_query = false;
    bool throw_in_unload = false;
    int last_mode = -1;

protected:
    void form_load() override { *m_log << QStringLiteral("load"); }
    void form_query_unload(bool& cancel, int mode) override
    {
        *m_log << QStringLiteral("query_unload %1").arg(mode);
        last_mode = mode;
        cancel = cancel_query;
        if (throw_in_query)
            throw AppError::object_not_set();
    }
    void form_unload(bool& cancel) override
    {
        *m_log << QStringLiteral("unload");
        cancel = cancel_unload;
        if (throw_in_unload)
            throw AppError::object_not_set();
        // An unload that unloads itself again must not recurse.
        forms::unload(QStringLiteral("Probe"));
    }

private:
    QStringList* m_log;
};

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
    TestEnv env;
    QStringList events;

private Q_SLOTS:
    void init()
    {
        env.init();
        events.clear();
        forms::register_form(QStringLiteral("Probe"), [this] { return new Probe(&events); });
    }
    void cleanup() { env.cleanup(); }

    void scripted_boxes_are_journaled()
    {
        env.boxes().answers.push_back(dialogs::Answer::No);
        env.boxes().inputs.push_back(QStringLiteral("me@example.com"));
        QCOMPARE(dialogs::msgbox(QStringLiteral("Sure?"), dialogs::Buttons::YesNo), dialogs::Answer::No);
        QCOMPARE(
            dialogs::inputbox(QStringLiteral("Address?"), QStringLiteral("Mail")), QStringLiteral("me@example.com"));
        QCOMPARE(env.boxes().journal.size(), std::size_t(2));
        QCOMPARE(env.boxes().journal[0].title, QStringLiteral("Tavix Practice Tests"));
        QCOMPARE(env.boxes().journal[0].answer, QStringLiteral("No"));
        QCOMPARE(env.boxes().journal[1].title, QStringLiteral("Mail"));
        QCOMPARE(env.boxes().unscripted, 0);
    }

    void window_lifecycle()
    {
        Form* f = forms::hide(QStringLiteral("Probe")); // hiding an unloaded window loads it
        QVERIFY(f && forms::is_loaded(QStringLiteral("Probe")));
        QVERIFY(forms::load(QStringLiteral("Probe")) == f); // a second load does nothing
        QCOMPARE(events, QStringList {QStringLiteral("load")});

        static_cast<Probe*>(f)->cancel_query = true;
        QVERIFY(!forms::unload(QStringLiteral("Probe")));
        QVERIFY(forms::is_loaded(QStringLiteral("Probe")));
        static_cast<Probe*>(f)->cancel_query = false;

        // Closing from the frame is unload mode 0.
        QCloseEvent close;
        QCoreApplication::sendEvent(f, &close);
        QCOMPARE(static_cast<Probe*>(f)->last_mode, 0);
        QVERIFY(!forms::is_loaded(QStringLiteral("Probe")));
        QCOMPARE(events.last(), QStringLiteral("unload"));

        forms::load(QStringLiteral("Probe"));
        QVERIFY(forms::unload(QStringLiteral("Probe"), unload_by_code));
        QCOMPARE(events.filter(QStringLiteral("query_unload 1")).size(), 2); // the cancelled one and this one
    }

    // A window made ahead is built once the program is idle; its Load waits
    // for the load that uses it, and a window registered anew is not given it.
    void window_made_ahead()
    {
        int built = 0;
        QPointer<Form> last;
        forms::register_form(QStringLiteral("Probe"), [&] {
            ++built;
            last = new Probe(&events);
            return last.data();
        });
        forms::make_ahead(QStringLiteral("Probe"));
        QCOMPARE(built, 0);
        QVERIFY(program_run::wait_until([&] { return built > 0; }, 2000));
        QVERIFY(events.isEmpty());
        QVERIFY(!forms::is_loaded(QStringLiteral("Probe")));
        forms::make_ahead(QStringLiteral("Probe")); // one is enough
        program_run::wait_until([] { return false; }, 50);
        QCOMPARE(built, 1);
        Form* f = forms::load(QStringLiteral("Probe"));
        QVERIFY(f && f == last);
        QCOMPARE(built, 1);
        QCOMPARE(events, QStringList {QStringLiteral("load")});
        QVERIFY(forms::unload(QStringLiteral("Probe")));

        forms::make_ahead(QStringLiteral("Probe"));
        QVERIFY(program_run::wait_until([&] { return built > 1; }, 2000));
        QPointer<Form> stale = last;
        forms::register_form(QStringLiteral("Probe"), [this] { return new Probe(&events); });
        QVERIFY(stale.isNull());
        f = forms::load(QStringLiteral("Probe"));
        QVERIFY(f && f != last);
        QCOMPARE(built, 2);
    }

    void waiting_ends_when_the_flag_changes()
    {
        bool flag = false;
        QTimer::singleShot(30, [&] { flag = true; });
        QVERIFY(program_run::wait_until([&] { return flag; }, 2000));
        // A flag that a queued call sets, with nothing after it to wake the loop.
        flag = false;
        QMetaObject::invokeMethod(
            qApp, [&] { flag = true; }, Qt::QueuedConnection);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(program_run::wait_until([&] { return flag; }, 60000));
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY(!program_run::wait_until([] { return false; }, 20));
        program_run::end(3);
        QVERIFY(env.program_ended());
        QCOMPARE(program_run::exit_code(), 3);
        QVERIFY(!program_run::wait_until([] { return false; }, 60000)); // at once, once the program has ended
    }

    void waiting_on_a_signal_ends_with_its_sender_or_the_program()
    {
        QTimer sender;
        sender.setSingleShot(true);
        int fired = 0;
        QObject::connect(&sender, &QTimer::timeout, [&] { ++fired; });
        sender.start(10);
        QVERIFY(program_run::wait_for(
            &sender, &QTimer::timeout, [&] { return fired > 0; }, 60000));

        // The sender goes while the wait runs: the wait ends without its signal.
        auto* doomed = new QTimer;
        QTimer::singleShot(10, doomed, [doomed] { delete doomed; });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!program_run::wait_for(
            doomed, &QTimer::timeout, [] { return false; }, 60000));
        QVERIFY(clock.elapsed() < 30000);

        // The program ends while the wait runs, inside a nested wait too.
        QTimer::singleShot(10, [] { program_run::end(0); });
        bool inner_ended = false;
        QTimer::singleShot(0, [&] {
            inner_ended = !program_run::wait_for(
                &sender, &QTimer::timeout, [] { return false; }, 60000);
        });
        clock.restart();
        QVERIFY(!program_run::wait_for(
            &sender, &QTimer::timeout, [] { return false; }, 60000));
        QVERIFY(inner_ended);
        QVERIFY(clock.elapsed() < 30000);
        QVERIFY(!program_run::wait_for(
            &sender, &QTimer::timeout, [] { return false; }, 60000));
    }

    // A handler that fails leaves the window able to close afterwards.
    void unload_after_a_failing_handler_data()
    {
        QTest::addColumn<bool>("in_query");
        QTest::newRow("QueryUnload fails") << true;
        QTest::newRow("Unload fails") << false;
    }
    void unload_after_a_failing_handler()
    {
        QFETCH(bool, in_query);
        auto* f = static_cast<Probe*>(forms::load(QStringLiteral("Probe")));
        QVERIFY(f);
        (in_query ? f->throw_in_query : f->throw_in_unload) = true;
        QVERIFY_THROWS_EXCEPTION(AppError, f->unload_form());
        QVERIFY(forms::is_loaded(QStringLiteral("Probe")));
        f->throw_in_query = f->throw_in_unload = false;
        QVERIFY(forms::unload(QStringLiteral("Probe")));
        QVERIFY(!forms::is_loaded(QStringLiteral("Probe")));
    }

    void twips_at_96_dpi() { QCOMPARE(twips(1500), 100); }

    void value_labels_tell_their_value()
    {
        QWidget window;
        QLabel* value = widgets::label(&window, "qid", QStringLiteral(" 23"));
        value->setAccessibleName(QStringLiteral("Question ID"));
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(value);
        QCOMPARE(before->text(QAccessible::Name), QStringLiteral("Question ID")); // the caption alone
        widgets::expose_value(value, QStringLiteral("Question ID"));
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(value);
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::StaticText);
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Question ID: 23"));
        QCOMPARE(told->text(QAccessible::Value), QStringLiteral("23"));
        value->setText(QStringLiteral("57"));
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Question ID: 57"));
        value->clear();
        QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Question ID"));
        // Other labels keep their own description.
        QLabel* caption = widgets::label(&window, "Label4", QStringLiteral("QID:"));
        QCOMPARE(QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name), QStringLiteral("QID:"));
    }

    void fit_labels_show_the_whole_text()
    {
        const QString line = QStringLiteral("Tavix Test Engine (c) Tavix Software   -Quiz -   An exam title v5.67");
        widgets::FitLabel label(line);
        widgets::set_font(&label, QStringLiteral("Arial"), 8.25, true);
        const int natural = label.fontMetrics().horizontalAdvance(line);
        label.resize(natural + 10, 25);
        QCOMPARE(label.fitted_font().pointSizeF(), 8.25); // room enough: the design's size
        QVERIFY(label.text_fits());

        label.resize(natural * 9 / 10, 25);
        QVERIFY(label.fitted_font().pointSizeF() < 8.25);
        QVERIFY(label.fitted_font().pointSizeF() >= 6.5);
        QVERIFY(label.text_fits());

        // Far too narrow for one line: past the floor the text is cut, unless
        // the label wraps words, which breaks it into lines.
        label.resize(natural / 3, 60);
        QCOMPARE(label.fitted_font().pointSizeF(), 6.5);
        QVERIFY(!label.text_fits());
        label.setWordWrap(true);
        QVERIFY(label.text_fits());
        QVERIFY(label.fitted_font().pointSizeF() > 6.5);

        // A new text is fitted afresh, and drawn.
        label.setText(QStringLiteral("QID:"));
        QCOMPARE(label.fitted_font().pointSizeF(), 8.25);
        QVERIFY(!label.grab().isNull());
    }

    void buttons_show_their_whole_caption()
    {
        QWidget window;
        QPushButton* turn = widgets::button(&window, "cmd_main", QStringLiteral("Question"), {360, 6240, 2000, 495});
        widgets::set_font(turn, QStringLiteral("Arial"), 12, true);
        widgets::widen_for(turn, {QStringLiteral("Question"), QStringLiteral("Show Next Question")});
        QCOMPARE(turn->x(), twips(360)); // it grows to the right
        turn->setText(QStringLiteral("Show Next Question"));
        QVERIFY(turn->width() >= turn->sizeHint().width());
        const int wide = turn->width();
        widgets::widen_for(turn, {QStringLiteral("Q")});
        QCOMPARE(turn->width(), wide); // never narrower

        // Just the room the style asks for: the caption, a little smaller, keeps some air.
        QPushButton* launch = widgets::button(&window, "cmd_buttons_3", QStringLiteral("Launch &Drag and Drop"));
        QCOMPARE(launch->accessibleName(), QStringLiteral("Launch Drag and Drop"));
        widgets::set_font(launch, QStringLiteral("Arial"), 8.25, true);
        launch->resize(launch->sizeHint().width(), twips(375));
        widgets::fit_caption(launch);
        QVERIFY(launch->font().pointSizeF() < 8.25);
        QVERIFY(launch->sizeHint().width() < launch->width());
    }

    void windows_open_centred_on_another()
    {
        QWidget area;
        area.resize(800, 600);
        QWidget over(&area);
        over.setGeometry(100, 50, 300, 200);
        QWidget window(&area);
        window.resize(101, 80);
        widgets::centre_over(&window, &over);
        QCOMPARE(window.geometry().center(), over.geometry().center());
        // Near an edge it stays inside its parent.
        over.move(-250, 500);
        widgets::centre_over(&window, &over);
        QCOMPARE(window.pos(), QPoint(0, 600 - 80));
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
