// The test window: its controls, load, layout, closing and menu commands.
// The question cycle (pages, buttons, timer) is in quest_cycle.cpp.

#include "testwindow/quest.h"

#include "platform/basic_text.h"
#include "platform/error_log.h"
#include "platform/program_run.h"
#include "platform/web_browser.h"
#include "platform/widget_helpers.h"
#include "selection/pick_a_quiz.h"
#include "shell/user_settings.h"
#include "shell/utilities.h"
#include "state/program_state.h"
#include "testwindow/question_display.h"
#include "testwindow/question_page.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kSource = QStringLiteral("quest3");
const QColor kDarkBlue(4, 0, 89);
const QColor kEditionColour(235, 163, 83);
constexpr int kMinWidth = 10200;
constexpr int kMinHeight = 7590;

const QString kArial = QStringLiteral("Arial");

// A label of the score column or the status line: bold, centred, and drawn
// smaller rather than cut off when its text does not fit.
QLabel* fit_label(QWidget* parent, const char* name, const QString& text, const widgets::Twips& at, qreal points = 8.25)
{
    auto* l = widgets::placed(new widgets::FitLabel(text, parent), name, at);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setContentsMargins(3, 0, 3, 0);
    widgets::set_font(l, kArial, points, true);
    return l;
}

// A button of the strip: bold, its caption drawn smaller when it would not fit.
QPushButton* strip_button(
    QWidget* parent, const QString& name, const QString& caption, const widgets::Twips& at, const QString& family)
{
    QPushButton* b = widgets::button(parent, name, caption, at);
    widgets::set_font(b, family, 8.25, true);
    widgets::fit_caption(b);
    return b;
}
} // namespace

quest::quest()
    : Form(QString::fromLatin1(kFormName), FormKind::MdiChild)
{
    setWindowIcon(QApplication::windowIcon());
    build_menus();
    build_controls();
    set_caption(QStringLiteral("Tavix Practice Test"));
    if (QWidget* f = frame(); f != this)
        f->setMinimumSize(twips(kMinWidth), twips(kMinHeight));
    else
        setMinimumSize(twips(kMinWidth), twips(kMinHeight));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &quest::Timer1_Timer);
    // Key preview: the window sees key presses before its controls.
    qApp->installEventFilter(this);
}

quest::~quest() { qApp->removeEventFilter(this); }

