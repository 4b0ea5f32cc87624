// Speed of the end of a test: reading a 2,000-line results file, the score
// report's load and save_history over a history page of 1,000 earlier
// blocks; then how save_history's cost grows with the page.
//
// The first round is the first end of a test in the process, and each round
// includes painting the score report. Before each round the program is idle
// for a moment, as while the student reads the last question.
//
//   bench_report [rounds] [--screen-reader]
//                 (runs headless unless QT_QPA_PLATFORM is set; --screen-reader
//                 times it with accessibility on and a reader listening)

#include "banks/dev_ass_1/dev_ass_1.h"
#include "platform/form.h"
#include "platform/program_run.h"
#include "results/finalscore.h"
#include "results/history_page.h"
#include "results/results_file.h"
#include "results/user_files.h"
#include "screen_reader.h"
#include "state/program_state.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A final exam over the whole bank: two answers in three right, every
// category asked.
void finished_final_exam()
{
    auto& s = state();
    s.student_name = QStringLiteral("STUDENT");
    s.test_number = s.product_number;
    s.quiz_choice = 6;
    s.quiz_mode = QStringLiteral("ALL");
    s.quiz_step = 1;
    s.quiz_offset = 1;
    s.questions_to_ask = s.record_count;
    s.right_count = 0;
    for (int c = 1; c <= kMaxCategory; ++c) {
        s.category_totals[at(c)] = 0;
        s.category_rights[at(c)] = 0;
    }
    for (int i = 1; i <= s.record_count; ++i) {
        s.question_order[at(i)] = static_cast<qint16>(i);
        auto& r = s.questions[at(i)];
        r.qid = static_cast<qint16>(i);
        r.status = i % 3 == 0 ? 2 : 1;
        const int category = r.category == 0 ? 1 : r.category;
        ++s.category_totals[at(category)];
        if (r.status == 1) {
            ++s.right_count;
            ++s.category_rights[at(category)];
        }
    }
}

QByteArray results_file()
{
    QByteArray text;
    for (int i = 1; i <= kMaxRecord; ++i)
        text += (i % 7 == 0 ? " 1, " : " 0, ") + QByteArray::number(i) + "\r\n";
    return text;
}

// A page of the given number of blocks, each with a module table of the bank's categories.
QByteArray history_page(int blocks)
{
    const auto& s = state();
    history::BlockInput in;
    in.quiz_choice = 1;
    in.right_count = 31;
    in.questions_to_ask = 47;
    in.now = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    for (int c = 1; c <= s.category_count; ++c) {
        in.result_texts << QStringLiteral(" 66% (2/3)");
        in.result_names << s.category_names[at(c)];
    }
    const QByteArray block = history::result_block(in).toUtf8() + "\r\n";
    QByteArray page = history::heading_line(s.student_name, s.exam_title).toUtf8() + "\r\n";
    page.reserve(page.size() + block.size() * blocks);
    for (int i = 0; i < blocks; ++i)
        page += block;
    return page;
}

void write(const QString& name, const QByteArray& bytes)
{
    // On the disk before the round starts, as a page kept from earlier tests is:
    // the round is not charged for writing out the benchmark's own files.
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()
        || ::fsync(f.handle()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The headless platform's notes (no raise(), no runtime folder) are not results.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool reader = arguments.contains(QStringLiteral("--screen-reader"));
    const int given = arguments.size() > 1 ? arguments[1].toInt() : 0;
    const int rounds = given > 0 ? std::max(3, given) : 31;
    if (reader)
        bench::start_screen_reader();

    QTemporaryDir work;
    QDir::setCurrent(work.path());
    forms::register_type<finalscore>();
    dev_ass_1::load_bank_header();
    finished_final_exam();
    auto& s = state();

    const QString page_name = user_files::history_page(s.product_number, s.student_name);
    const QByteArray page_1000 = history_page(1000);
    write(user_files::results_file(s.test_number, s.student_name), results_file());
    // A student with 1,000 tests behind him also has the scratch copy of the page before the last one.
    write(user_files::history_scratch(), history_page(999));

    std::vector<double> read_ms, load_ms, save_ms, total_ms;
    for (int round = 0; round < rounds; ++round) {
        write(page_name, page_1000);
        // The test window builds the report while the last question is read.
        forms::make_ahead<finalscore>();
        program_run::wait_until([] { return false; }, 300);
        QElapsedTimer t;
        t.start();
        read_results();
        const qint64 read = t.nsecsElapsed();
        auto* report = forms::load<finalscore>();
        report->show_form();
        report->frame()->repaint();
        const qint64 load = t.nsecsElapsed();
        report->save_history();
        const qint64 end = t.nsecsElapsed();
        forms::unload<finalscore>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        read_ms.push_back(read / 1e6);
        load_ms.push_back((load - read) / 1e6);
        save_ms.push_back((end - load) / 1e6);
        total_ms.push_back(end / 1e6);
    }
    const QByteArray saved = QFile(page_name).exists() ? QByteArray() : QByteArray("missing page");
    std::printf("end of a test: %d questions, %d categories, results file of 2000 lines, history page of 1000 "
                "blocks (%.1f MB); median of %d rounds%s\n",
        int(s.questions_to_ask), int(s.category_count), page_1000.size() / 1e6, rounds,
        reader ? ", screen reader listening" : "");
    std::printf("  first in the process: read %.2f ms, load and paint %.2f ms, save_history %.2f ms, all %.2f ms "
                "(goal: under 30 ms)\n",
        read_ms[0], load_ms[0], save_ms[0], total_ms[0]);
    std::printf("  read_results          %7.2f ms\n", median(read_ms));
    std::printf("  load and paint        %7.2f ms\n", median(load_ms));
    std::printf("  save_history          %7.2f ms\n", median(save_ms));
    std::printf("  load + save_history   %7.2f ms   (goal: under 30 ms)\n", median(load_ms) + median(save_ms));
    std::printf("  all three             %7.2f ms\n%s", median(total_ms), saved.constData());
    if (reader)
        std::printf("  accessibility events  %d\n", bench::screen_reader_events());
    std::fflush(stdout);

    std::printf("\nsave_history against the size of the page (median of %d rounds)\n", rounds);
    std::printf("  %7s %10s %12s %14s\n", "blocks", "MB", "ms", "ms per MB");
    auto* report = forms::load<finalscore>();
    for (const int blocks : {125, 250, 500, 1000, 2000, 4000}) {
        const QByteArray page = history_page(blocks);
        std::vector<double> ms;
        for (int round = 0; round < rounds; ++round) {
            write(page_name, page);
            QElapsedTimer t;
            t.start();
            report->save_history();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        const double m = median(ms);
        std::printf("  %7d %10.2f %12.2f %14.2f\n", blocks, page.size() / 1e6, m, m / (page.size() / 1e6));
    }
    return 0;
}
