// The explanation window driven with real pages: opened by the grading and
// waited for, its page, exhibit links, web link, feedback mail, printing and
// the rules for closing it; and the explanation asked for after the test.

#include "platform/dialogs.h"
#include "platform/program_run.h"
#include "platform/settings_store.h"
#include "platform/test_seam.h"
#include "platform/web_browser.h"
#include "results/finalscore.h"
#include "selection/pick_a_quiz.h"
#include "shell/mdi_main.h"
#include "state/program_state.h"
#include "support/test_env.h"
#include "testwindow/diagram.h"
#include "testwindow/exhibit.h"
#include "testwindow/explanation_page.h"
#include "testwindow/explanation_window.h"
#include "testwindow/quest.h"
#include "testwindow/question_page.h"
#include "testwindow/show_answer.h"
#include "testwindow/theanswer.h"
#include "testwindow_fixture.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using fixture::at;
using fixture::record;

namespace {
const QString kAddress = QStringLiteral("https://infocenter.sybase.com/help/index.jsp");
} // namespace

class TestTheAnswer : public QObject {
    Q_OBJECT
    TestEnv env;

    quest* start(const QList<int>& records, const std::function<void()>& options = {})
    {
        return fixture::start_test(env, records, options);
    }

    // Runs the action once the explanation window shows a written page; the
    // test window's Next is waiting for it meanwhile.
    void when_explained(const std::function<void(theanswer*)>& action)
    {
        auto* poll = new QTimer(this);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, this, [this, poll, action] {
            auto* w = forms::get<theanswer>();
            if (!w || !w->form_visible() || w->text1->busy() || w->text1->document_text().isEmpty())
                return;
            poll->stop();
            poll->deleteLater();
            // The page can turn idle inside the window's own wait for it; act
            // only after that wait has returned and the window has finished
            // (exhibit links bound, web link set), as a user's click would.
            QTimer::singleShot(30, this, [action] {
                if (auto* shown = forms::get<theanswer>())
                    action(shown);
            });
        });
        poll->start();
    }

