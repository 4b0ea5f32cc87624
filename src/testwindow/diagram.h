#pragma once
// The diagram viewer.

#include "platform/form.h"

class Diagram final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "Diagram";
    Diagram();
};
