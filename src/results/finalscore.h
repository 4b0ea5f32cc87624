#pragma once
// The score report of a finished test.

#include "platform/form.h"

class finalscore final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "finalscore";
    finalscore();

    void save_history();
};
