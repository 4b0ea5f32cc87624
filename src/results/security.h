#pragma once
// One top-level window with two modes: the flash cards (a question, then its
// correct answers and explanation, card after card), and, when the program
// was started as the study screen saver, the full-screen saver that fades
// questions in, reveals and marks their answers and fades them out until a
// key or a mouse movement ends the program.

#include "platform/form.h"
#include "results/saver_schedule.h"

#include <QRgb>

#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class Security final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "Security";
    Security();
    ~Security() override;

    // The flash cards.
    QLabel* Label2;
    QPlainTextEdit* Text1;
    QPushButton* cmd_main;
    QPushButton* cmd_next;
    QPushButton* Command3;

    // The saver's panel, above the flash-card controls.
    QFrame* Frame1;
    QLabel* lblQuestnum;
    QLabel* lblQuestion;
    std::array<QLabel*, 7> lblAnswer {}; // 1 to 6
    QFrame* Picture1; // the logo box scrolling along the bottom
    QLabel* Label1;
    QLabel* lblTestinfo;
    QLabel* Label3;
    QLabel* Image1;
    QLabel* Image2;
    QTimer* FadeTimer;
    QTimer* scrolllogo;

    // Flash cards.
    void show_quest();
    void show_answer();
    void cmd_main_Click();
    void Command3_Click();
    // The card's text as the text box holds it (lines end with CR LF).
    QString card_text() const { return m_card_text; }
    qint16 card_position() const { return m_card_position; }
    qint16 answer_next() const { return m_answer_next; }

    // The saver.
    void FadeTimer_Timer();
    void scrolllogo_Timer();
    void Picture1_KeyDown();
    // x and y in twips within the panel.
    void Frame1_MouseMove(int x, int y);
    void show_saver_question();
    void fade_in_question();
    void reveal_answers();
    void size_answer_fonts();
    void layout_answers();
    void highlight_correct_answers();
    void fade_out();

    bool saver_mode() const { return m_saver; }
    qint16 resolution_class() const { return m_resolution_class; }
    const saver::Settings& saver_settings() const { return m_settings; }
    const saver::Cycle& saver_cycle() const { return m_cycle; }
    int answer_margin() const { return m_answer_margin; }
    // A label's text and back colours as the saver set them.
    static QRgb text_colour(const QLabel* label);
    static QRgb back_colour(const QLabel* label);

protected:
    void form_load() override;
    void form_activate() override;
    void form_resize() override;
    void form_query_unload(bool& cancel, int unload_mode) override;
    void form_unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build_flash_card_controls();
    void build_saver_panel();
    void load_window_mode();
    void load_saver_mode();
    void set_card_text(const QString& text);
    void end_saver(bool show_cursor_first);
    question_record* saver_record();
    void fit_height(QLabel* label);
    int screen_width_twips() const;
    void paint_fade_step(int step, int every);

    bool m_saver = false;
    QString m_card_text;
    qint16 m_card_position = 0;
    qint16 m_answer_next = 0;

    qint16 m_resolution_class = 0;
    saver::Settings m_settings;
    saver::Cycle m_cycle;
    int m_answer_margin = 0;
    int m_logo_left = 0; // twips
    int m_last_mouse_x = 0;
    int m_last_mouse_y = 0;
    bool m_ending = false;
};
