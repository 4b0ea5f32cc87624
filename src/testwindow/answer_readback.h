#pragma once
// Reading the answer back from the question page's form fields into the
// question's record. A field the page cannot give counts as not chosen, and
// a text it cannot give leaves the typed answer as it was.

#include "banks/question_record.h"

#include <QString>

#include <functional>
#include <optional>

struct PageFields {
    // The ticked state of the index-th field of that name in the form "frm".
    std::function<std::optional<bool>(const QString& name, int index)> checked;
    // The value of the field of that name in the form "frm".
    std::function<std::optional<QString>(const QString& name)> value;
};

// Next reads "Radio_Button", "Check_Box", "Fill_In" and "WinSim"; Back all but "WinSim".
enum class ReadBack { Next, Back };

void read_answer_back(
    const QString& kind, qint16 answer_count, const PageFields& page, question_record& record, ReadBack mode);
