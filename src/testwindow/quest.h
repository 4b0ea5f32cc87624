#pragma once
// The test window: one question at a time as a page in its browser view, a
// score column at its right, a button strip below, a status line and menus.
// Grading, the page texts and the end of the test live in their own files;
// this window shows them and handles the user's commands.

#include "platform/form.h"
#include "state/program_state.h"

#include <QString>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class QTimer;
class WebBrowser;
struct ScoreFigures;

class quest final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "quest";
    // The full gauge's height in twips.
    static constexpr int kGaugeHeight = 2175;
    // The sizes of the Size menu items 1 to 6.
    static constexpr std::array<int, 7> page_font_sizes = {0, 8, 10, 12, 14, 18, 20};

    quest();
    ~quest() override;

    WebBrowser* WebBrowser1;
    QFrame* Frame1;
    QLabel* Label3;
    QLabel* question_number;
    QFrame* Gauge1;
    QFrame* the_gauge;
    QLabel* Percent_Right;
    QLabel* Label2;
    QLabel* score;
    QLabel* Label4;
    QLabel* qid;
    QFrame* Line1;
    QFrame* Line2;
    QLabel* lbltimeleft;
    QLabel* lbltime;
    QFrame* Frame2;
    QLabel* whatdoin;
    QPushButton* cluebutton;
    QPushButton* cmdtutor;
    std::array<QPushButton*, 4> cmd_buttons {};
    std::array<QPushButton*, 3> exhibitbutton {};
    std::array<QPushButton*, 3> diagrambutton {};
    QTimer* Timer1;

    QMenuBar* menu_bar;
    QAction* mnu_print_question;
    QAction* mnu_end_and_grade;
    QAction* mnu_exit_program;
    std::array<QAction*, 3> menufont {}; // 1..2
    std::array<QAction*, 7> menusize {}; // 1..6
    QAction* mnu_save_font;
    QAction* mnu_show_when_wrong;
    QAction* mnu_show_when_right;
    QAction* mnu_show_answer_count;
    QAction* mnu_back_button;
    QAction* mnu_embed_media_player;
    QAction* mnu_answer_top;
    QAction* mnu_answer_bottom;
    QAction* mnu_outlook;
    QAction* mnu_webmail;
    QAction* mnu_change_email;
    QAction* mnu_contents;
    QAction* mnu_about;

    // The test cycle.
    void show_quest();
    void show_answer();
    void set_wow_question_html(QString& page);
    Q_INVOKABLE void HTML_Click(const QString& which);
    void cmd_buttons_Click(int index);
    void Timer1_Timer();

    // The score column: what the grading works out.
    void show_score(const ScoreFigures& figures);
    double bar_height() const { return m_bar_height; }

    // The menu commands.
    void mnu_print_question_Click();
    void mnu_end_and_grade_Click();
    void mnu_exit_program_Click();
    void menufont_Click(int index);
    void menusize_Click(int index);
    void mnu_save_font_Click();
    void mnu_show_when_wrong_Click();
    void mnu_show_when_right_Click();
    void mnu_show_answer_count_Click();
    void mnu_back_button_Click();
    void mnu_embed_media_player_Click();
    void mnu_answer_top_Click();
    void mnu_answer_bottom_Click();
    void mnu_outlook_Click();
    void mnu_webmail_Click();
    void mnu_change_email_Click();
    void mnu_contents_Click();
    void mnu_about_Click();

    // The buttons of the question's extras.
    void cluebutton_Click();
    void exhibitbutton_Click(int index);
    void diagrambutton_Click(int index);

    // The exercise programs.
    void launch_dnd();
    void launch_MSsim();
    void launch_MSsim2();
    void launch_WinSim();

protected:
    void form_load() override;
    void form_activate() override;
    void form_resize() override;
    void lay_out_ahead() override { lay_out(); }
    void prepare_ahead() override;
    void form_query_unload(bool& cancel, int unload_mode) override;
    void form_unload(bool& cancel) override;
    void form_terminate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The family when the Format Font menu offers it, else the menu's first.
    QString menu_font_or_default(const QString& family) const;
    void build_controls();
    void build_menus();
    void lay_out();
    void next_question();
    void go_back();
    void read_page_back(bool from_next);
    void cmd_launch_sim();
    void set_bar_height(double twips_height);
    void redraw_question();

    QWidget* m_client = nullptr;
    qint16 single_answer_question = kTrue;
    qint16 skip_status_once = kFalse;
    int m_score_column_width = 735;
    double m_bar_height = kGaugeHeight;
    bool m_expiring = false;
};
