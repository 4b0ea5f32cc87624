// Speed of the question pages against a bare web view given the same HTML,
// question by question in turn: show_quest until the page has loaded, and Next
// with an answer ticked until the next page has loaded, over the 190
// questions of the bank; and the selection screen's Start button until the
// first question has loaded, against a warm bare view loading that page.
//
//   bench_pages [runs]     runs the measurement (3 runs unless given) and
//                          prints minimum, median and maximum of each run
//   bench_pages runs --start
//                          measures only Start to the first question
//   bench_pages --hold [question|explanation|exhibit]
//                          shows the test window at a check-box question, the
//                          explanation of a wrong answer, or record 23's exhibit,
//                          and stays open (for screenshots)

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/program_run.h"
#include "platform/test_seam.h"
#include "platform/web_browser.h"
#include "results/finalscore.h"
#include "selection/pick_a_quiz.h"
#include "shell/mdi_main.h"
#include "shell/startup.h"
#include "state/program_state.h"
#include "testwindow/diagram.h"
#include "testwindow/exhibit.h"
#include "testwindow/quest.h"
#include "testwindow/theanswer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebEngineView>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The windows around the test window are not measured.
class Quiet final : public Form {
public:
    explicit Quiet(const QString& name)
        : Form(name, FormKind::MdiChild)
    {
    }
};

void set_up(int questions)
{
    auto& s = state();
    s.command_line = QStringLiteral("70318");
    s.app_folder = files::program_folder();
    load_exam_bank();
    for (int i = 1; i <= kMaxRecord; ++i)
        s.questions[static_cast<std::size_t>(i)].qid = static_cast<qint16>(i);
    s.test_number = s.product_number;
    s.questions_to_ask = static_cast<qint16>(questions);
    s.quiz_choice = 5;
    s.quiz_step = 1;
    s.quiz_offset = 1;
    s.question_position = 0; // a run before this one ended at the last question
    for (int i = 0; i <= kMaxRecord; ++i) {
        s.question_order[static_cast<std::size_t>(i)] = static_cast<qint16>(i);
        s.question_results[static_cast<std::size_t>(i)] = QStringLiteral("0");
    }
    for (int i = 1; i <= questions; ++i)
        s.questions[static_cast<std::size_t>(i)].status = 3;
    s.student_name = QStringLiteral("BENCH");
    s.use_radio_buttons = -1;
    s.live_scoring = 1;
    s.show_back_button = 1;
    s.show_answer_count = 1;
    s.show_category_names = 1;
    // Next is timed to the next question: no explanation window in between.
    s.show_when_wrong = 0;
}

void open_main_window()
{
    Form* main_window = forms::load(QString::fromLatin1(MDI_MAIN::kFormName));
    main_window->show_form();
    main_window->showMaximized();
}

// Every window closed, as a fresh start of the program leaves them, and the main window open.
void close_all_windows()
{
    forms::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open_main_window();
}

struct Figures {
    double min = 0;
    double median = 0;
    double max = 0;
};

Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0)
        return {};
    return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2, values.back()};
}

double ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

QString row(const char* what, const Figures& f)
{
    return QStringLiteral("  %1 %2 %3 %4\n")
        .arg(QString::fromLatin1(what), -34)
        .arg(f.min, 8, 'f', 1)
        .arg(f.median, 8, 'f', 1)
        .arg(f.max, 8, 'f', 1);
}

QString ratio(double a, double b) { return QString::number(b > 0 ? a / b : 0.0, 'f', 2); }

QString load_average()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The floor: a bare view of the same size given the same HTML, until its load has finished.
class BareView {
public:
    explicit BareView(const QSize& size)
    {
        m_view.resize(size);
        m_view.show();
    }
    double load(const QString& html)
    {
        bool finished = false;
        auto connection = QObject::connect(&m_view, &QWebEngineView::loadFinished, [&](bool) { finished = true; });
        QElapsedTimer t;
        t.start();
        m_view.setHtml(html, QUrl::fromLocalFile(state().media_folder));
        program_run::wait_for(
            &m_view, &QWebEngineView::loadFinished, [&] { return finished; }, 10000);
        const double took = ms(t);
        QObject::disconnect(connection);
        return took;
    }

private:
    QWebEngineView m_view;
};

