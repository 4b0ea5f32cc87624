// The selection screen's life: load, activation, closing, its menus, the
// history commands, the upgrade check, the tip of the day and the flash cards.

#include "selection/pick_a_quiz.h"

#include "platform/basic_text.h"
#include "platform/dialogs.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/http_text.h"
#include "platform/program_run.h"
#include "platform/random.h"
#include "platform/tip_of_day.h"
#include "platform/web_browser.h"
#include "platform/widget_helpers.h"
#include "results/results_file.h"
#include "results/security.h"
#include "results/user_files.h"
#include "selection/category_lists.h"
#include "selection/test_building.h"
#include "selection/upgrade_check.h"
#include "shell/about1.h"
#include "shell/bank_selection.h"
#include "shell/maker_site.h"
#include "shell/start_screen_logic.h"
#include "shell/startup.h"
#include "shell/user_settings.h"
#include "shell/utilities.h"
#include "shell/welcome.h"
#include "state/program_state.h"
#include "testwindow/quest.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString kSource = QStringLiteral("pick_a_quiz");
const QString kLoadLabel = QStringLiteral("pick_a_quiz form load()");
const QString kActivateLabel = QStringLiteral("pick_a_quiz form Activate()");

// A picture of the program folder; a missing or unreadable one is a failure.
QPixmap program_picture(const QString& name) { return widgets::required_picture(files::program_folder() + name); }

