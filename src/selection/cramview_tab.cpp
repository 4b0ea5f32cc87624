#include "selection/cramview_tab.h"

#include "platform/basic_text.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/picture_button.h"
#include "platform/spin_buttons.h"
#include "results/saver_settings.h"
#include "selection/pick_a_quiz.h"
#include "state/program_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
int number_of(const QLabel* label) { return static_cast<int>(basic::val(label->text())); }
} // namespace

void connect_cramview_tab(pick_a_quiz* window)
{
    // The tab opens with its design values (3, 6, not random); the saver
    // itself reads what "Save Configuration" stored.
    const auto spin = [window](SpinButtons* spinner, bool correct_answer_seconds) {
        QObject::connect(
            spinner, &SpinButtons::stepped_up, window, [=] { cramview_step(window, correct_answer_seconds, true); });
        QObject::connect(
            spinner, &SpinButtons::stepped_down, window, [=] { cramview_step(window, correct_answer_seconds, false); });
    };
    spin(window->VScroll4, false);
    spin(window->VScroll3, true);
    QObject::connect(window->cmdok, &QPushButton::clicked, window, [window] { cramview_save(window); });
    QObject::connect(window->cmdSet, &QPushButton::clicked, window, [window] { cramview_set_default(window); });
    QObject::connect(window->Label12, &LinkLabel::clicked, window, [window] { cramview_set_default(window); });
}

void cramview_step(pick_a_quiz* window, bool correct_answer_seconds, bool up)
{
    QLabel* label = correct_answer_seconds ? window->lbldisplaycorr : window->lbldisplayans;
    label->setText(QString::number(saver::spinner_step(number_of(label), up)));
}

void cramview_save(pick_a_quiz* window)
{
    saver::save_settings(
        number_of(window->lbldisplayans), number_of(window->lbldisplaycorr), window->chkRandom->isChecked());
}

void cramview_set_default(pick_a_quiz* window)
{
    Q_UNUSED(window);
    const auto& s = state();
    const QString folder = s.app_folder.isEmpty() ? files::program_folder() : s.app_folder;
    const saver::InstallResult result = saver::install_screen_saver(s.product_number, folder);
    dialogs::msgbox(saver::install_message(result), dialogs::Buttons::OK, QStringLiteral("Tavix Cramview"));
}