private Q_SLOTS:
    void initTestCase()
    {
        forms::register_type<MDI_MAIN>();
        forms::register_type<quest>();
        forms::register_type<theanswer>();
        forms::register_type<Diagram>();
        forms::register_type<Exhibit>();
    }

    void init()
    {
        env.init();
        fixture::register_stand_in(forms::name_of<pick_a_quiz>());
        fixture::register_stand_in(forms::name_of<finalscore>());
        test_seam::set_pdf_output(QString());
    }

    void cleanup()
    {
        test_seam::set_pdf_output(QString());
        env.cleanup();
    }

    void wrong_answer_opens_the_explanation_and_next_waits()
    {
        quest* q = start({1, 2}, [] { state().show_when_wrong = 1; });
        QVERIFY(q);
        auto& s = state();
        // Seen while Next waits; the window is closed whatever was seen.
        QString caption, text, link_opened, mail_opened;
        bool next_enabled = true, web_link_shown = false;
        qint16 position = 0, grade = 0;
        when_explained([&](theanswer* w) {
            caption = w->caption();
            text = w->text1->document_text();
            next_enabled = q->cmd_buttons[0]->isEnabled();
            position = s.question_position;
            grade = s.grade_flag;
            web_link_shown = w->webcmd->isVisible();
            w->webcmd->click();
            link_opened = env.shell_log().empty() ? QString() : env.shell_log().back().target;
            w->Command1->click(); // feedback by the mail program
            mail_opened = env.shell_log().empty() ? QString() : env.shell_log().back().target;
            w->Closeb->click();
        });
        q->cmd_buttons[0]->click();
        QCOMPARE(caption, QStringLiteral("The Answer"));
        QVERIFY(!next_enabled); // opened by Next: Next waits
        QCOMPARE(position, qint16(1)); // the next question was not shown meanwhile
        QCOMPARE(grade, qint16(99));
        s.current_question = s.questions[1];
        const QString page = build_explanation_page(s.questions[1], Verdict::Wrong, QString());
        QCOMPARE(text, s.page_head + complete_explanation_page(page) + QStringLiteral("</body></html>"));
        QVERIFY(text.contains(QStringLiteral("Incorrect.  Your answer was: <br>The correct answer(s): ")));
        QVERIFY(web_link_shown);
        QCOMPARE(s.web_link_url, kAddress);
        QCOMPARE(link_opened, kAddress);
        QVERIFY(mail_opened.startsWith(QStringLiteral("mailto:")));
        QCOMPARE(s.question_position, qint16(2));
        QVERIFY(q->cmd_buttons[0]->isEnabled());
        QVERIFY(!forms::get<theanswer>()->form_visible());
    }

    void next_closes_the_explanation_first()
    {
        quest* q = start({1, 2, 4}, [] { state().show_when_wrong = 1; });
        QVERIFY(q);
        auto& s = state();
        bool closed_by_next = false;
        when_explained([&](theanswer* w) {
            // A Next click while the explanation shows (Next enabled again by
            // the user's Back, for instance) only closes it.
            q->cmd_buttons[0]->setEnabled(true);
            q->cmd_buttons[0]->click();
            closed_by_next = !w->form_visible() && q->cmd_buttons[0]->isEnabled() && s.question_position == 1;
        });
        q->cmd_buttons[0]->click();
        QVERIFY(closed_by_next);
        QCOMPARE(s.question_position, qint16(2));
        QCOMPARE(record(2).status, qint16(3)); // nothing else was graded
    }

    void closing_from_the_frame_enables_next()
    {
        quest* q = start({1, 2}, [] { state().show_when_wrong = 1; });
        QVERIFY(q);
        when_explained([&](theanswer* w) { w->frame()->close(); });
        q->cmd_buttons[0]->click();
        QVERIFY(!forms::is_loaded<theanswer>());
        QVERIFY(q->cmd_buttons[0]->isEnabled());
        QCOMPARE(state().question_position, qint16(2));
    }

    void closed_while_its_page_is_written()
    {
        // Closed as soon as it shows, before its page is in: it stays closed.
        quest* q = start({1, 2}, [] { state().show_when_wrong = 1; });
        QVERIFY(q);
        auto* poll = new QTimer(this);
        poll->setInterval(1);
        bool closed_early = false;
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto* w = forms::get<theanswer>();
            if (!w || !w->form_visible())
                return;
            poll->stop();
            closed_early = w->text1->document_text().isEmpty();
            w->Closeb->click();
        });
        poll->start();
        q->cmd_buttons[0]->click();
        delete poll;
        QVERIFY(closed_early);
        QVERIFY(!forms::get<theanswer>()->form_visible());
        QCOMPARE(state().question_position, qint16(2));
        QVERIFY(q->cmd_buttons[0]->isEnabled());
    }

    void right_answer_with_its_exhibit_link()
    {
        quest* q = start({23, 2}, [] {
            state().show_when_right = 1;
            state().answer_position = QStringLiteral("bottom");
        });
        QVERIFY(q);
        auto& s = state();
        int correct = 1;
        while (s.current_question.correct_flags[at(correct)] != 1)
            ++correct;
        test_seam::run_script(
            *q->WebBrowser1, QStringLiteral("document.forms['frm'].elements['radio1'][%1].click();").arg(correct - 1));
        QTRY_VERIFY(q->WebBrowser1->field_checked(QStringLiteral("frm"), QStringLiteral("radio1"), correct - 1)
                        .value_or(false));
        bool page_ok = false;
        when_explained([&](theanswer* w) {
            const QString text = w->text1->document_text();
            page_ok
                = text.contains(QStringLiteral("<br><br><br>Correct.<br>The answer(s):  ") + QChar(u'A' + correct - 1))
                && text.contains(QStringLiteral("id=\"Exhibit1\"onclick=myfunction()>Exhibit #  1 Click Here</a>"))
                && w->text1->has_element(QStringLiteral("Exhibit1"));
            test_seam::run_script(*w->text1, QStringLiteral("document.getElementById('Exhibit1').click();"));
            program_run::wait_until([&] { return !env.shell_log().empty(); }, 5000);
            w->ClickClose();
        });
        q->cmd_buttons[0]->click(); // returns once the explanation is closed
        QVERIFY(page_ok);
        QCOMPARE(env.shell_log().size(), std::size_t(1));
        QCOMPARE(env.shell_log().back().target, env.media_folder() + QStringLiteral("70318_Question23.txt"));
        QCOMPARE(s.question_position, qint16(2));
        QVERIFY(q->cmd_buttons[0]->isEnabled());
    }

    void printing_an_unanswered_question()
    {
        quest* q = start({1, 2});
        QVERIFY(q);
        auto& s = state();
        s.grade_flag = kGradeWrong; // left by an earlier question
        const QString pdf = env.work_folder() + QStringLiteral("question.pdf");
        test_seam::set_pdf_output(pdf);
        q->mnu_print_question->trigger();
        QVERIFY(QFile::exists(pdf));
        QVERIFY(TestEnv::read_file(pdf).startsWith("%PDF"));
        QVERIFY(!forms::is_loaded<theanswer>());
        QCOMPARE(s.print_mode, qint16(1));
        QVERIFY(q->cmd_buttons[0]->isEnabled());
        QCOMPARE(s.grade_flag, kGradeWrong);
        QVERIFY(env.boxes().journal.empty());

        // A failed print says so once.
        test_seam::set_pdf_output(QStringLiteral("/no/such/folder/question.pdf"));
        env.boxes().answers.push_back(dialogs::Answer::OK);
        q->mnu_print_question->trigger();
        QCOMPARE(env.boxes().journal.size(), std::size_t(1));
        QCOMPARE(env.boxes().journal[0].text, QStringLiteral("Printing Error - 15DEC02."));
        QCOMPARE(env.boxes().journal[0].title, QStringLiteral("Printing Error"));
    }

    void explanation_after_the_test()
    {
        // The score report asks for an explanation when the test window is gone.
        fixture::load_bank(env);
        fixture::set_up_test({1, 2});
        auto& s = state();
        s.page_font_size = 12;
        s.page_font_name = QStringLiteral("Times New Roman");
        record(1).status = 2;
        s.given_answers[1] = QStringLiteral(" <b>&");
        record(2).status = 3;
        s.grade_flag = kGradeWrong;
        s.current_slot = 1;
        show_answer();
        auto* w = forms::get<theanswer>();
        QVERIFY(w && w->form_visible());
        QVERIFY(w->text1->document_text().contains(QStringLiteral("Incorrect.  Your answer was:  &lt;b&gt;&amp;<br>")));
        s.current_slot = 2;
        show_answer(); // not answered: no verdict of the question before it
        QVERIFY(w->text1->document_text().contains(QStringLiteral("The correct answer(s): ")));
        QVERIFY(!w->text1->document_text().contains(QStringLiteral("Incorrect.")));
        QVERIFY(!w->text1->document_text().contains(QStringLiteral("Correct.")));
        // A page without an address hides the web link.
        record(2).reference = QStringLiteral("A citation only");
        show_answer();
        QVERIFY(!w->webcmd->isVisible());
    }

    void opens_centred_on_the_test_window()
    {
        quest* q = start({1, 2});
        QVERIFY(q);
        q->frame()->move(12, 9);
        state().current_slot = 1;
        show_answer();
        auto* w = forms::get<theanswer>();
        QVERIFY(w && w->form_visible());
        QCOMPARE(w->frame()->geometry().center(), q->frame()->geometry().center());
        // The mail and web link buttons stand apart, and every caption shows whole.
        QVERIFY(w->Command1->geometry().bottom() + 3 < w->webcmd->geometry().top());
        for (const QPushButton* b : {w->Command1, w->webcmd, w->Command2, w->Closeb}) {
            const int text = QFontMetrics(b->font()).horizontalAdvance(b->accessibleName());
            QVERIFY2(text < b->width() - 4, qPrintable(b->objectName()));
        }
    }

    void feedback_by_web_mail()
    {
        fixture::load_bank(env);
        fixture::set_up_test({5});
        auto& s = state();
        s.current_slot = 5;
        s.mail_type = QStringLiteral("web");
        s.test_title = QStringLiteral("Exam #1");
        show_answer();
        forms::get<theanswer>()->Command1->click();
        const QString target = env.shell_log().back().target;
        QVERIFY(target.startsWith(QStringLiteral("http://www.tavix.example/promo/email/tavixmail.asp?author=")));
        QVERIFY(target.endsWith(QStringLiteral("&email=&subj=70318 Exam _1 QuestionID=5  (v5.67) ")));
    }
};

int main(int argc, char* argv[])
{
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    TestTheAnswer test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_theanswer.moc"
