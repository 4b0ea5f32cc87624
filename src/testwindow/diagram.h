#pragma once
// The diagram viewer: a picture of the question in a browser view.

#include "platform/form.h"

class QPushButton;
class WebBrowser;

class Diagram final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "Diagram";
    Diagram();

    WebBrowser* Image1;
    QPushButton* Command1;

    void show_picture(const QString& path);
    void Command1_Click();

protected:
    void form_load() override;
    void form_resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint m_content_place;
};
