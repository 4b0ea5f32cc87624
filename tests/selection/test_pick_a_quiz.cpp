// The selection screen driven as a student drives it: from the start
// screen's start button to a started test, the count check, the presets and
// stored settings, the categories, the wrong-answer tests and retakes, the
// upgrade check against a server of the test's own, the tip of the day, the
// flash cards, the history commands and closing.

#include "platform/form.h"
#include "platform/leave_validation.h"
#include "platform/settings_store.h"
#include "platform/spin_buttons.h"
#include "platform/tip_of_day.h"
#include "platform/web_browser.h"
#include "results/security.h"
#include "selection/category_lists.h"
#include "selection/pick_a_quiz.h"
#include "selection/test_building.h"
#include "shell/about1.h"
#include "shell/form_registry.h"
#include "shell/welcome.h"
#include "state/program_state.h"
#include "support/program_road.h"
#include "support/test_env.h"
#include "testwindow/quest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The flash-card window, only shown.
class SecurityStandIn final : public Form {
    Q_OBJECT

public:
    SecurityStandIn()
        : Form(QStringLiteral("Security"), FormKind::TopLevel)
    {
    }
};

// A web server on the loopback interface that answers every request with
// one status and body.
class VersionServer final : public QObject {
    Q_OBJECT

public:
    int status = 200;
    QByteArray body;
    QByteArray last_request;

    VersionServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_buffer += socket->readAll();
                    if (!m_buffer.contains("\r\n\r\n"))
                        return;
                    last_request = m_buffer.left(m_buffer.indexOf("\r\n"));
                    m_buffer.clear();
                    const QByteArray reason = status == 200 ? "OK" : "Not Found";
                    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                        + "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString base() const { return QStringLiteral("http://127.0.0.1:") + QString::number(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QByteArray m_buffer;
};

void clear_settings()
{
    for (const char* app : {"tavixtest", "tip_of_day", "tavix"})
        QFile::remove(settings_store::file_of(QString::fromLatin1(app)));
}

QString stored(const char* key)
{
    return settings_store::get(QStringLiteral("tavixtest"), QStringLiteral("stuff"), QString::fromLatin1(key));
}

QList<int> asked_records()
{
    QList<int> records;
    for (int i = 1; i <= state().questions_to_ask; ++i)
        records << test_building::entry_record(state(), i);
    return records;
}

// The test window asked once for its first question: show_quest, called at
// position 0, has shown position 1.
bool first_question_shown()
{
    const quest* q = forms::get<quest>();
    return q && q->form_visible() && state().question_position == 1
        && q->question_number->text() == QStringLiteral(" 1");
}

// Counts how often the test window's menu bar is painted: a control that
// the first question leaves as it is.
class MenuPaints final : public QObject {
public:
    MenuPaints() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMenuBar*>(watched) && qobject_cast<quest*>(watched->parent()))
            ++count;
        return false;
    }
};

// A results file as the test window writes it, with the given records wrong.
QByteArray results_file(const QList<int>& wrong)
{
    QByteArray text;
    for (int r = 1; r <= 2000; ++r)
        text += (wrong.contains(r) ? " 1," : " 0,") + QByteArray(" ") + QByteArray::number(r) + "\r\n";
    return text;
}

} // namespace

class TestPickAQuiz : public QObject {
    Q_OBJECT
    TestEnv env;

    pick_a_quiz* open_from_start_screen() { return road::open_selection_screen(); }

    // The selection screen loaded afresh: shown, as a restart shows it, or
    // only loaded, as the score report's retake loads it.
    pick_a_quiz* reload(pick_a_quiz* w, bool show = true)
    {
        w->unload_form();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return show ? forms::show<pick_a_quiz>() : forms::load<pick_a_quiz>();
    }

    static void close_tips(pick_a_quiz* w)
    {
        for (auto* d : w->findChildren<tip_of_day::TipDialog*>())
            delete d;
    }

    // Answers the next message boxes with OK.
    void ok(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            env.boxes().answers.push_back(dialogs::Answer::OK);
    }

    // The main window active, as a student's click makes it.
    static void activate(pick_a_quiz* w)
    {
        close_tips(w);
        QWidget* main_window = w->window();
        main_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_window));
    }

    void expect_box(const QString& text, const QString& title = QStringLiteral("Tavix Practice Tests"))
    {
        QVERIFY(!env.boxes().journal.empty());
        const auto& e = env.boxes().journal.back();
        QCOMPARE(e.text, text);
        QCOMPARE(e.title, title);
    }

