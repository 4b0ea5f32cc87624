#include "testwindow/answer_readback.h"

#include <algorithm>

namespace {
bool ticked(const PageFields& page, const QString& name, int index)
{
    return page.checked && page.checked(name, index).value_or(false);
}
} // namespace

void read_answer_back(
    const QString& kind, qint16 answer_count, const PageFields& page, question_record& record, ReadBack mode)
{
    const int count = std::clamp<int>(answer_count, 0, 6);
    if (kind == QLatin1String("Radio_Button") || (kind == QLatin1String("WinSim") && mode == ReadBack::Next)) {
        for (int i = 1; i <= count; ++i)
            record.chosen_flags[i] = ticked(page, QStringLiteral("radio1"), i - 1) ? 1 : 0;
    } else if (kind == QLatin1String("Check_Box")) {
        for (int k = 1; k <= 6; ++k)
            record.chosen_flags[k] = 0;
        for (int k = 1; k <= count; ++k) {
            if (ticked(page, QStringLiteral("ans") + QString::number(k), 0))
                record.chosen_flags[k] = 1;
        }
    } else if (kind == QLatin1String("Fill_In")) {
        if (page.value) {
            if (const std::optional<QString> typed = page.value(QStringLiteral("txt_fill")))
                record.typed_answer = *typed;
        }
    }
}
