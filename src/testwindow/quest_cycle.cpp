// The test window's question cycle: showing a question, writing its page,
// the page's exhibit links, Next and Back, the score column and the timer.

#include "testwindow/quest.h"

#include "platform/basic_text.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/form.h"
#include "platform/program_run.h"
#include "platform/random.h"
#include "platform/web_browser.h"
#include "results/finalscore.h"
#include "shell/utilities.h"
#include "state/program_state.h"
#include "testwindow/answer_readback.h"
#include "testwindow/diagram.h"
#include "testwindow/end_of_test.h"
#include "testwindow/end_the_test.h"
#include "testwindow/exercise_files.h"
#include "testwindow/exhibit.h"
#include "testwindow/grading.h"
#include "testwindow/page_writing.h"
#include "testwindow/question_display.h"
#include "testwindow/question_page.h"
#include "testwindow/show_answer.h"
#include "testwindow/theanswer.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>
#include <vector>

namespace {
const QString kSource = QStringLiteral("quest3");

// The steps of a procedure: a failing one is logged under the procedure's
// name, and the procedure goes on.
auto steps_of(const QString& procedure)
{
    return [procedure](const std::function<void()>& action) { return error_log::step(procedure, kSource, action); };
}

bool answer_window_visible()
{
    Form* answer = forms::find<theanswer>();
    return answer && answer->form_visible();
}

// The controls' visibility as the steps decide it, put on the window in one go
// where it may next be painted: a control that ends as it was is not touched
// (each change lays the window out again and is told to accessibility tools).
class ShownControls {
public:
    void set(QWidget* control, bool shown)
    {
        for (auto& entry : m_entries) {
            if (entry.first == control) {
                entry.second = shown;
                return;
            }
        }
        m_entries.emplace_back(control, shown);
    }
    void apply()
    {
        for (const auto& [control, shown] : m_entries) {
            if (control->isHidden() == shown)
                control->setVisible(shown);
        }
        m_entries.clear();
    }

private:
    std::vector<std::pair<QWidget*, bool>> m_entries;
};

void set_text(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}
} // namespace

