#pragma once
// Flash cards, and the full-screen study screen saver.

#include "platform/form.h"

class Security final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "Security";
    Security();
};