// Ticks the first answer of the question on screen (or types one) and waits
// until the page has reported it.
void tick_an_answer(quest* q)
{
    const auto& s = state();
    WebBrowser* page = q->WebBrowser1;
    std::function<bool()> reported;
    if (s.question_kind == QLatin1String("Radio_Button")) {
        page->run_script(QStringLiteral("document.forms['frm'].elements['radio1'][0].click();"));
        reported
            = [page] { return page->field_checked(QStringLiteral("frm"), QStringLiteral("radio1")).value_or(false); };
    } else if (s.question_kind == QLatin1String("Check_Box")) {
        page->run_script(QStringLiteral("document.forms['frm'].elements['ans1'].click();"));
        reported
            = [page] { return page->field_checked(QStringLiteral("frm"), QStringLiteral("ans1")).value_or(false); };
    } else if (s.question_kind == QLatin1String("Fill_In")) {
        page->run_script(QStringLiteral("var f = document.forms['frm'].elements['txt_fill']; f.value = 'answer';"
                                        "f.dispatchEvent(new Event('input', {bubbles: true}));"));
        reported = [page] {
            return page->field_value(QStringLiteral("frm"), QStringLiteral("txt_fill")) == QStringLiteral("answer");
        };
    } else {
        return;
    }
    if (!program_run::wait_for(page, &WebBrowser::fields_reported, reported, 5000))
        qWarning() << "the page did not report the answer ticked at question" << s.question_position << s.current_slot
                   << s.quiz_step;
}

// show_quest and Next against the floor, question by question in turn.
void measure_pages(int count, int run, QTextStream& out)
{
    auto& s = state();
    set_up(count);
    auto* q = forms::show<quest>();
    WebBrowser* browser = q->WebBrowser1;
    // Warm-up: the first page of a window also loads the blank page.
    q->show_quest();
    for (int round = 0; round < 3; ++round) {
        s.question_position = 0;
        q->show_quest();
    }
    BareView bare(browser->size());
    for (int round = 0; round < 3; ++round)
        bare.load(browser->document_text());

    std::vector<double> show, show_floor;
    for (int i = 1; i <= count; ++i) {
        s.question_position = static_cast<qint16>(i - 1);
        QElapsedTimer t;
        t.start();
        q->show_quest();
        show.push_back(ms(t));
        show_floor.push_back(bare.load(browser->document_text()));
    }

    std::vector<double> next, next_floor;
    // A box the test window would show (none is expected) must not stop the run.
    test_seam::BoxScript boxes;
    test_seam::set_box_script(&boxes);
    s.question_position = 0;
    q->show_quest();
    for (int i = 1; i < count; ++i) {
        tick_an_answer(q);
        QElapsedTimer t;
        t.start();
        q->cmd_buttons[0]->click();
        next.push_back(ms(t));
        next_floor.push_back(bare.load(browser->document_text()));
    }
    test_seam::set_box_script(nullptr);
    for (const auto& box : boxes.journal)
        qWarning() << "a box was shown during Next:" << box.title << box.text;
    close_all_windows();

    const Figures a = figures(show), b = figures(show_floor), c = figures(next), d = figures(next_floor);
    out << "run " << run << ": " << count << " questions, load average " << load_average() << "\n";
    out << QStringLiteral("  %1 %2 %3 %4\n")
               .arg(QString(), -34)
               .arg(QStringLiteral("min ms"), 8)
               .arg(QStringLiteral("median"), 8)
               .arg(QStringLiteral("max"), 8);
    out << row("show_quest until loaded", a) << row("bare view, same page", b);
    out << row("Next, answer ticked, until loaded", c) << row("bare view, next page", d);
    out << "  show_quest / bare: " << ratio(a.median, b.median) << " (median), " << ratio(a.min, b.min)
        << " (min)   Next / bare: " << ratio(c.median, d.median) << " (median)\n";
    out.flush();
}