void show_picture(QLabel* box, const QPixmap& picture)
{
    box->setPixmap(picture.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

void pick_a_quiz::form_load()
{
    auto& s = state();
    QPointer<pick_a_quiz> self(this);
    auto step = [](const std::function<void()>& action) { error_log::step(kLoadLabel, kSource, action); };

    step([&] { show_picture(Tavix_P_A_Q, program_picture(QStringLiteral("oemsplash.gif"))); });
    s.quiz_step = 4;
    step([] { load_exam_bank(); });
    if (!self || program_run::ended())
        return;
    s.total_questions = s.record_count;
    for (int r = 1; r <= test_building::usable_records(s); ++r) {
        if (!s.questions[static_cast<std::size_t>(r)].tutor_media.isEmpty()) {
            s.tutor_available = kTrue;
            break;
        }
    }
    if (is_multi_exam_product())
        step([&] { show_exam_options(); });
    else
        m_count_maximum = quiz_count_limit(1);
    if (s.oem_code == QLatin1String("norv"))
        mnuShowTip->setVisible(false);
    if (s.categories_enabled == kFalse) {
        SSTab1->setTabVisible(2, false);
        chkCatNames->hide();
    }
    for (int r = 1; r <= kMaxRecord; ++r) {
        question_record& q = s.questions[static_cast<std::size_t>(r)];
        q.typed_answer.clear();
        q.answers_shuffled = 0;
        q.status = kStatusNone;
        for (int k = 1; k <= 6; ++k)
            q.chosen_flags[static_cast<std::size_t>(k)] = 0;
    }
    random_gen::randomize();
    step([&] {
        s.student_name = user_settings::student_name();
        txtstudentname->setText(s.student_name);
    });
    step([&] {
        option_settings::OptionBoxes boxes = option_boxes();
        const option_settings::Restored restored = option_settings::restore_options(s, boxes);
        howmanyq->setText(QString::number(std::min<int>(s.questions_to_ask, m_count_maximum)));
        howmany->setText(QString::number(s.total_questions));
        show_option_boxes(boxes);
        if (restored.saved)
            chkEmbed->setVisible(restored.embed_visible);
    });
    show_timer_controls(timeron->isChecked());
    Frame1->setTitle(QStringLiteral("50+ Questions per Quiz"));

    s.retake_run = kNoRetake;
    if (s.retake_quiz > 0) {
        s.retake_run = kRetakeRuns;
        step([&] {
            if (QRadioButton* quiz = which_quiz(s.quiz_choice))
                quiz->setChecked(true);
            else
                throw AppError::subscript();
        });
        askwrong->setChecked(true);
        step([&] { start_the_quiz_from_command1(); });
        if (!self || program_run::ended())
            return;
        s.retake_quiz = 0;
    }

    const test_building::OptionLocks locks
        = test_building::load_locks(basic::val(s.test_number), basic::val(s.product_number));
    apply_option_locks(locks.random_answers, locks.show_answer_count, locks.random_questions);
    step([&] { load_pictures(); });
    // The test window's page view, made while this screen waits for the user.
    WebBrowser::prepare_spare(QStringLiteral("FILE://") + s.media_folder + QStringLiteral("blank.htm"));
    forms::make_ahead<quest>();
    TipOfTheDay(s.oem_code != QLatin1String("norv"));
}

void pick_a_quiz::load_pictures()
{
    const auto& s = state();
    if (s.oem_edition_found != kTrue)
        return;
    if (s.oem_code == QLatin1String("qdr")) {
        SSTab1->setTabText(3, QStringLiteral("Quillan Cramview"));
        Tavix_P_A_Q->hide();
        QDR_P_A_Q->show();
        show_picture(QDR_P_A_Q, program_picture(QStringLiteral("quillanpick.jpg")));
    } else if (s.oem_code == QLatin1String("norv")) {
        SSTab1->setTabText(3, QStringLiteral("NORV Cramview"));
        m_back_colour = QColor(235, 163, 83);
        update();
        show_picture(Tavix_P_A_Q, program_picture(QStringLiteral("norvoptions.jpg")));
    }
}

void pick_a_quiz::form_activate()
{
    auto& s = state();
    auto step = [](const std::function<void()>& action) { error_log::step(kActivateLabel, kSource, action); };
    const QString product = s.product_number;
    if (product == QLatin1String("50011") || product == QLatin1String("50012") || product == QLatin1String("50013"))
        askwrong->hide();
    if (!is_multi_exam_product())
        step([&] { refill_category_lists(); });
    step([&] { Command1->setFocus(Qt::OtherFocusReason); });
    category_lists::fit_list_scroll_width(lst_cats_to_ask);
    category_lists::fit_list_scroll_width(lst_cats_not_to_ask);
}

void pick_a_quiz::form_resize()
{
    // Never smaller than the designed window.
    QWidget* f = frame();
    if (f->height() < twips(6400) && f->minimumHeight() <= twips(6400) && f->maximumHeight() >= twips(6400))
        f->resize(f->width(), twips(6400));
    if (f->width() < twips(9615) && f->minimumWidth() <= twips(9615) && f->maximumWidth() >= twips(9615))
        f->resize(twips(9615), f->height());
}

void pick_a_quiz::form_query_unload(bool& cancel, int unload_mode)
{
    if (frame_close_confirmed(cancel, unload_mode))
        state().end_on_unload = kTrue;
}

void pick_a_quiz::form_unload(bool& cancel)
{
    Q_UNUSED(cancel);
    error_log::step(QStringLiteral("pick_a_quiz form Unload()"), kSource, [] { forms::unload<Welcome>(); });
    if (state().end_on_unload == kTrue)
        quit_program();
}

void pick_a_quiz::form_terminate() { quit_program(); }

void pick_a_quiz::menu_about_Click()
{
    auto& s = state();
    s.return_form = forms::name_of<pick_a_quiz>();
    hide_form();
    error_log::step(QStringLiteral("menu_about_Click()"), kSource, [] {
        if (Form* about = forms::show<About1>())
            about->frame()->raise();
    });
    QPointer<pick_a_quiz> self(this);
    s.modal_wait = kTrue;
    program_run::wait_until([&] { return s.modal_wait != kTrue; });
    s.return_form.clear();
    // The about box shows this screen again only from its Close button; closed
    // from its frame it would leave the user without a window.
    if (self && is_loaded() && !form_visible() && !program_run::ended())
        show_form();
}

void pick_a_quiz::menu_contents_Click() { shell_open(this, help_target(), 1); }

void pick_a_quiz::menu_exit_Click()
{
    if (confirm_exit_program())
        program_run::end(0);
}

void pick_a_quiz::mnu_viewtestscorehistory_Click()
{
    const auto& s = state();
    const QString page = user_files::history_page(s.product_number, s.student_name);
    if (!files::exists(files::current_folder() + page)) {
        dialogs::msgbox(QStringLiteral("No history found for user ") + s.student_name
            + QStringLiteral(".  Please take a quiz first and try again."));
        return;
    }
    shell_open(this, page, 3);
}

void pick_a_quiz::cmd_reset_user_history_click()
{
    auto& s = state();
    if (dialogs::msgbox(QStringLiteral("Are you sure you want to clear all history for user ") + s.student_name
                + QStringLiteral("?"),
            dialogs::Buttons::YesNo, QStringLiteral("Clear History?"))
        == dialogs::Answer::No) {
        dialogs::msgbox(QStringLiteral("History NOT cleared."));
        return;
    }
    // The files of the name the tests were saved under, never of the raw text typed.
    const bool cleared = remove_user_history_files();
    read_results();
    if (cleared)
        dialogs::msgbox(s.student_name + QStringLiteral(" history has been cleared."));
    else
        dialogs::msgbox(s.student_name
            + QStringLiteral(" history could not be cleared completely.  Close any "
                             "program that has the history open and try again."));
}

void pick_a_quiz::mnu_check_for_upgrade123_Click()
{
    if (m_checking_upgrade)
        return;
    m_checking_upgrade = true;
    QPointer<pick_a_quiz> self(this);
    const QString host = maker_host();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const http_text::Reply reply = http_text::fetch(upgrade_check::version_url(host));
    QApplication::restoreOverrideCursor();
    if (!self || program_run::ended())
        return;
    m_checking_upgrade = false;
    // The answer is kept beside the program as the last published version.
    error_log::step(QStringLiteral("mnu_check_for_upgrade123_Click()"), kSource, [&] {
        files::write_atomic(files::program_folder() + QStringLiteral("Version.txt"),
            upgrade_check::version_file_bytes(reply.ok ? reply.text : QString()));
    });
    const QString published = upgrade_check::published_version(reply.text);
    switch (upgrade_check::judge(reply.ok, published, state().bank_version)) {
    case upgrade_check::Verdict::UpdateAvailable:
        if (dialogs::msgbox(QString::fromLatin1(upgrade_check::kUpdateQuestion), dialogs::Buttons::OKCancel,
                QString::fromLatin1(upgrade_check::kUpdateTitle))
            == dialogs::Answer::OK)
            shell_open(this, upgrade_check::download_page(host, basic::val(state().product_number)).toString(), 1);
        break;
    case upgrade_check::Verdict::UpToDate:
        dialogs::msgbox(QString::fromLatin1(upgrade_check::kLatest));
        break;
    case upgrade_check::Verdict::NoConnection:
        dialogs::msgbox(QString::fromLatin1(upgrade_check::kNoConnection));
        break;
    }
}

void pick_a_quiz::TipOfTheDay(bool show_at_startup)
{
    const std::unique_ptr<tip_of_day::TipClass> tips
        = tip_of_day::create(QString::fromLatin1(tip_of_day::kProgrammaticName));
    if (!tips)
        return;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    tips->show_tip(program, state().media_folder + QStringLiteral("TipOfDay.txt"), show_at_startup, this);
}

void pick_a_quiz::cmd_flashcards_Click()
{
    QPointer<pick_a_quiz> self(this);
    dialogs::msgbox(QStringLiteral("Flash Cards are an additional study tool included free with Tavix Tests.  Flash "
                                   "Cards show you ONLY the question (no possible answers, exhibits, or diagrams).  "
                                   "NOTE:  Some questions may not make sense in this mode, which may require the use "
                                   "of regular testing mode."),
        dialogs::Buttons::OK, QStringLiteral("Tavix Flash Cards"));
    error_log::step(QStringLiteral("cmd_flashcards_Click()"), kSource, [] { forms::show<Security>(); });
    if (self && !program_run::ended())
        error_log::step(QStringLiteral("cmd_flashcards_Click()"), kSource, [&] { unload_form(unload_by_code); });
}
