#include "banks/question_record.h"

namespace {
QString letter(int n, int last) { return n >= 1 && n <= last ? QString(QChar(u'A' + (n - 1))) : QString(); }
} // namespace

QString quiz_letter(int quiz_choice) { return letter(quiz_choice, 4); }

QString answer_letter(int k) { return letter(k, 6); }

bool is_exercise_marker(const QString& diagram1)
{
    return diagram1 == QLatin1String("xxsim") || diagram1 == QLatin1String("xxxdnd")
        || diagram1 == QLatin1String("xxxmssim") || diagram1 == QLatin1String("xxxmssim2")
        || diagram1 == QLatin1String("winsim");
}

bool is_fill_in_type(const QString& answer_type) { return answer_type.left(4).toUpper() == QLatin1String("FILL"); }

bool is_no_reorder_type(const QString& answer_type)
{
    return answer_type.compare(QLatin1String("no_reorder"), Qt::CaseInsensitive) == 0;
}
