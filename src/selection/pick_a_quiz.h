#pragma once
// The selection screen: quiz, size, time, categories and options; builds and starts a test.

#include "platform/form.h"

class pick_a_quiz final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "pick_a_quiz";
    pick_a_quiz();

    void start_the_quiz_from_command1();
    void cmd_reset_user_history_click();
};
