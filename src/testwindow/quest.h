#pragma once
// The test window: one question at a time as a page, graded on Next.

#include "platform/form.h"

class quest final : public Form {
    Q_OBJECT

public:
    static constexpr const char* kFormName = "quest";
    quest();

    void show_quest();
    void show_answer();
    void HTML_Click(const QString& element_id);
};
