#include "results/flash_cards.h"

#include "platform/basic_text.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

QString html_to_text(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("<br>"), crlf);
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    return out;
}

qint16 build_card_order(RecordArray<qint16>& card_order, qint16 record_count)
{
    const qint16 card_count = record_count;
    for (int i = 1; i <= kMaxRecord; ++i)
        card_order[static_cast<size_t>(i)] = static_cast<qint16>(i);
    for (int i = 1; i <= card_count; ++i) {
        // The draw is made in single precision, as the cards have always been dealt.
        const float u = std::min(static_cast<float>(random_gen::rnd()), std::nextafter(1.0f, 0.0f));
        const auto r = static_cast<int>(std::floor(static_cast<float>(card_count) * u + 1.0f));
        // A position outside the array is a swap that cannot happen: skip it.
        if (i > kMaxRecord || r < 1 || r > kMaxRecord)
            continue;
        std::swap(card_order[static_cast<size_t>(i)], card_order[static_cast<size_t>(r)]);
    }
    return card_count;
}

QString card_question_face(qint16 record_index, const question_record& record)
{
    return QStringLiteral("Question # ") + basic::str(record_index) + crlf + record.question_text;
}

QString card_answer_face(const question_record& record)
{
    const bool fill_in = is_fill_in_type(record.answer_type);
    QString face;
    for (int k = 1; k <= 6; ++k) {
        const auto uk = static_cast<size_t>(k);
        if ((record.correct_flags[uk] == 1 || fill_in) && !basic::trim(record.answers[uk]).isEmpty())
            face += crlf + answer_letter(k) + QStringLiteral(".) ") + record.answers[uk];
    }
    face += crlf;
    face += crlf + QStringLiteral("Correct answer(s): ");
    for (int k = 1; k <= 6; ++k) {
        if (record.correct_flags[static_cast<size_t>(k)] == 1)
            face += QLatin1Char(' ') + answer_letter(k);
    }
    face += crlf;
    face += crlf + record.explanation;
    return face;
}

qint16 next_card_position(qint16 card_position, qint16 card_count)
{
    if (card_position >= card_count || card_position >= kMaxRecord || card_position < 1)
        return 1;
    return static_cast<qint16>(card_position + 1);
}