void quest::build_controls()
{
    // Below the menu bar the window is the program's dark blue.
    m_client = widgets::named(new QWidget(this), "client");
    m_client->setAutoFillBackground(true);
    widgets::set_colour(m_client, QPalette::Window, kDarkBlue);

    WebBrowser1 = widgets::named(WebBrowser::create(m_client), "WebBrowser1");
    WebBrowser1->setAccessibleName(QStringLiteral("Question page"));
    WebBrowser1->set_initial_focus(QStringLiteral("frm"), QStringLiteral("NEXT"));
    connect(WebBrowser1, &WebBrowser::navigate_complete, this, [] { state().page_loaded = kTrue; });
    connect(WebBrowser1, &WebBrowser::document_complete, this, [] { state().page_loaded = kTrue; });

    // The score column.
    Frame1 = widgets::named(new QFrame(m_client), "Frame1");
    Frame1->setAutoFillBackground(true);
    widgets::set_colour(Frame1, QPalette::Window, Qt::white);
    widgets::set_colour(Frame1, QPalette::WindowText, Qt::black);
    Label3 = fit_label(Frame1, "Label3", QStringLiteral("QUEST #"), {0, 120, 735, 255});
    question_number = fit_label(Frame1, "question_number", QString(), {0, 360, 735, 375}, 13.5);
    widgets::expose_value(question_number, QStringLiteral("Question number"));
    Gauge1 = widgets::placed(new QFrame(Frame1), "Gauge1", {120, 720, 495, kGaugeHeight});
    Gauge1->setStyleSheet(QStringLiteral("background: #000080;"));
    Gauge1->setAccessibleName(QStringLiteral("Score gauge"));
    Gauge1->hide();
    the_gauge = widgets::placed(new QFrame(Frame1), "the_gauge", {120, 720, 495, kGaugeHeight});
    the_gauge->setStyleSheet(QStringLiteral("background: #ff0000;"));
    the_gauge->setAccessibleName(QStringLiteral("Share answered wrong"));
    Percent_Right = fit_label(Frame1, "Percent_Right", QStringLiteral("0%"), {0, 3000, 735, 255});
    widgets::expose_value(Percent_Right, QStringLiteral("Percent right"));
    auto separator = [this](const char* name, int y) {
        auto* line = widgets::named(new QFrame(Frame1), name);
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(twips(120), twips(y), twips(600), 1);
        line->setStyleSheet(QStringLiteral("color: #808080; background: #808080;"));
        return line;
    };
    Line2 = separator("Line2", 3300);
    Label2 = fit_label(Frame1, "Label2", QStringLiteral("SCORE:"), {0, 3360, 735, 255});
    score = fit_label(Frame1, "score", QStringLiteral("0/0"), {0, 3600, 735, 435});
    widgets::expose_value(score, QStringLiteral("Score"));
    Line1 = separator("Line1", 4080);
    Label4 = fit_label(Frame1, "Label4", QStringLiteral("QID:"), {0, 4140, 735, 255});
    qid = fit_label(Frame1, "qid", QString(), {0, 4380, 735, 255});
    widgets::expose_value(qid, QStringLiteral("Question ID"));
    lbltimeleft = fit_label(Frame1, "lbltimeleft", QStringLiteral("TIME LEFT:"), {0, 4740, 735, 375});
    lbltimeleft->setWordWrap(true);
    lbltimeleft->hide();
    lbltime = fit_label(Frame1, "lbltime", QString(), {0, 5160, 735, 615});
    lbltime->setWordWrap(true);
    widgets::expose_value(lbltime, QStringLiteral("Time left"));
    lbltime->hide();

    // The button strip; the status line takes its whole width.
    Frame2 = widgets::named(new QFrame(m_client), "Frame2");
    Frame2->setAutoFillBackground(true);
    Frame2->resize(twips(10095), twips(975));
    whatdoin = fit_label(Frame2, "whatdoin", QString(), {60, 0, 9975, 375});
    whatdoin->setWordWrap(true);
    whatdoin->setStyleSheet(QStringLiteral("color: white;"));
    widgets::expose_value(whatdoin, QStringLiteral("Status"));
    const QString sans = QApplication::font().family();
    cluebutton
        = strip_button(Frame2, QStringLiteral("cluebutton"), QStringLiteral("CLUE"), {120, 240, 735, 375}, kArial);
    cluebutton->setAccessibleName(QStringLiteral("Clue"));
    cmdtutor = strip_button(
        Frame2, QStringLiteral("cmdtutor"), QStringLiteral("Online Tutor"), {840, 240, 1215, 375}, kArial);
    cmdtutor->setToolTip(QStringLiteral("Launches a web browser for a brief presentation."));
    cmd_buttons[2] = strip_button(
        Frame2, QStringLiteral("cmd_buttons_2"), QStringLiteral("Launch Simulator"), {2040, 240, 1935, 375}, sans);
    cmd_buttons[3] = strip_button(
        Frame2, QStringLiteral("cmd_buttons_3"), QStringLiteral("Launch Drag and Drop"), {3960, 240, 2175, 375}, sans);
    cmd_buttons[1] = strip_button(
        Frame2, QStringLiteral("cmd_buttons_1"), QStringLiteral("<- Bac&k"), {7800, 360, 1095, 375}, sans);
    cmd_buttons[1]->setAccessibleName(QStringLiteral("Back"));
    cmd_buttons[0] = strip_button(
        Frame2, QStringLiteral("cmd_buttons_0"), QStringLiteral("&Next ->"), {8880, 360, 1095, 375}, sans);
    cmd_buttons[0]->setAccessibleName(QStringLiteral("Next"));
    cmd_buttons[0]->setDefault(true);
    for (int i = 0; i < 3; ++i) {
        exhibitbutton[i] = strip_button(Frame2, QStringLiteral("exhibitbutton_") + QString::number(i),
            QStringLiteral("Exhibit ") + QString::number(i + 1), {120 + 960 * i, 600, 975, 375}, kArial);
        diagrambutton[i] = strip_button(Frame2, QStringLiteral("diagrambutton_") + QString::number(i),
            QStringLiteral("Diagram ") + QString::number(i + 1), {3000 + 960 * i, 600, 975, 375}, kArial);
        exhibitbutton[i]->hide();
        diagrambutton[i]->hide();
    }
    cmdtutor->hide();
    cmd_buttons[2]->hide();
    cmd_buttons[3]->hide();

    for (int i = 0; i < 4; ++i)
        connect(cmd_buttons[i], &QPushButton::clicked, this, [this, i] { cmd_buttons_Click(i); });
    for (int i = 0; i < 3; ++i) {
        connect(exhibitbutton[i], &QPushButton::clicked, this, [this, i] { exhibitbutton_Click(i); });
        connect(diagrambutton[i], &QPushButton::clicked, this, [this, i] { diagrambutton_Click(i); });
    }
    connect(cluebutton, &QPushButton::clicked, this, &quest::cluebutton_Click);

    setTabOrder(cmd_buttons[0], cmd_buttons[1]);
    setTabOrder(cmd_buttons[1], cluebutton);
    setTabOrder(cluebutton, WebBrowser1);
}

