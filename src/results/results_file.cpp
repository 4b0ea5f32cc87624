#include "results/results_file.h"

#include "state/program_state.h"

void read_results()
{
    auto& s = state();
    for (int i = 1; i <= kMaxRecord; ++i)
        s.question_results[static_cast<std::size_t>(i)] = QStringLiteral("0");
}
