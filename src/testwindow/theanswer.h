#pragma once
// The explanation window: the explanation page of a question in its browser
// view, with feedback mail to the author, the web link, print and close.
// Every way of closing it enables the test window's Next again.

#include "platform/form.h"

#include <QString>

class QFrame;
class QPushButton;
class WebBrowser;

class theanswer final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "theanswer";
    theanswer();

    WebBrowser* text1;
    QFrame* Frame1;
    QPushButton* Command1;
    QPushButton* webcmd;
    QPushButton* Command2;
    QPushButton* Closeb;

    // Completes the page (style, category, identification, exhibit links,
    // pictures, tutor) and writes it into the view.
    void set_wow_explanation_html(QString& page);
    void ClickClose();
    Q_INVOKABLE void HTML_Click1(const QString& which);
    void Command1_Click();
    void webcmd_Click();
    void Command2_Click();
    void Closeb_Click();

protected:
    void form_load() override;
    void form_resize() override;
    void form_unload(bool& cancel) override;
    void form_terminate() override;

private:
    void enable_next_and_hide();
};