QString quest::menu_font_or_default(const QString& family) const
{
    for (int k = 1; k <= 2; ++k) {
        if (widgets::plain_caption(menufont[k]->text()) == family)
            return family;
    }
    return QStringLiteral("Times New Roman");
}

void quest::prepare_ahead()
{
    // The page font the load will choose (the saved one, or else the first of
    // the menu) and a page like the questions in it: the view lays them out
    // now, while the student is still choosing, not at the first question.
    const QString family = menu_font_or_default(user_settings::saved_font_name());
    try {
        qint16 size = basic::to_int16(basic::cdbl(user_settings::saved_font_size()));
        if (size < 1)
            size = 12;
        WebBrowser1->set_default_font(family, size);
        WebBrowser1->warm_up_with(sample_question_page(size, family));
    } catch (const AppError&) {
        // A stored size out of range or a missing page head: the first
        // question reports them; there is nothing to ready.
    }
}

void quest::form_load()
{
    auto& s = state();
    const QString label = QStringLiteral("quest form Load()");
    auto step = [&label](const std::function<void()>& action) { error_log::step(label, kSource, action); };

    step([&] { set_size_twips(kMinWidth, kMinHeight); });
    step([&] { mnu_embed_media_player->setVisible(s.tutor_available == kTrue); });
    step([&] {
        s.question_page_ready = kBlankPageDue;
        for (int k = 1; k <= 6; ++k)
            s.option_letters[k] = answer_letter(k) + QStringLiteral(".\t");
    });
    step([&] { m_score_column_width = 735; });
    step([&] {
        if (s.oem_code == QLatin1String("norv")) {
            mnu_about->setVisible(false);
            widgets::set_colour(m_client, QPalette::Window, kEditionColour);
            widgets::set_colour(Frame2, QPalette::Window, kEditionColour);
        }
    });
    step([&] { s.page_font_size = basic::to_int16(basic::cdbl(user_settings::saved_font_size())); });
    step([&] { s.page_font_name = user_settings::saved_font_name(); });
    step([&] {
        for (int k = 1; k <= 6; ++k)
            menusize[k]->setChecked(page_font_sizes[k] == s.page_font_size);
        const QString saved = s.page_font_name;
        s.page_font_name = menu_font_or_default(saved);
        for (int k = 1; k <= 2; ++k)
            menufont[k]->setChecked(widgets::plain_caption(menufont[k]->text()) == s.page_font_name);
        if (s.page_font_name != saved)
            user_settings::save_font_name(s.page_font_name);
    });
    step([&] {
        mnu_embed_media_player->setChecked(s.embed_media_player == 1);
        s.retake_quiz = 0;
        mnu_show_when_right->setChecked(s.show_when_right == 1);
        mnu_show_when_wrong->setChecked(s.show_when_wrong == 1);
        mnu_show_answer_count->setChecked(s.show_answer_count == 1);
        mnu_back_button->setChecked(s.show_back_button == 1);
    });
    step([&] {
        s.mail_type = user_settings::mail_type();
        if (s.mail_type == QLatin1String("outlook")) {
            mnu_outlook->setChecked(true);
            mnu_webmail->setChecked(false);
        } else if (s.mail_type == QLatin1String("web")) {
            mnu_outlook->setChecked(false);
            mnu_webmail->setChecked(true);
        } else {
            mnu_outlook->setChecked(false);
            mnu_webmail->setChecked(false);
        }
    });
    step([&] { whatdoin->setText(load_status_line()); });
    skip_status_once = kTrue;
    Timer1->start();
}