void quest::show_quest()
{
    auto& s = state();
    QPointer<quest> self(this);
    const auto step = steps_of(QStringLiteral("show_quest()"));

    step([&] { s.opened_from_next = kFalse; });
    ShownControls shown;
    step([&] {
        cmd_buttons[0]->setEnabled(true);
        shown.set(cmd_buttons[2], false);
        shown.set(cmd_buttons[3], false);
        for (int i = 0; i < 3; ++i) {
            shown.set(exhibitbutton[i], false);
            shown.set(diagrambutton[i], false);
        }
        cmd_buttons[0]->setFocus();
    });
    step([&] { single_answer_question = kTrue; });
    step([&] { random_gen::randomize(); });
    step([&] { s.question_position = basic::to_int16(static_cast<qint64>(s.question_position) + 1); });
    step([&] { set_caption(quest_caption(s.question_position, s.questions_to_ask)); });
    step([&] {
        const bool live = s.live_scoring != 0;
        for (QWidget* control : {static_cast<QWidget*>(Gauge1), static_cast<QWidget*>(the_gauge),
                 static_cast<QWidget*>(Percent_Right), static_cast<QWidget*>(score), static_cast<QWidget*>(Label2)})
            shown.set(control, live);
    });
    step([&] {
        if (s.show_back_button == 0)
            shown.set(cmd_buttons[1], false);
    });
    if (s.question_position > s.questions_to_ask) {
        shown.apply();
        end_the_test();
        return;
    }
    // The score report is built while the last question is read.
    if (s.question_position == s.questions_to_ask)
        forms::make_ahead<finalscore>();
    step([&] { s.current_slot = position_record(s.question_position); });
    question_record& record = s.questions[static_cast<std::size_t>(std::clamp<qint16>(s.current_slot, 0, kMaxRecord))];
    step([&] {
        set_text(qid, basic::str(record.qid));
        set_text(question_number, basic::str(s.question_position));
    });
    step([&] { s.answer_count = count_answers(record); });
    AnswerOrder order {0, 1, 2, 3, 4, 5, 6};
    step([&] { order = answer_order(s.answer_count, record.answer_type); });
    step([&] { s.current_question = record; });
    step([&] { fix_answer_order(record, s.current_question, order); });
    step([&] { cmd_buttons[0]->setFocus(); });
    step([&] {
        qint16 correct = 0;
        for (int i = 1; i <= 6; ++i)
            correct += s.current_question.correct_flags[i] == 1 ? 1 : 0;
        s.correct_answer_count = correct;
        if (correct > 1)
            single_answer_question = kFalse;
    });
    step([&] {
        s.question_kind
            = decide_question_kind(s.current_question, single_answer_question == kTrue, s.use_radio_buttons);
    });
    step([&] {
        if (s.question_kind == QLatin1String("Sim"))
            write_lab_question_files(s.current_question);
    });
    step([&] {
        if (const int button = launch_button_for(s.question_kind); button != 0)
            shown.set(cmd_buttons[button], true);
    });
    step([&] { clear_stale_results(s.question_kind); });
    step([&] {
        shown.set(cluebutton, false);
        if (!basic::trim(s.current_question.clue).isEmpty())
            shown.set(cluebutton, true);
        if (s.question_kind == QLatin1String("Sim"))
            shown.set(cluebutton, false);
    });
    step([&] {
        for (int k = 1; k <= 3; ++k)
            shown.set(exhibitbutton[k - 1], is_text_exhibit(s.current_question.exhibits[k]));
    });
    step([&] {
        const auto& d = s.current_question.diagrams;
        for (int k = 1; k <= 3; ++k)
            shown.set(diagrambutton[k - 1], !basic::trim(d[k]).isEmpty() && !is_exercise_marker(d[k]));
        if (d[2] == QLatin1String("1900") || d[2] == QLatin1String("2950")
            || d[2].toUpper().contains(QLatin1String(".TXT")))
            shown.set(diagrambutton[1], false);
    });
    step([&] { shown.set(cmdtutor, false); });
    step([&] {
        if (skip_status_once == kTrue) {
            skip_status_once = kFalse;
            return;
        }
        set_text(whatdoin, question_status_line(s.current_question));
    });
    shown.apply();
    const bool written = step([&] {
        QString page = read_q_bottom() + build_question_html(s.current_question);
        set_wow_question_html(page);
    });
    if (!self)
        return;
    if (!written) {
        // No page for this question: leave nothing on screen that could be
        // taken for it, and nothing whose fields could be read back as its answer.
        WebBrowser1->navigate(QStringLiteral("FILE://") + s.media_folder + QStringLiteral("blank.htm"));
    }
    step([&] { cmd_buttons[0]->setFocus(); });
}

void quest::show_answer() { ::show_answer(); }

void quest::set_wow_question_html(QString& page)
{
    auto& s = state();
    // The blank page only once per window: later pages replace the last one.
    const bool first_page = s.question_page_ready != kBlankPageSent;
    if (first_page) {
        s.question_page_ready = kBlankPageSent;
        s.page_head = page_protect_script();
    }
    write_page_into_view(this, WebBrowser1, page, first_page, QStringLiteral("HTML_Click"));
}

void quest::HTML_Click(const QString& which)
{
    const auto& s = state();
    int k = 0;
    if (which == QLatin1String("1"))
        k = 1;
    else if (which == QLatin1String("2"))
        k = 2;
    else if (which == QLatin1String("3"))
        k = 3;
    else
        return;
    shell_open(this, s.media_folder + s.current_question.exhibits[k], 1);
}

void quest::cmd_buttons_Click(int index)
{
    auto& s = state();
    const auto step = steps_of(QStringLiteral("cmd_buttons_Click()"));
    QPointer<quest> self(this);
    switch (index) {
    case 0:
        if (answer_window_visible()) {
            step([] {
                if (auto* answer = forms::get<theanswer>())
                    answer->ClickClose();
            });
            return;
        }
        s.opened_from_next = kTrue;
        step([&] { read_page_back(true); });
        next_question();
        break;
    case 1:
        go_back();
        step([] {
            if (auto* viewer = forms::load<Exhibit>())
                viewer->clear_text();
        });
        step([] { forms::hide<theanswer>(); });
        break;
    case 2:
    case 3:
        cmd_launch_sim();
        break;
    default:
        break;
    }
}

