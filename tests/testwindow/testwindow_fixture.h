#pragma once
// The bank loaded and a test set up in memory, as the start-up and the
// selection screen leave them, and stand-ins for the windows around the test
// window.

#include "platform/form.h"
#include "shell/bank_selection.h"
#include "shell/mdi_main.h"
#include "state/program_state.h"
#include "support/test_env.h"
#include "testwindow/diagram.h"
#include "testwindow/exhibit.h"
#include "testwindow/quest.h"
#include "testwindow/theanswer.h"

#include <QList>
#include <QString>

#include <functional>

namespace fixture {

inline std::size_t at(int i) { return static_cast<std::size_t>(i); }

inline question_record& record(int i) { return state().questions[at(i)]; }

// The program folder of the test and the product's bank, with every record's
// qid and quiz group as the start-up sets them.
inline void load_bank(const TestEnv& env)
{
    auto& s = state();
    s.command_line = QStringLiteral("70318");
    s.app_folder = env.program_folder();
    load_exam_bank();
    for (int i = 1; i <= kMaxRecord; ++i) {
        record(i).qid = static_cast<qint16>(i);
        record(i).quiz_group = static_cast<qint16>((i - 1) % 4 + 1);
    }
    s.test_number = s.product_number;
}

// A test of the given records in this order, with the options the selection
// screen's defaults give: option buttons, live score, Back, answer counts.
inline void set_up_test(const QList<int>& records)
{
    auto& s = state();
    s.questions_to_ask = static_cast<qint16>(records.size());
    s.quiz_choice = 5;
    s.quiz_step = 1;
    s.quiz_offset = 1;
    s.category_quiz = 0;
    s.retake_run = 0;
    for (int i = 0; i <= kMaxRecord; ++i)
        s.question_order[at(i)] = static_cast<qint16>(i);
    for (int i = 1; i <= records.size(); ++i) {
        s.question_order[at(i)] = static_cast<qint16>(records[i - 1]);
        record(records[i - 1]).status = 3;
    }
    for (int i = 1; i <= kMaxRecord; ++i)
        s.question_results[at(i)] = QStringLiteral("0");
    s.student_name = QStringLiteral("STUDENT");
    s.use_radio_buttons = -1;
    s.live_scoring = 1;
    s.show_back_button = 1;
    s.show_answer_count = 1;
    s.show_when_right = 0;
    s.show_when_wrong = 0;
    s.shuffle_answers = 0;
    s.show_category_names = 1;
    s.answer_position = QStringLiteral("top");
    s.timed_test = 0;
    s.time_limit_minutes = 30;
    s.current_slot = 0;
    s.question_position = 0;
    s.right_count = 0;
    for (int c = 0; c <= kMaxCategory; ++c) {
        s.category_totals[at(c)] = 0;
        s.category_rights[at(c)] = 0;
    }
    s.option_letters = {QString(), QStringLiteral("A.\t"), QStringLiteral("B.\t"), QStringLiteral("C.\t"),
        QStringLiteral("D.\t"), QStringLiteral("E.\t"), QStringLiteral("F.\t")};
}

// A window that stands in for one built elsewhere; its load may act.
class StandIn final : public Form {
public:
    StandIn(const QString& name, std::function<void()> on_load)
        : Form(name, FormKind::MdiChild)
        , m_on_load(std::move(on_load))
    {
    }

protected:
    void form_load() override
    {
        if (m_on_load)
            m_on_load();
    }

private:
    std::function<void()> m_on_load;
};

inline void register_stand_in(const QString& name, std::function<void()> on_load = {})
{
    forms::register_form(name, [name, on_load] { return new StandIn(name, on_load); });
}

// The test window and the windows it opens, registered by their names.
inline void register_test_window_forms()
{
    forms::register_type<MDI_MAIN>();
    forms::register_type<quest>();
    forms::register_type<theanswer>();
    forms::register_type<Diagram>();
    forms::register_type<Exhibit>();
}

// A fresh program whose selection screen and score report are stand-ins.
inline void init_case(TestEnv& env)
{
    env.init();
    register_stand_in(QStringLiteral("pick_a_quiz"));
    register_stand_in(QStringLiteral("finalscore"));
}

// The test window in the main window, showing the first of the given records.
inline quest* start_test(const TestEnv& env, const QList<int>& records, const std::function<void()>& options = {})
{
    load_bank(env);
    set_up_test(records);
    if (options)
        options();
    if (Form* main_window = forms::load(QString::fromLatin1(MDI_MAIN::kFormName)))
        main_window->show_form();
    auto* q = forms::show<quest>();
    if (q)
        q->show_quest();
    return q;
}

} // namespace fixture