void quest::form_activate()
{
    error_log::step(QStringLiteral("quest form Activate()"), kSource, [] { forms::load<pick_a_quiz>(); });
}

void quest::form_resize()
{
    auto& s = state();
    QWidget* f = frame();
    // A minimized window keeps its sizes for when it comes back; its inside is laid out all the same.
    if (!f->isMinimized() && !(sub_window() && sub_window()->isMinimized())) {
        if (height_twips() < kMinHeight)
            f->resize(f->width(), twips(kMinHeight));
        if (width_twips() < kMinWidth)
            f->resize(twips(kMinWidth), f->height());
        if (s.saved_quest_height > 0) {
            const int h = s.saved_quest_height;
            s.saved_quest_height = 0;
            f->resize(f->width(), twips(h));
        }
        if (s.saved_quest_width > 0) {
            const int w = s.saved_quest_width;
            s.saved_quest_width = 0;
            f->resize(twips(w), f->height());
        }
    }
    lay_out();
}

void quest::lay_out()
{
    const int menu_height = menu_bar->sizeHint().height();
    menu_bar->setGeometry(0, 0, width(), menu_height);
    m_client->setGeometry(0, menu_height, width(), std::max(0, height() - menu_height));
    const int w = m_client->width();
    const int h = m_client->height();
    const int strip = twips(1000);
    const int column = twips(m_score_column_width);
    const int top = twips(10);
    const int browser_height = std::max(0, h - strip - top);
    WebBrowser1->setGeometry(0, top, std::max(0, w - column), browser_height);
    Frame1->setGeometry(WebBrowser1->x() + WebBrowser1->width(), top, column, browser_height);
    Frame2->move((w - Frame2->width()) / 2, h - strip + twips(15));
}

void quest::form_query_unload(bool& cancel, int unload_mode)
{
    if (!frame_close_confirmed(cancel, unload_mode))
        return;
    // Yes ends the program at once; no window's unload runs.
    program_run::end(0);
    cancel = true;
}

void quest::form_unload(bool& cancel)
{
    Q_UNUSED(cancel);
    Timer1->stop();
    if (state().end_on_unload != kFalse)
        quit_program();
    else
        error_log::step(QStringLiteral("quest form Unload()"), kSource, [] { forms::unload<pick_a_quiz>(); });
}

void quest::form_terminate() { quit_program(); }

bool quest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && is_loaded()) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool ours = widget && (widget == this || isAncestorOf(widget));
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (ours && enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Enter presses the focused button, or else the default button Next.
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                button->click();
                return true;
            }
            if (cmd_buttons[0]->isVisible() && cmd_buttons[0]->isEnabled()) {
                if (!key->isAutoRepeat())
                    cmd_buttons[0]->click();
                return true;
            }
        }
        if (ours && key->modifiers() == Qt::AltModifier && !WebBrowser1->isAncestorOf(widget)) {
            // Alt and a key: the page gets the focus, so its access keys work.
            WebBrowser1->setFocus(Qt::ShortcutFocusReason);
            QWidget* target = QApplication::focusWidget();
            if (target && target != widget && WebBrowser1->isAncestorOf(target)) {
                QKeyEvent copy(
                    key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
                QApplication::sendEvent(target, &copy);
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}