private Q_SLOTS:
    void initTestCase()
    {
        register_program_forms();
        forms::register_form(forms::name_of<Security>(), [] { return new SecurityStandIn(); });
    }
    void init()
    {
        env.init();
        clear_settings();
    }
    void cleanup() { env.cleanup(); }

    void first_run_defaults()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w && w->form_visible());
        QVERIFY(!forms::get<Welcome>()->form_visible());
        auto& s = state();
        QCOMPARE(w->caption(), QStringLiteral("Start the QUIZ"));
        QCOMPARE(s.record_count, qint16(190)); // the bank's own count again
        QCOMPARE(s.total_questions, qint16(190));
        QVERIFY(w->which_quiz_1->isChecked());
        QCOMPARE(w->howmanyq->text(), QStringLiteral("47"));
        QCOMPARE(w->count_maximum(), 47);
        QCOMPARE(w->Label6->text(), QStringLiteral("Total Questions:"));
        QCOMPARE(w->howmany->text(), QStringLiteral("190"));
        QCOMPARE(w->txtstudentname->text(), QStringLiteral("STUDENT"));
        QCOMPARE(w->Command1->text(), QStringLiteral("&Start Quiz -A-"));
        for (QCheckBox* box : {w->answer_when_wrong, w->random_answers, w->scoregraph, w->backb, w->showhowmanyanswers,
                 w->chkCatNames, w->chkRadio})
            QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
        for (QCheckBox* box : {w->answer_when_right, w->random_questions, w->timeron, w->chkEmbed, w->askwrong})
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        QCOMPARE(w->timeamount->text(), QStringLiteral("30"));
        QVERIFY(w->timeamount->isHidden() && w->VScroll1->isHidden() && w->timeamountlabel->isHidden());
        QVERIFY(!w->chkEmbed->isHidden()); // no stored options: the box stays
        QVERIFY(w->frmCCNASelect->isHidden() && w->cmdbackccna->isHidden());
        QCOMPARE(s.use_radio_buttons, qint16(-1));
        QCOMPARE(s.answer_position, QStringLiteral("top"));
        QCOMPARE(w->Frame1->title(), QStringLiteral("50+ Questions per Quiz"));
        QVERIFY(!w->Tavix_P_A_Q->pixmap().isNull());
        // The activation puts every category into "Categories to Ask:".
        QCOMPARE(w->lst_cats_to_ask->count(), 17);
        QCOMPARE(w->lst_cats_to_ask->item(3)->text(), s.category_names[4]);
        QCOMPARE(w->lst_cats_not_to_ask->count(), 0);
        // The tip of the day, from the tip file of the media folder.
        auto* tip = w->findChild<tip_of_day::TipDialog*>();
        QVERIFY(tip && tip->isVisible());
        QVERIFY(!tip->tip_text->text().isEmpty());
        // Every control has its name and an accessible name.
        for (QWidget* control : std::initializer_list<QWidget*> {
                 w->howmanyq, w->txtstudentname, w->timeamount, w->lst_cats_to_ask, w->cmd_remove_cat})
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QCOMPARE(w->VScroll2->up_button()->accessibleName(), QStringLiteral("More questions"));
        QVERIFY(env.boxes().journal.empty());
    }

    // Start to a running test: the test window shown, asked for its first
    // question, and the selection screen out of the way.
    void start_quiz_a()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        w->txtstudentname->setText(QStringLiteral("Ann Lee"));
        QCOMPARE(state().student_name, QStringLiteral("Ann Lee")); // as typed until the start
        MenuPaints paints;
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(paints.count, 1); // the window is drawn once as it opens
        auto& s = state();
        QVERIFY(forms::is_loaded<quest>() && forms::find<quest>()->form_visible());
        QVERIFY(first_question_shown());
        QVERIFY(!w->form_visible());
        QVERIFY(w->frame()->updatesEnabled()); // paints again when shown again
        QCOMPARE(s.student_name, QStringLiteral("ANN LEE"));
        QCOMPARE(stored("studentname"), QStringLiteral("ANN LEE"));
        QCOMPARE(s.quiz_mode, QStringLiteral("ALL"));
        QCOMPARE(s.quiz_choice, qint16(1));
        QCOMPARE(s.questions_to_ask, qint16(47));
        QCOMPARE(asked_records().mid(0, 3), (QList<int> {1, 5, 9}));
        QCOMPARE(s.time_limit_minutes, qint16(30));
        QCOMPARE(s.timed_test, qint16(0));
        QCOMPARE(s.show_when_wrong, qint16(1));
        QCOMPARE(s.shuffle_answers, qint16(1));
        QCOMPARE(s.category_quiz, qint16(0));
        QCOMPARE(s.wrong_count, qint16(0));
        // Back to the start screen, as "Quit to Menu" does.
        forms::show<Welcome>();
        QVERIFY(forms::get<Welcome>()->form_visible());
    }

    void count_validation_data()
    {
        QTest::addColumn<int>("quiz");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("restored");
        QTest::newRow("Quiz C, 48") << 3 << QStringLiteral("48")
                                    << QStringLiteral("Please Enter a Number between 1 and 47") << QStringLiteral("47");
        QTest::newRow("all, 0") << 5 << QStringLiteral("0") << QStringLiteral("Please Enter a Number between 1 and 190")
                                << QStringLiteral("190");
        QTest::newRow("Quiz A, text") << 1 << QStringLiteral("many")
                                      << QStringLiteral("Please Enter a Number between 1 and 47")
                                      << QStringLiteral("47");
    }
    // A refused count stops the click that took the focus from the box.
    void count_validation()
    {
        QFETCH(int, quiz);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, restored);
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        w->which_quiz(quiz)->setChecked(true);
        QCOMPARE(w->howmanyq->text(), quiz == 5 ? QStringLiteral("190") : QStringLiteral("47"));
        activate(w);
        ok(3);
        w->howmanyq->setFocus();
        w->howmanyq->setText(typed);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        expect_box(message);
        QCOMPARE(w->howmanyq->text(), restored);
        QCOMPARE(w->window()->focusWidget(), w->howmanyq);
        QVERIFY(!forms::is_loaded<quest>());
        QCOMPARE(state().question_position, qint16(0)); // no question asked for
        // The start button's access key and the Tab key are stopped the same way.
        w->howmanyq->setText(typed);
        QShortcutEvent access_key(QKeySequence(QStringLiteral("Alt+S")), 0);
        QCoreApplication::sendEvent(w->Command1, &access_key);
        // An accepted access key holds the button down until its delayed
        // click; a refused one never starts the click.
        QVERIFY(!w->Command1->isDown());
        w->howmanyq->setText(typed);
        QTest::keyClick(w->howmanyq, Qt::Key_Tab);
        QCOMPARE(env.boxes().journal.size(), std::size_t(3));
        QCOMPARE(w->window()->focusWidget(), w->howmanyq);
        QVERIFY(!forms::is_loaded<quest>());
        // A good count lets the click through.
        w->howmanyq->setText(QStringLiteral("10"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(first_question_shown());
        QCOMPARE(state().questions_to_ask, qint16(10));
    }

    void count_spinner()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        QCOMPARE(w->howmanyq->text(), QStringLiteral("47"));
        QTest::mouseClick(w->VScroll2->up_button(), Qt::LeftButton);
        QCOMPARE(w->howmanyq->text(), QStringLiteral("47"));
        QTest::mouseClick(w->VScroll2->down_button(), Qt::LeftButton);
        QCOMPARE(w->howmanyq->text(), QStringLiteral("46"));
        QTest::mouseClick(w->VScroll2->up_button(), Qt::LeftButton);
        QCOMPARE(w->howmanyq->text(), QStringLiteral("47"));
        w->howmanyq->setText(QStringLiteral("1"));
        QTest::keyClick(w->howmanyq, Qt::Key_Down);
        QCOMPARE(w->howmanyq->text(), QStringLiteral("1"));
        w->which_quiz_6->setChecked(true);
        QCOMPARE(w->Command1->text(), QStringLiteral("Final Exam"));
        QCOMPARE(w->howmanyq->text(), QStringLiteral("190"));
        QTest::keyClick(w->howmanyq, Qt::Key_Up);
        QCOMPARE(w->howmanyq->text(), QStringLiteral("190"));
        w->which_quiz_2->setChecked(true);
        QCOMPARE(w->Command1->text(), QStringLiteral("Start Quiz -B-"));
        QCOMPARE(w->howmanyq->text(), QStringLiteral("47"));
    }

    void minutes_spinner()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        QTest::mouseClick(w->timeron, Qt::LeftButton);
        QVERIFY(!w->timeamount->isHidden() && !w->VScroll1->isHidden() && !w->timeamountlabel->isHidden());
        QTest::mouseClick(w->VScroll1->up_button(), Qt::LeftButton);
        QCOMPARE(w->timeamount->text(), QStringLiteral("31"));
        w->timeamount->setText(QStringLiteral("200"));
        QTest::mouseClick(w->VScroll1->up_button(), Qt::LeftButton);
        QCOMPARE(w->timeamount->text(), QStringLiteral("200"));
        w->timeamount->setText(QStringLiteral("1"));
        QTest::mouseClick(w->VScroll1->down_button(), Qt::LeftButton);
        QCOMPARE(w->timeamount->text(), QStringLiteral("1"));
        QTest::mouseClick(w->timeron, Qt::LeftButton);
        QVERIFY(w->timeamount->isHidden());
    }

    void presets_data()
    {
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<bool>("from_menu");
        QTest::newRow("learning, button") << false << false;
        QTest::newRow("learning, menu") << false << true;
        QTest::newRow("simulator, button") << true << false;
        QTest::newRow("simulator, menu") << true << true;
    }
    void presets()
    {
        QFETCH(bool, simulator);
        QFETCH(bool, from_menu);
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        ok();
        w->scoregraph->setChecked(!simulator);
        if (simulator) {
            if (from_menu)
                w->mnu_simulatormode->trigger();
            else
                QTest::mouseClick(w->Command2, Qt::LeftButton);
            expect_box(QStringLiteral("User Settings have been changed to simulate the actual exam."));
        } else {
            if (from_menu)
                w->mnu_learningmode->trigger();
            else
                QTest::mouseClick(w->restore_defaults, Qt::LeftButton);
            expect_box(QStringLiteral("User Settings have been changed to enhance learning."),
                QStringLiteral("User Settings"));
        }
        QCOMPARE(w->timeamount->text(), simulator ? QStringLiteral("60") : QStringLiteral("30"));
        QCOMPARE(w->timeron->isChecked(), simulator);
        QCOMPARE(w->timeamount->isHidden(), !simulator);
        QCOMPARE(w->answer_when_wrong->isChecked(), !simulator);
        QVERIFY(w->random_questions->isChecked() && w->random_answers->isChecked());
        QCOMPARE(w->scoregraph->isChecked(), !simulator);
        QCOMPARE(w->backb->isChecked(), !simulator);
        QVERIFY(stored("savesettings").isEmpty()); // a preset saves nothing
    }

    // Save Settings from each of its four places, then a restart restores them.
    void save_and_restore_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("General tab") << QStringLiteral("savesettings");
        QTest::newRow("Advanced Options tab") << QStringLiteral("cmdSaveSet");
        QTest::newRow("File menu") << QStringLiteral("mnu_savesettings");
        QTest::newRow("menu bar") << QStringLiteral("cmd_save_settings");
    }
    void save_and_restore()
    {
        QFETCH(QString, place);
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        ok(2);
        w->simulator_mode();
        w->chkRadio->setChecked(false);
        w->chkCatNames->setChecked(false);
        if (auto* b = w->findChild<QPushButton*>(place))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            w->findChild<QAction*>(place)->trigger();
        expect_box(QStringLiteral("User Settings have been saved."));
        QCOMPARE(stored("timedtest"), QStringLiteral(" 1"));
        QCOMPARE(stored("timedminutes"), QStringLiteral(" 60"));
        QCOMPARE(stored("radio"), QStringLiteral(" 0"));
        QCOMPARE(stored("showcatnames"), QStringLiteral("0"));
        QCOMPARE(stored("EmbedWM"), QStringLiteral("0"));

        w = reload(w);
        QVERIFY(w);
        QVERIFY(w->timeron->isChecked());
        QCOMPARE(w->timeamount->text(), QStringLiteral("60"));
        QVERIFY(!w->timeamount->isHidden());
        QVERIFY(!w->answer_when_wrong->isChecked() && !w->scoregraph->isChecked() && !w->backb->isChecked());
        QVERIFY(w->random_questions->isChecked());
        QVERIFY(!w->chkRadio->isChecked() && !w->chkCatNames->isChecked());
        QCOMPARE(state().use_radio_buttons, qint16(0));
        QVERIFY(w->chkEmbed->isHidden()); // saved options, and no tutor media in this bank
    }

    void save_failure_is_reported()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        // A folder where the settings file should be: nothing can be written.
        const QString file = settings_store::file_of(QStringLiteral("tavixtest"));
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        ok();
        QTest::mouseClick(w->savesettings, Qt::LeftButton);
        QDir(file).removeRecursively();
        expect_box(QStringLiteral("User Settings could not be saved.  Your settings will apply to this session only."));
    }

    void category_movers()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        w->SSTab1->setCurrentIndex(2);
        // "<" with nothing selected moves nothing.
        QTest::mouseClick(w->cmd_add_cat, Qt::LeftButton);
        QCOMPARE(w->lst_cats_to_ask->count(), 17);
        QCOMPARE(w->window()->focusWidget(), w->lst_cats_not_to_ask);
        // Three adjacent items to the end of "Categories NOT to Ask:", in order.
        for (int i : {2, 3, 4})
            w->lst_cats_to_ask->item(i)->setSelected(true);
        const QStringList moved = {w->lst_cats_to_ask->item(2)->text(), w->lst_cats_to_ask->item(3)->text(),
            w->lst_cats_to_ask->item(4)->text()};
        QTest::mouseClick(w->cmd_remove_cat, Qt::LeftButton);
        QCOMPARE(category_lists::items_of(w->lst_cats_not_to_ask), moved);
        QCOMPARE(w->lst_cats_to_ask->count(), 14);
        // A double-click moves the item back.
        w->lst_cats_not_to_ask->item(0)->setSelected(true);
        Q_EMIT w->lst_cats_not_to_ask->itemDoubleClicked(w->lst_cats_not_to_ask->item(0));
        QCOMPARE(w->lst_cats_to_ask->count(), 15);
        QCOMPARE(w->lst_cats_to_ask->item(14)->text(), moved[0]);
        QTest::mouseClick(w->cmd_add_all_cat, Qt::LeftButton);
        QCOMPARE(w->lst_cats_to_ask->count(), 17);
        // The longest item with one blank after it sets the scroll range.
        const QString longest = category_lists::longest_item(category_lists::items_of(w->lst_cats_to_ask));
        QCOMPARE(longest, QStringLiteral("Powerscript/DataWindows"));
        QCOMPARE(w->lst_cats_to_ask->property("horizontal_extent").toInt(),
            QFontMetrics(w->font()).horizontalAdvance(longest + QLatin1Char(' ')));
        // ">>" and the category start: no category, no test.
        QTest::mouseClick(w->cmd_remove_all_cat, Qt::LeftButton);
        QCOMPARE(w->lst_cats_not_to_ask->count(), 17);
        ok();
        QTest::mouseClick(w->cmd_start_cat_quiz, Qt::LeftButton);
        expect_box(QStringLiteral("You must select at least one category"));
        QVERIFY(w->which_quiz_5->isChecked());
        QVERIFY(!w->askwrong->isChecked());
        QVERIFY(!forms::is_loaded<quest>());
    }

    void category_test_on_one_category()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        w->askwrong->setChecked(true);
        QTest::mouseClick(w->cmd_remove_all_cat, Qt::LeftButton);
        const QList<QListWidgetItem*> found
            = w->lst_cats_not_to_ask->findItems(QStringLiteral("DataWindow"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        found.first()->setSelected(true);
        QTest::mouseClick(w->cmd_add_cat, Qt::LeftButton);
        QCOMPARE(category_lists::items_of(w->lst_cats_to_ask), QStringList {QStringLiteral("DataWindow")});
        QTest::mouseClick(w->cmd_start_cat_quiz, Qt::LeftButton);
        auto& s = state();
        QVERIFY(first_question_shown());
        QCOMPARE(s.quiz_mode, QStringLiteral("CATEGORIES"));
        QCOMPARE(s.category_quiz, qint16(-1));
        QCOMPARE(s.category_selected[4], qint16(-1));
        QCOMPARE(s.category_selected[5], qint16(0));
        QList<int> expected;
        for (int r = 1; r <= 190; ++r) {
            if (s.questions[at(r)].category == 4)
                expected << r;
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(asked_records(), expected);
        QVERIFY(!w->form_visible());
    }

    // "Only ask questions answered incorrectly last time." asks exactly the
    // records the results file lists as wrong among the quiz's questions.
    void wrong_answers_of_last_time()
    {
        TestEnv::write_file(QStringLiteral("70318.STUDENT.results"), results_file({5, 21, 185, 6, 189}));
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        w->random_questions->setChecked(true);
        w->askwrong->setChecked(true);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        auto& s = state();
        QCOMPARE(s.quiz_mode, QStringLiteral("SAVED_WRONG"));
        QCOMPARE(asked_records(), (QList<int> {5, 21, 185}));
        // Marked as asked, and nothing else.
        QList<int> marked;
        for (int r = 1; r <= 2000; ++r) {
            if (s.question_results[at(r)] == QLatin1String("1"))
                marked << r;
        }
        QCOMPARE(marked, (QList<int> {5, 6, 21, 185, 189})); // the other quiz's wrong answers stay
    }

    void retake_without_wrong_answers()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        auto& s = state();
        s.retake_quiz = 2;
        s.quiz_choice = 2;
        s.wrong_count = 0;
        ok();
        w = reload(w, false);
        QVERIFY(w);
        expect_box(QStringLiteral("You did not get any wrong."));
        QVERIFY(!forms::is_loaded<quest>());
        QVERIFY(w->form_visible());
        QCOMPARE(s.retake_quiz, qint16(0));
        QCOMPARE(s.retake_run, kNoRetake); // the next start is an ordinary test
    }

    void retake_of_wrong_answers()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        auto& s = state();
        s.retake_quiz = 3;
        s.quiz_choice = 3;
        s.wrong_list[1] = 7;
        s.wrong_list[2] = 8;
        s.wrong_list[3] = 11;
        s.wrong_count = 3;
        close_tips(w);
        w = reload(w, false);
        QVERIFY(w);
        QVERIFY(first_question_shown());
        QCOMPARE(s.retake_run, kRetakeRuns);
        QCOMPARE(s.retake_quiz, qint16(0));
        QCOMPARE(s.quiz_mode, QStringLiteral("IMMEDIATE_WRONG"));
        QCOMPARE(asked_records(), (QList<int> {7, 11}));
        QVERIFY(w->which_quiz_3->isChecked() && w->askwrong->isChecked());
        QVERIFY(!w->form_visible());
        QVERIFY(w->findChild<tip_of_day::TipDialog*>()); // the tip is still offered
    }

    void option_lock_at_start()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        w->random_questions->setChecked(true);
        state().test_number = QStringLiteral("70258");
        w->start_the_quiz_from_command1();
        QVERIFY(!w->random_questions->isChecked() && !w->random_questions->isEnabled());
        QCOMPARE(state().random_order_flag, qint16(0));
    }

    void upgrade_check_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("newer") << 200 << QByteArray("5.7\r\n")
                               << QStringLiteral("There is a update available.  Click OK to download");
        QTest::newRow("equal") << 200 << QByteArray("5.67")
                               << QStringLiteral("You have the latest version.  Thank you for using Tavix Software.");
        QTest::newRow("equal, line break at the end")
            << 200 << QByteArray("5.67\r\n")
            << QStringLiteral("You have the latest version.  Thank you for using Tavix Software.");
        QTest::newRow("older") << 200 << QByteArray("3.5")
                               << QStringLiteral("You have the latest version.  Thank you for using Tavix Software.");
        QTest::newRow("missing")
            << 404 << QByteArray("5.9")
            << QStringLiteral("You will need to have an active connection to the Internet to check for updates.");
    }
    void upgrade_check()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        VersionServer server;
        QVERIFY(server.listen());
        server.status = status;
        server.body = body;
        QVERIFY(settings_store::save(
            QStringLiteral("tavix"), QStringLiteral("web"), QStringLiteral("host"), server.base()));
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        const bool newer = message.startsWith(QLatin1String("There is"));
        ok();
        w->mnu_check_for_upgrade123->trigger();
        QCOMPARE(server.last_request, QByteArray("GET /Version.txt HTTP/1.1"));
        expect_box(message, newer ? QStringLiteral("Update Available") : QStringLiteral("Tavix Practice Tests"));
        QCOMPARE(env.boxes().journal.back().buttons, newer ? dialogs::Buttons::OKCancel : dialogs::Buttons::OK);
        if (newer) {
            QCOMPARE(env.shell_log().size(), std::size_t(1));
            QCOMPARE(env.shell_log().front().target, server.base() + QStringLiteral("/eula.htm"));
            QCOMPARE(env.shell_log().front().show_mode, 1);
        } else {
            QVERIFY(env.shell_log().empty());
        }
        QCOMPARE(TestEnv::read_file(env.program_folder() + QStringLiteral("Version.txt")),
            status == 200 ? QByteArray("\"" + body + "\"\r\n") : QByteArray("\"\"\r\n"));
    }

    void upgrade_check_cancel_and_no_server()
    {
        VersionServer server;
        QVERIFY(server.listen());
        server.body = "6.0";
        settings_store::save(QStringLiteral("tavix"), QStringLiteral("web"), QStringLiteral("host"), server.base());
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        env.boxes().answers.push_back(dialogs::Answer::Cancel);
        w->mnu_check_for_upgrade123_Click();
        QVERIFY(env.shell_log().empty());
        // Nobody listening at the address.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QString closed = QStringLiteral("http://127.0.0.1:") + QString::number(probe.serverPort());
        probe.close();
        settings_store::save(QStringLiteral("tavix"), QStringLiteral("web"), QStringLiteral("host"), closed);
        ok();
        w->mnu_check_for_upgrade123_Click();
        expect_box(QStringLiteral("You will need to have an active connection to the Internet to check for updates."));
    }

    void tip_from_the_help_menu()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        close_tips(w);
        // Start-up tips turned off: the load shows none, the menu still does.
        settings_store::save(QStringLiteral("tip_of_day"), QStringLiteral("test_pick_a_quiz"),
            QStringLiteral("show_at_startup"), QStringLiteral("0"));
        w = reload(w);
        QVERIFY(!w->findChild<tip_of_day::TipDialog*>());
        w->mnuShowTip->trigger();
        auto* tip = w->findChild<tip_of_day::TipDialog*>();
        QVERIFY(tip && tip->isVisible());
        QVERIFY(!tip->show_at_startup->isChecked());
    }

    void flash_cards()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        QPointer<pick_a_quiz> watch(w);
        ok();
        QTest::mouseClick(w->cmd_flashcards, Qt::LeftButton);
        expect_box(QStringLiteral("Flash Cards are an additional study tool included free with Tavix Tests.  Flash "
                                  "Cards show you ONLY the question (no possible answers, exhibits, or diagrams).  "
                                  "NOTE:  Some questions may not make sense in this mode, which may require the use "
                                  "of regular testing mode."),
            QStringLiteral("Tavix Flash Cards"));
        QVERIFY(forms::is_loaded<Security>());
        QVERIFY(forms::find<Security>()->isVisible());
        QVERIFY(!forms::is_loaded<pick_a_quiz>());
        QVERIFY(!forms::is_loaded<Welcome>());
        QVERIFY(!env.program_ended());
    }

    // The history commands name the files by the cleaned user name.
    void reset_user_history()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        for (const char* name : {"70318.O BRIEN.results", "70318.O BRIEN.categ.results", "history.70318.O BRIEN.htm",
                 "70318.o'brien.results"})
            TestEnv::write_file(QString::fromLatin1(name), "x");
        w->txtstudentname->setText(QStringLiteral("o'brien"));
        env.boxes().answers.push_back(dialogs::Answer::No);
        ok();
        QTest::mouseClick(w->cmd_reset_user_history, Qt::LeftButton);
        expect_box(QStringLiteral("History NOT cleared."));
        QVERIFY(QFile::exists(QStringLiteral("70318.O BRIEN.results")));
        env.boxes().answers.push_back(dialogs::Answer::Yes);
        ok();
        w->mnu_resetuserhistory->trigger();
        QCOMPARE(env.boxes().journal[2].text,
            QStringLiteral("Are you sure you want to clear all history for user o'brien?"));
        QCOMPARE(env.boxes().journal[2].title, QStringLiteral("Clear History?"));
        expect_box(QStringLiteral("o'brien history has been cleared."));
        for (const char* name : {"70318.O BRIEN.results", "70318.O BRIEN.categ.results", "history.70318.O BRIEN.htm"})
            QVERIFY2(!QFile::exists(QString::fromLatin1(name)), name);
        QVERIFY(QFile::exists(QStringLiteral("70318.o'brien.results"))); // never a file of the raw text
    }

    void view_history()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        ok();
        w->mnu_viewtestscorehistory->trigger();
        expect_box(QStringLiteral("No history found for user STUDENT.  Please take a quiz first and try again."));
        TestEnv::write_file(QStringLiteral("history.70318.ANN.htm"), "<html></html>");
        w->txtstudentname->setText(QStringLiteral("ann "));
        w->mnu_viewtestscorehistory->trigger();
        QCOMPARE(env.shell_log().size(), std::size_t(1));
        QCOMPARE(env.shell_log().front().target, QStringLiteral("history.70318.ANN.htm"));
        QCOMPARE(env.shell_log().front().show_mode, 3);
    }

    void closing_from_the_frame()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        env.boxes().answers.push_back(dialogs::Answer::No);
        QVERIFY(!w->unload_form(unload_from_frame));
        expect_box(QStringLiteral("Are you sure you want to exit?"));
        QVERIFY(forms::is_loaded<pick_a_quiz>() && !env.program_ended());
        env.boxes().answers.push_back(dialogs::Answer::Yes);
        QVERIFY(w->unload_form(unload_from_frame));
        QCOMPARE(state().end_on_unload, qint16(-1));
        QVERIFY(!forms::is_loaded<Welcome>());
        QVERIFY(env.program_ended());
    }

    void exit_program_menu()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        env.boxes().answers.push_back(dialogs::Answer::No);
        w->menu_exit->trigger();
        expect_box(QStringLiteral("Are you sure you want to exit the program?"), QStringLiteral("Exit Program?"));
        QVERIFY(!env.program_ended());
        env.boxes().answers.push_back(dialogs::Answer::Yes);
        w->menu_exit->trigger();
        QVERIFY(env.program_ended());
    }

    void about_box_and_back()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        w->lst_cats_to_ask->item(0)->setSelected(true);
        w->remove_the_cats();
        QCOMPARE(w->lst_cats_to_ask->count(), 16);
        QTimer::singleShot(0, [] {
            QVERIFY(forms::is_loaded<About1>());
            QCOMPARE(state().return_form, QStringLiteral("pick_a_quiz"));
            QVERIFY(!forms::get<pick_a_quiz>()->form_visible());
            forms::unload<About1>();
            forms::show<pick_a_quiz>(); // as the about box's Close does
        });
        w->menu_about->trigger();
        QVERIFY(state().return_form.isEmpty());
        QVERIFY(w->form_visible());
        QCOMPARE(w->lst_cats_to_ask->count(), 17); // the activation put every category back
    }

    void about_box_closed_from_its_frame_returns_here()
    {
        pick_a_quiz* w = open_from_start_screen();
        QVERIFY(w);
        QTimer::singleShot(0, [] {
            if (Form* about = forms::find<About1>())
                about->unload_form(unload_from_frame);
        });
        w->menu_about->trigger();
        QVERIFY(!forms::is_loaded<About1>());
        QVERIFY(w->form_visible());
    }

    // ---- the category lists and the tip of the day

    void moving_items()
    {
        QListWidget from;
        QListWidget to;
        from.setSelectionMode(QAbstractItemView::ExtendedSelection);
        from.addItems(
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
        to.addItem(QStringLiteral("z"));
        for (int i : {1, 2, 3})
            from.item(i)->setSelected(true);
        category_lists::move_items(&from, &to, true);
        QCOMPARE(category_lists::items_of(&from), (QStringList {QStringLiteral("a"), QStringLiteral("e")}));
        QCOMPARE(category_lists::items_of(&to),
            (QStringList {QStringLiteral("z"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
        category_lists::move_items(&from, &to, true); // nothing selected: nothing moves
        QCOMPARE(from.count(), 2);
        category_lists::move_items(&to, &from, false);
        QCOMPARE(to.count(), 0);
        QCOMPARE(from.count(), 6);
    }

    void longest_item()
    {
        QCOMPARE(category_lists::longest_item({}), QString());
        QCOMPARE(category_lists::longest_item({QStringLiteral("ab"), QStringLiteral("xyz"), QStringLiteral("cde")}),
            QStringLiteral("xyz"));
    }

    void tip_dialog()
    {
        QVERIFY(!tip_of_day::create(QStringLiteral("Other.Class")));
        TestEnv::write_file(QStringLiteral("tips.txt"), "; note\nFirst tip.\n\nSecond tip.\nThird tip.\n");
        QWidget owner;
        const auto component = tip_of_day::create(QStringLiteral("Tip_Proj.TipClass"));
        QVERIFY(component);
        QVERIFY(component->show_tip(QStringLiteral("prog"), QStringLiteral("tips.txt"), true, &owner));
        auto* dialog = owner.findChild<tip_of_day::TipDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tip of the Day"));
        QCOMPARE(dialog->tip_text->text(), QStringLiteral("First tip."));
        QTest::mouseClick(dialog->next_tip, Qt::LeftButton);
        QCOMPARE(dialog->tip_text->text(), QStringLiteral("Second tip."));
        QVERIFY(dialog->show_at_startup->isChecked());
        dialog->show_at_startup->setChecked(false);
        QTest::mouseClick(dialog->close_button, Qt::LeftButton);
        QTRY_VERIFY(!owner.findChild<tip_of_day::TipDialog*>());
        // Start-up tips are off now; the menu still shows the next one.
        QVERIFY(!component->show_tip(QStringLiteral("prog"), QStringLiteral("tips.txt"), true, &owner));
        QVERIFY(component->show_tip(QStringLiteral("prog"), QStringLiteral("tips.txt"), false, &owner));
        dialog = owner.findChild<tip_of_day::TipDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->tip_text->text(), QStringLiteral("Third tip."));
        QVERIFY(!dialog->show_at_startup->isChecked());
        // Asking again while it is open shows the next tip in the same dialog.
        QVERIFY(component->show_tip(QStringLiteral("prog"), QStringLiteral("tips.txt"), false, &owner));
        QCOMPARE(owner.findChildren<tip_of_day::TipDialog*>().size(), 1);
        QCOMPARE(dialog->tip_text->text(), QStringLiteral("First tip."));
    }
};

int main(int argc, char* argv[])
{
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    TestPickAQuiz test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_pick_a_quiz.moc"
