// The selection screen's choices: the quiz, the count and the minutes with
// their spinners, the name, the option boxes with their presets and stored
// settings, the category lists, and the start of a test.

#include "selection/pick_a_quiz.h"

#include "platform/basic_text.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/leave_validation.h"
#include "platform/program_run.h"
#include "platform/random.h"
#include "platform/spin_buttons.h"
#include "results/results_file.h"
#include "results/user_files.h"
#include "selection/category_lists.h"
#include "selection/test_building.h"
#include "shell/bank_selection.h"
#include "shell/user_settings.h"
#include "state/program_state.h"
#include "testwindow/quest.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <array>

QRadioButton* pick_a_quiz::which_quiz(int k) const
{
    switch (k) {
    case 1:
        return which_quiz_1;
    case 2:
        return which_quiz_2;
    case 3:
        return which_quiz_3;
    case 4:
        return which_quiz_4;
    case 5:
        return which_quiz_5;
    case 6:
        return which_quiz_6;
    default:
        return nullptr;
    }
}

int pick_a_quiz::selected_quiz() const
{
    for (int k = 1; k <= 6; ++k) {
        if (which_quiz(k)->isChecked())
            return k;
    }
    return 0;
}

// --- quiz choice, count, minutes, name

int pick_a_quiz::quiz_count_limit(int k) const
{
    const auto& s = state();
    const int records = std::min<int>(s.total_questions, test_building::usable_records(s));
    return std::min<int>(s.questions_to_ask, test_building::entries_in_quiz(k, records));
}

void pick_a_quiz::which_quiz_Click(int index)
{
    if (index >= 1 && index <= 4) {
        Command1->setText(QStringLiteral("Start Quiz -") + quiz_letter(index) + QLatin1Char('-'));
        m_count_maximum = quiz_count_limit(index);
        howmanyq->setText(QString::number(m_count_maximum));
    } else if (index == 5 || index == 6) {
        Command1->setText(QStringLiteral("Final Exam"));
        howmanyq->setText(howmany->text());
        m_count_maximum = static_cast<int>(basic::val(howmany->text()));
    }
}

bool pick_a_quiz::howmanyq_Validate()
{
    const double count = basic::val(howmanyq->text());
    if (count >= 1 && count <= m_count_maximum)
        return true;
    dialogs::msgbox(QStringLiteral("Please Enter a Number between 1 and ") + QString::number(m_count_maximum));
    howmanyq->setText(QString::number(m_count_maximum));
    howmanyq->setFocus(Qt::OtherFocusReason);
    return false;
}

void pick_a_quiz::VScroll2_step(int direction)
{
    const int cap = std::max(1, m_count_maximum);
    int n = basic::try_cint16(howmanyq->text()).value_or(0);
    n = direction > 0 ? std::min(n + 1, cap) : std::max(n - 1, 1);
    howmanyq->setText(QString::number(std::clamp(n, 1, cap)));
}

void pick_a_quiz::VScroll1_step(int direction)
{
    // Minutes from 1 to 200, stepping from the number shown.
    int minutes = std::clamp<int>(basic::try_cint16(timeamount->text()).value_or(30), 1, 200);
    minutes = std::clamp(minutes + (direction > 0 ? 1 : -1), 1, 200);
    timeamount->setText(QString::number(minutes));
}

void pick_a_quiz::timeron_Click() { show_timer_controls(timeron->isChecked()); }

void pick_a_quiz::show_timer_controls(bool visible)
{
    timeamount->setVisible(visible);
    timeamountlabel->setVisible(visible);
    VScroll1->setVisible(visible);
}

void pick_a_quiz::txtstudentname_Change() { state().student_name = txtstudentname->text(); }