void quest::read_page_back(bool from_next)
{
    auto& s = state();
    if (s.current_slot < 0 || s.current_slot > kMaxRecord)
        return;
    PageFields page;
    page.checked = [this](const QString& name, int index) {
        return WebBrowser1->field_checked(QStringLiteral("frm"), name, index);
    };
    page.value = [this](const QString& name) { return WebBrowser1->field_value(QStringLiteral("frm"), name); };
    read_answer_back(s.question_kind, s.answer_count, page, s.questions[static_cast<std::size_t>(s.current_slot)],
        from_next ? ReadBack::Next : ReadBack::Back);
}

void quest::next_question()
{
    auto& s = state();
    const auto step = steps_of(QStringLiteral("next_question()"));
    QPointer<quest> self(this);
    step([&] {
        whatdoin->setText(QStringLiteral("Quiz ") + quiz_letter(s.quiz_choice) + QStringLiteral("      ") + s.exam_title
            + QStringLiteral(" v") + s.bank_version);
    });
    step([&] { s.saved_quest_width = basic::to_int16(static_cast<qint64>(width_twips())); });
    step([&] { s.saved_quest_height = basic::to_int16(static_cast<qint64>(height_twips())); });
    GradeOutcome outcome;
    step([&] { outcome = check_answer(); });
    // The explanation window and the timer may close this window meanwhile.
    if (outcome.show_explanation)
        step([] { ::show_answer(); });
    if (!self)
        return;
    if (outcome.score)
        show_score(*outcome.score);
    program_run::wait_until([&] { return !self || !answer_window_visible(); });
    if (!self || !is_loaded())
        return;
    step([] { forms::unload<Diagram>(); });
    step([] { forms::unload<Exhibit>(); });
    if (self)
        show_quest();
}

void quest::go_back()
{
    auto& s = state();
    const auto step = steps_of(QStringLiteral("go_back()"));
    QPointer<quest> self(this);
    WebBrowser1->setFocus();
    step([&] { read_page_back(false); });
    s.question_position = static_cast<qint16>(std::max(0, s.question_position - 2));
    step([] { forms::unload<Diagram>(); });
    step([] { forms::unload<Exhibit>(); });
    if (self)
        show_quest();
}

void quest::show_score(const ScoreFigures& figures)
{
    set_text(score, figures.score);
    if (figures.percent)
        set_text(Percent_Right, *figures.percent);
    if (figures.wrong_share)
        set_bar_height(kGaugeHeight * *figures.wrong_share);
    // The bar shows only from 20 twips on.
    const bool bar = m_bar_height >= 20;
    if (the_gauge->isHidden() == bar)
        the_gauge->setVisible(bar);
}

void quest::set_bar_height(double twips_height)
{
    m_bar_height = twips_height;
    the_gauge->resize(the_gauge->width(), twips(static_cast<int>(std::lround(twips_height))));
}

void quest::Timer1_Timer()
{
    auto& s = state();
    if (!is_loaded() || s.timed_test != kTimedTestRuns || m_expiring)
        return;
    QPointer<quest> self(this);
    const auto step = steps_of(QStringLiteral("timer1_timer()"));
    TimeReading reading;
    if (!step([&] { reading = time_reading(app_clock::now()); }))
        return;
    if (reading.expired) {
        // The message is shown once and the test ends once, however many
        // ticks come while the message is up.
        m_expiring = true;
        Timer1->stop();
        dialogs::msgbox(QStringLiteral("Time has expired"));
        if (!self || program_run::ended())
            return;
        s.timed_test = kTimedTestOver;
        step([] {
            forms::unload<finalscore>();
            forms::show<finalscore>();
        });
        return;
    }
    step([&] { set_caption(reading.caption); });
    step([&] {
        lbltime->setText(reading.time_left);
        lbltime->show();
        lbltimeleft->show();
    });
}
