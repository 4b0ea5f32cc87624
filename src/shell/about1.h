#pragma once
// The about box: the edition's picture, the product details and a support mail button.

#include "platform/form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class About1 final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "About1";
    About1();

    QLabel* Image1;
    QPlainTextEdit* Text1;
    QPushButton* Command3;
    QPushButton* Command1;
    QLabel* Label1;

    void Command1_Click();
    void Command3_Click();

protected:
    void form_load() override;
    void form_unload(bool& cancel) override;
    void form_terminate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