bool pick_a_quiz::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys step the count and the minutes, as the spinners do.
    if (event->type() == QEvent::KeyPress && (watched == howmanyq || watched == timeamount)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int direction = key == Qt::Key_Up ? 1 : -1;
            if (watched == howmanyq)
                VScroll2_step(direction);
            else
                VScroll1_step(direction);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// --- options, presets, stored settings

option_settings::OptionBoxes pick_a_quiz::option_boxes() const
{
    option_settings::OptionBoxes b;
    b.timeron = timeron->isChecked();
    b.timeamount = timeamount->text();
    b.answer_when_wrong = answer_when_wrong->isChecked();
    b.answer_when_right = answer_when_right->isChecked();
    b.random_questions = random_questions->isChecked();
    b.random_answers = random_answers->isChecked();
    b.scoregraph = scoregraph->isChecked();
    b.backb = backb->isChecked();
    b.showhowmanyanswers = showhowmanyanswers->isChecked();
    b.chkEmbed = chkEmbed->isChecked();
    b.chkCatNames = chkCatNames->isChecked();
    b.chkRadio = chkRadio->isChecked();
    return b;
}

void pick_a_quiz::show_option_boxes(const option_settings::OptionBoxes& b)
{
    timeamount->setText(b.timeamount);
    timeron->setChecked(b.timeron);
    answer_when_wrong->setChecked(b.answer_when_wrong);
    answer_when_right->setChecked(b.answer_when_right);
    random_questions->setChecked(b.random_questions);
    random_answers->setChecked(b.random_answers);
    scoregraph->setChecked(b.scoregraph);
    backb->setChecked(b.backb);
    showhowmanyanswers->setChecked(b.showhowmanyanswers);
    chkEmbed->setChecked(b.chkEmbed);
    chkCatNames->setChecked(b.chkCatNames);
    chkRadio->setChecked(b.chkRadio);
}

void pick_a_quiz::apply_option_locks(bool random_answers_locked, bool show_count_locked, bool random_questions_locked)
{
    const std::array<std::pair<QCheckBox*, bool>, 3> locks {{{random_answers, random_answers_locked},
        {showhowmanyanswers, show_count_locked}, {random_questions, random_questions_locked}}};
    for (const auto& [box, locked] : locks) {
        if (locked) {
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
}

void pick_a_quiz::save_settings()
{
    const bool saved = option_settings::save_options(option_boxes(), state().page_font_size);
    if (saved)
        dialogs::msgbox(QStringLiteral("User Settings have been saved."));
    else
        dialogs::msgbox(QStringLiteral("User Settings could not be saved.  Your settings will apply to this "
                                       "session only."));
}

void pick_a_quiz::learning_mode()
{
    option_settings::OptionBoxes boxes = option_boxes();
    option_settings::apply_learning_mode(boxes);
    show_option_boxes(boxes);
    dialogs::msgbox(QStringLiteral("User Settings have been changed to enhance learning."), dialogs::Buttons::OK,
        QStringLiteral("User Settings"));
}

void pick_a_quiz::simulator_mode()
{
    option_settings::OptionBoxes boxes = option_boxes();
    option_settings::apply_simulator_mode(boxes);
    show_option_boxes(boxes);
    dialogs::msgbox(QStringLiteral("User Settings have been changed to simulate the actual exam."));
}

void pick_a_quiz::chkRadio_Click() { state().use_radio_buttons = chkRadio->isChecked() ? kTrue : kFalse; }

// --- category lists

void pick_a_quiz::refill_category_lists()
{
    const auto& s = state();
    lst_cats_to_ask->clear();
    lst_cats_not_to_ask->clear();
    for (int c = 1; c <= std::min<int>(s.category_count, kMaxCategory); ++c)
        lst_cats_to_ask->addItem(s.category_names[static_cast<std::size_t>(c)]);
}

void pick_a_quiz::add_the_cats()
{
    category_lists::move_items(lst_cats_not_to_ask, lst_cats_to_ask, true);
    lst_cats_not_to_ask->setFocus(Qt::OtherFocusReason);
    category_lists::fit_list_scroll_width(lst_cats_to_ask);
    category_lists::fit_list_scroll_width(lst_cats_not_to_ask);
}

void pick_a_quiz::remove_the_cats()
{
    category_lists::move_items(lst_cats_to_ask, lst_cats_not_to_ask, true);
    lst_cats_to_ask->setFocus(Qt::OtherFocusReason);
    category_lists::fit_list_scroll_width(lst_cats_to_ask);
    category_lists::fit_list_scroll_width(lst_cats_not_to_ask);
}

void pick_a_quiz::cmd_add_all_cat_Click()
{
    category_lists::move_items(lst_cats_not_to_ask, lst_cats_to_ask, false);
    lst_cats_to_ask->setFocus(Qt::OtherFocusReason);
    category_lists::fit_list_scroll_width(lst_cats_to_ask);
    category_lists::fit_list_scroll_width(lst_cats_not_to_ask);
}

void pick_a_quiz::cmd_remove_all_cat_Click()
{
    category_lists::move_items(lst_cats_to_ask, lst_cats_not_to_ask, false);
    lst_cats_not_to_ask->setFocus(Qt::OtherFocusReason);
    category_lists::fit_list_scroll_width(lst_cats_to_ask);
    category_lists::fit_list_scroll_width(lst_cats_not_to_ask);
}

// --- starting a test

void pick_a_quiz::Command1_Click()
{
    state().category_quiz = kFalse;
    start_the_quiz_from_command1();
}

void pick_a_quiz::cmd_start_cat_quiz_Click()
{
    auto& s = state();
    which_quiz_5->setChecked(true);
    askwrong->setChecked(false);
    s.category_quiz = kTrue;
    for (int c = 1; c <= 50; ++c)
        s.category_selected[static_cast<std::size_t>(c)] = kFalse;
    if (lst_cats_to_ask->count() == 0) {
        dialogs::msgbox(QStringLiteral("You must select at least one category"));
        return;
    }
    for (const QString& item : category_lists::items_of(lst_cats_to_ask)) {
        const QString wanted = basic::trim(item).toLower();
        for (int c = 1; c <= std::min<int>(s.category_count, kMaxCategory); ++c) {
            if (basic::trim(s.category_names[static_cast<std::size_t>(c)]).toLower() == wanted)
                s.category_selected[static_cast<std::size_t>(c)] = kTrue;
        }
    }
    start_the_quiz_from_command1();
}

void pick_a_quiz::start_the_quiz_from_command1()
{
    // The test window loads its first page in a local event loop; a second
    // click on a start button meanwhile must not build a second test.
    if (m_starting)
        return;
    m_starting = true;
    QPointer<pick_a_quiz> self(this);
    const auto release = qScopeGuard([self] {
        if (self)
            self->m_starting = false;
    });
    auto& s = state();

    const test_building::OptionLocks locks = test_building::start_locks(basic::val(s.test_number));
    apply_option_locks(locks.random_answers, locks.show_answer_count, locks.random_questions);

    // A retake of a multi-exam product's test goes back to its exam part
    // first: the option's click reloads the bank and the part's count.
    if (is_multi_exam_product() && s.retake_run == kRetakeRuns) {
        if (QRadioButton* option = CCNA_Select(s.retake_exam_option)) {
            option->setChecked(true);
            CCNA_Select_Click(s.retake_exam_option);
        }
    }

    test_building::Choices choices;
    choices.quiz_choice = selected_quiz();
    choices.count_text = howmanyq->text();
    choices.total_text = howmany->text();
    choices.timed = timeron->isChecked();
    choices.minutes_text = timeamount->text();
    choices.typed_name = txtstudentname->text();
    choices.answer_when_right = answer_when_right->isChecked();
    choices.answer_when_wrong = answer_when_wrong->isChecked();
    choices.random_questions = random_questions->isChecked();
    choices.random_answers = random_answers->isChecked();
    choices.show_answer_count = showhowmanyanswers->isChecked();
    choices.embed_player = chkEmbed->isChecked();
    choices.category_names = chkCatNames->isChecked();
    choices.back_button = backb->isChecked();
    choices.live_scoring = scoregraph->isChecked();
    random_gen::randomize();
    test_building::apply_choices(s, choices);
    user_settings::save_student_name(s.student_name);
    read_results();

    if (test_building::retake_has_nothing_to_ask(s)) {
        // No test window is opened for nothing; the student stays here, and
        // the next start is an ordinary one.
        s.retake_run = kNoRetake;
        dialogs::msgbox(QStringLiteral("You did not get any wrong."));
        if (self)
            show_form();
        return;
    }

    // This screen is hidden once the first question is up: what the test
    // window's show would have it repaint (it is no longer the active window)
    // would never be seen.
    frame()->setUpdatesEnabled(false);
    const auto paint_again = qScopeGuard([self] {
        if (self)
            self->frame()->setUpdatesEnabled(true);
    });
    error_log::step(QStringLiteral("start_the_quiz_from_command1()"), QStringLiteral("pick_a_quiz"), [] {
        if (quest* test_window = forms::show<quest>()) {
            // Showing has each control ask to be painted later: taken now,
            // they are drawn in this repaint rather than again after it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
            test_window->repaint();
        }
    });
    if (!self || program_run::ended())
        return;

    test_building::OrderInput order;
    order.ask_wrong = askwrong->isChecked();
    order.categ_file_exists = files::exists(user_files::categ_results_file(s.test_number, s.student_name));
    order.read_categ_results = [] { read_categ_results(); };
    test_building::build_question_order(s, order);

    test_building::reset_positions(s);
    error_log::step(QStringLiteral("start_the_quiz_from_command1()"), QStringLiteral("pick_a_quiz"), [] {
        if (quest* test_window = forms::get<quest>())
            test_window->show_quest();
    });
    s.wrong_count = 0;
    if (!self || program_run::ended())
        return;
    unsetCursor();
    hide_form();
}
