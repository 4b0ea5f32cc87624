#pragma once
// The explanation window: verdict, correct answers, explanation, references.

#include "platform/form.h"

class theanswer final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "theanswer";
    theanswer();
};
