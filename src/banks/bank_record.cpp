#include "banks/bank_record.h"

#include "state/program_state.h"

namespace {
QString text_of(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }
} // namespace

void fill_record(const BankRecord& r)
{
    if (r.number < 1 || r.number > kMaxRecord)
        return;
    question_record& q = state().questions[static_cast<std::size_t>(r.number)];
    q.question_text = text_of(r.question);
    q.explanation = text_of(r.explanation);
    q.clue = text_of(r.clue);
    q.answer_type = text_of(r.answer_type);
    q.reference = text_of(r.reference);
    for (std::size_t k = 0; k < r.answers.size() && r.answers[k].text; ++k) {
        if (r.answers[k].correct)
            q.correct_flags[k + 1] = 1;
        q.answers[k + 1] = text_of(r.answers[k].text);
    }
    if (r.exhibit)
        q.exhibits[1] = text_of(r.exhibit);
    q.category = static_cast<qint16>(r.category);
}

void clear_bank_fields()
{
    auto& s = state();
    for (int i = 1; i <= kMaxRecord; ++i) {
        question_record& q = s.questions[static_cast<std::size_t>(i)];
        for (int k = 1; k <= 6; ++k) {
            q.answers[static_cast<std::size_t>(k)].clear();
            q.correct_flags[static_cast<std::size_t>(k)] = 0;
        }
        for (int k = 1; k <= 3; ++k) {
            q.diagrams[static_cast<std::size_t>(k)].clear();
            q.exhibits[static_cast<std::size_t>(k)].clear();
        }
        q.clue.clear();
        q.reference.clear();
        q.category = 1;
        q.tutor_media.clear();
        q.part_tag.clear();
    }
    for (int c = 1; c <= kMaxCategory; ++c)
        s.category_names[static_cast<std::size_t>(c)].clear();
}