// The selection screen's Start button until the first question has loaded,
// the selection screen having been idle, against a warm bare view.
void measure_start(int runs, QTextStream& out)
{
    auto& s = state();
    forms::register_type<pick_a_quiz>();
    test_seam::BoxScript boxes;
    test_seam::set_box_script(&boxes);
    s.command_line = QStringLiteral("70318");
    s.app_folder = files::program_folder();
    std::unique_ptr<BareView> bare;
    std::vector<double> start, floor;
    for (int run = 1; run <= runs; ++run) {
        boxes.answers.assign(8, dialogs::Answer::OK);
        auto* selection = forms::show<pick_a_quiz>();
        for (auto* tip : selection->findChildren<QDialog*>())
            delete tip;
        selection->txtstudentname->setText(QStringLiteral("BENCH"));
        selection->which_quiz_5->setChecked(true);
        selection->howmanyq->setText(QStringLiteral("20"));
        // The student reads the screen for a moment.
        program_run::wait_until([] { return false; }, 1500);
        QElapsedTimer t;
        t.start();
        selection->Command1->click();
        start.push_back(ms(t));
        auto* q = forms::get<quest>();
        if (!q || q->WebBrowser1->busy()) {
            qWarning() << "Start did not show a question";
            return;
        }
        const QString first_page = q->WebBrowser1->document_text();
        if (!bare) {
            bare = std::make_unique<BareView>(q->WebBrowser1->size());
            for (int round = 0; round < 3; ++round)
                bare->load(first_page);
        }
        floor.push_back(bare->load(first_page));
        close_all_windows();
    }
    test_seam::set_box_script(nullptr);
    // The test window loads the selection screen when it is activated: not while pages are measured.
    forms::register_form(forms::name_of<pick_a_quiz>(), [] { return new Quiet(forms::name_of<pick_a_quiz>()); });
    close_all_windows();
    const Figures a = figures(start), b = figures(floor);
    out << "Start to the first question: " << runs << " runs, the first in the process "
        << QString::number(start[0], 'f', 1) << " ms, load average " << load_average() << "\n";
    out << row("Start until loaded", a) << row("warm bare view, same page", b);
    out << "  Start / warm bare: " << ratio(a.median, b.median) << " (median), first run " << ratio(start[0], floor[0])
        << " (" << ratio(start[0], b.median) << " against the median bare view)\n";
    out.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    // Settings and files of the run stay in a scratch folder.
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/config")));
    WebBrowser::set_up_engine();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QDir::setCurrent(scratch.path());
    const QStringList arguments = QApplication::arguments();
    const bool hold = arguments.contains(QStringLiteral("--hold"));
    const QString view = arguments.value(arguments.indexOf(QStringLiteral("--hold")) + 1, QStringLiteral("question"));

    forms::register_type<MDI_MAIN>();
    forms::register_type<quest>();
    forms::register_type<theanswer>();
    forms::register_type<Diagram>();
    forms::register_type<Exhibit>();
    for (const QString& name : {forms::name_of<pick_a_quiz>(), forms::name_of<finalscore>()})
        forms::register_form(name, [name] { return new Quiet(name); });

    open_main_window();

    if (hold && view != QLatin1String("question")) {
        // Record 23 first: its exhibit, or the explanation of a wrong answer to it.
        set_up(20);
        auto& s = state();
        std::swap(s.question_order[1], s.question_order[23]);
        s.show_when_wrong = 1;
        s.page_font_size = 12;
        auto* q = forms::show<quest>();
        q->show_quest();
        if (view == QLatin1String("exhibit")) {
            q->exhibitbutton[0]->click();
        } else {
            int wrong = 1;
            while (s.current_question.correct_flags[static_cast<std::size_t>(wrong)] == 1)
                ++wrong;
            q->WebBrowser1->run_script(
                QStringLiteral("document.forms['frm'].elements['radio1'][%1].click();").arg(wrong - 1));
            program_run::wait_until([] { return false; }, 300);
            q->cmd_buttons[0]->click(); // waits here while the explanation shows
        }
        return QApplication::exec();
    }

    if (hold) {
        // Two questions answered right, one wrong, then a check-box question with one box ticked.
        set_up(20);
        auto& s = state();
        for (const auto& [position, slot] : {std::pair {1, 12}, std::pair {2, 7}, std::pair {3, 33}, std::pair {4, 57}})
            std::swap(
                s.question_order[static_cast<std::size_t>(position)], s.question_order[static_cast<std::size_t>(slot)]);
        auto* q = forms::show<quest>();
        q->show_quest();
        for (int answered = 0; answered < 3; ++answered) {
            const question_record& shown = s.current_question;
            for (int k = 1; k <= 6 && answered < 2; ++k) {
                if (shown.correct_flags[static_cast<std::size_t>(k)] != 1)
                    continue;
                const bool radio = s.question_kind == QLatin1String("Radio_Button");
                q->WebBrowser1->run_script(radio
                        ? QStringLiteral("document.forms['frm'].elements['radio1'][%1].click();").arg(k - 1)
                        : QStringLiteral("document.forms['frm'].elements['ans%1'].click();").arg(k));
            }
            program_run::wait_until([] { return false; }, 300);
            q->cmd_buttons[0]->click();
        }
        q->WebBrowser1->run_script(QStringLiteral("document.forms['frm'].elements['ans2'].click();"));
        return QApplication::exec();
    }

    QTextStream out(stdout);
    const int runs = std::max(1, arguments.value(1, QStringLiteral("3")).toInt());
    measure_start(runs, out);
    if (arguments.contains(QStringLiteral("--start")))
        return 0;
    for (int run = 1; run <= runs; ++run)
        measure_pages(190, run, out);
    forms::reset();
    return 0;
}
