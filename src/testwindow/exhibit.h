#pragma once
// The text-exhibit viewer.

#include "platform/form.h"

class Exhibit final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "Exhibit";
    Exhibit();
};
