// The per-user files of the score report: names, the results file reader,
// the category-retake file, the history page and the history reset.

#include "platform/error_log.h"
#include "platform/files.h"
#include "report_fixture.h"
#include "results/history_page.h"
#include "results/results_file.h"
#include "results/user_files.h"
#include "state/program_state.h"
#include "state/test_seam.h"
#include "support/core_env.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

namespace {
// Turns an int position into the std::size_t index that the state's arrays take, so the loops and
// rows below can count with plain int.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Builds a QStringList from UTF-8 literals, so an expected row can be written as sl({"0", "1"}).
QStringList sl(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

// A results file as the test window writes it: " v, i" for i = 1..count.
QByteArray results_file_text(int count, const QList<int>& wrong)
{
    // For count 3 and wrong {2}, this gives " 0, 1\r\n 1, 2\r\n 0, 3\r\n". A 1 in the first field
    // is a mark, and the second field is the line's question number.
    QByteArray out;
    for (int i = 1; i <= count; ++i)
        out += (wrong.contains(i) ? " 1, " : " 0, ") + QByteArray::number(i) + "\r\n";
    return out;
}

// Reads question_results from position from through to, both ends included. For example, (1, 4)
// yields the four strings of entries 1, 2, 3 and 4.
QStringList results_entries(int from, int to)
{
    QStringList values;
    for (int i = from; i <= to; ++i)
        values << state().question_results[at(i)];
    return values;
}
} // namespace

// Each test function gets its own CoreEnv setup from init and its teardown from cleanup. Every
// file name here is built from the test number, product number and student name that init stores
// in the shared state.
class TestResultsFiles : public QObject {
    Q_OBJECT
    CoreEnv env;

private Q_SLOTS:
    void init()
    {
        // The environment is set up before the state fields are written. With 70318 and STUDENT,
        // the reader looks for 70318.STUDENT.results and the retake file is
        // 70318.STUDENT.categ.results.
        env.init();
        auto& s = state();
        s.test_number = QStringLiteral("70318");
        s.product_number = QStringLiteral("70318");
        s.student_name = QStringLiteral("STUDENT");
        s.exam_title = QStringLiteral("PowerBuilder 7 Developer");
        // A fixed English (United States) locale makes the default date text in result blocks come
        // out as month/day/year with a 12-hour clock and AM or PM, which is what the expected
        // strings hold.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup()
    {
        // The default locale goes back to the system's, so later tests do not inherit the fixed
        // one.
        QLocale::setDefault(QLocale::system());
        env.cleanup();
    }

    // The rows show the cleaning rules. Names are upper-cased and each character outside A to Z
    // becomes a blank. Blanks are kept in the two results names, but the history page name is
    // trimmed. For example, "../../etc/x" has six leading characters that each become a blank,
    // giving "      ETC X", while the page name gets just "ETC X".
    void file_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("categ");
        QTest::addColumn<QString>("history");
        QTest::newRow("plain") << "STUDENT"
                               << "70318.STUDENT.results"
                               << "70318.STUDENT.categ.results"
                               << "history.70318.STUDENT.htm";
        QTest::newRow("trailing blank kept but not in the page") << "ANN "
                                                                 << "70318.ANN .results"
                                                                 << "70318.ANN .categ.results"
                                                                 << "history.70318.ANN.htm";
        QTest::newRow("lower case and apostrophe") << "o'neil"
                                                   << "70318.O NEIL.results"
                                                   << "70318.O NEIL.categ.results"
                                                   << "history.70318.O NEIL.htm";
        QTest::newRow("no way out of the folder") << "../../etc/x"
                                                  << "70318.      ETC X.results"
                                                  << "70318.      ETC X.categ.results"
                                                  << "history.70318.ETC X.htm";
        // The accented letter is outside A to Z, so it becomes a blank. That gives "JOS " in the
        // results names and "JOS" once trimmed for the page.
        QTest::newRow("letters beyond A to Z") << QStringLiteral("Jos\u00e9") << "70318.JOS .results"
                                               << "70318.JOS .categ.results"
                                               << "history.70318.JOS.htm";
    }
    void file_names()
    {
        QFETCH(QString, name);
        QFETCH(QString, results);
        QFETCH(QString, categ);
        QFETCH(QString, history);
        QCOMPARE(user_files::results_file(QStringLiteral("70318"), name), results);
        QCOMPARE(user_files::categ_results_file(QStringLiteral("70318"), name), categ);
        QCOMPARE(user_files::history_page(QStringLiteral("70318"), name), history);
        // No cleaned name may hold a slash, so every file stays in the current folder whatever
        // name is typed.
        QVERIFY(!results.contains(QLatin1Char('/')) && !history.contains(QLatin1Char('/')));
    }

    // --- results file

    void read_results_data()
    {
        // A null file means the row writes no file at all, while QByteArray("") writes one of zero
        // bytes.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("first"); // entries 1 to 4
        QTest::addColumn<QStringList>("around"); // entries 1999 and 2000
        QTest::addColumn<int>("damaged_at"); // the first damaged line logged; 0 when none
        QTest::newRow("missing file") << QByteArray() << sl({"0", "0", "0", "0"}) << sl({"0", "0"}) << 0;
        // Wrong {2, 4, 2000} sets entries 2, 4 and 2000 to "1". Entry 1999 stays "0", and a clean
        // file leaves the error log empty.
        QTest::newRow("as written") << results_file_text(2000, {2, 4, 2000}) << sl({"0", "1", "0", "1"})
                                    << sl({"0", "1"}) << 0;
        // Only three lines exist, so entry 4 and the entries near 2000 read as "0".
        QTest::newRow("short file") << results_file_text(3, {1, 3}) << sl({"1", "0", "1", "0"}) << sl({"0", "0"}) << 0;
        QTest::newRow("long file stops at 2000")
            << results_file_text(2100, {1999, 2001, 2050}) << sl({"0", "0", "0", "0"}) << sl({"1", "0"}) << 0;
        // The third line has no number after it and still sets entry 3. So a line's place in the
        // file, not its second field, picks the entry, and bare LF line ends and blanks around the
        // value are accepted.
        QTest::newRow("LF endings and blanks")
            << QByteArray("1,1\n  0  , 2\n1\n") << sl({"1", "0", "1", "0"}) << sl({"0", "0"}) << 0;
        // Text in the value field counts as 0 without being logged as damage: damaged_at is 0
        // here.
        QTest::newRow("text reads as 0") << QByteArray(" 1, 1\r\nabc, 2\r\n 1, 3\r\n") << sl({"1", "0", "1", "0"})
                                         << sl({"0", "0"}) << 0;
        // A damaged line counts as not marked; every later mark is still read.
        QTest::newRow("a value other than 0 or 1 is not marked")
            << QByteArray(" 1, 1\r\n 1, 2\r\n 7, 3\r\n 1, 4\r\n") << sl({"1", "1", "0", "1"}) << sl({"0", "0"}) << 3;
        QTest::newRow("a negative value is not marked")
            << QByteArray(" 1, 1\r\n-1, 2\r\n 1, 3\r\n") << sl({"1", "0", "1", "0"}) << sl({"0", "0"}) << 2;
        QByteArray damaged_early = results_file_text(2000, {4, 1999, 2000});
        damaged_early.replace(" 0, 3\r\n", "2, 10\r\n");
        damaged_early.replace(" 0, 1500\r\n", " 9, 1500\r\n");
        QTest::newRow("damage early keeps every later mark")
            << damaged_early << sl({"0", "0", "0", "1"}) << sl({"1", "1"}) << 3;
        // A zero-byte file reads like a missing one: all "0" and nothing logged.
        QTest::newRow("empty file") << QByteArray("") << sl({"0", "0", "0", "0"}) << sl({"0", "0"}) << 0;
    }
    void read_results()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, first);
        QFETCH(QStringList, around);
        QFETCH(int, damaged_at);
        auto& s = state();
        s.question_results[at(3)] = QStringLiteral("1"); // stale value from before
        // Only a null QByteArray skips writing, so the "empty file" row does create a file.
        if (!file.isNull())
            CoreEnv::write_file(QStringLiteral("70318.STUDENT.results"), file);
        ::read_results();
        QCOMPARE(results_entries(1, 4), first);
        QCOMPARE(results_entries(1999, 2000), around);
        QCOMPARE(s.question_results[0], QString()); // entry 0 is never touched
        // The damage is logged once for the whole reading.
        const QByteArray log = CoreEnv::read_file(QStringLiteral("error.log"));
        // For a clean or missing file, the reader must write nothing to error.log.
        if (damaged_at == 0) {
            QVERIFY(log.isEmpty());
            return;
        }
        // Exactly one log line is written even when, as in the damaged-early row, two lines are
        // damaged.
        QCOMPARE(log.count('\n'), 1);
        // The log line names the reader and the format error, then gives the first damaged line
        // number from the row's damaged_at.
        QVERIFY2(log.contains(" - read_results() - pick_a_quiz321 - Invalid file format ("), log.constData());
        QVERIFY2(log.contains(QStringLiteral("the first at line %1; read as not marked) - ").arg(damaged_at).toUtf8()),
            log.constData());
    }

    // The reader takes 2000 lines and no more: a huge tail (sparse, so it
    // costs no disk) is never read, and many short lines cost one pass.
    void results_readers_read_what_they_need_data()
    {
        // The head is written first and the tail is appended after it.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("tail_line"); // repeated to 64 MiB; none: a sparse 1 GiB tail
        // Marks at 7 and 2000 give checkable entries at both ends of the 2000 lines the reader
        // takes.
        QTest::newRow("2000 lines and a 1 GiB tail") << results_file_text(2000, {7, 2000}) << QByteArray();
        QTest::newRow("64 MiB of short lines") << results_file_text(2000, {7, 2000}) << QByteArray(" 1, 1\r\n");
        // The head is a retake file with category 3, a count of 2 and records 7 and 2000. The
        // repeated " 5" lines follow as extra records.
        QTest::newRow("category retake of 64 MiB")
            << QByteArray("True\r\n 3;\r\n 2\r\n 7\r\n 2000\r\n") << QByteArray(" 5\r\n");
    }
    void results_readers_read_what_they_need()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail_line);
        // The row's head decides which reader runs: a head starting with True is read as a
        // category-retake file.
        const bool categ = head.startsWith("True");
        const QString name
            = categ ? QStringLiteral("70318.STUDENT.categ.results") : QStringLiteral("70318.STUDENT.results");
        CoreEnv::write_file(name, head);
        QFile file(name);
        // Opening in Append mode keeps the head and puts the tail after it.
        QVERIFY(file.open(QIODevice::Append));
        // With no tail line, the file is extended to 1 << 30 bytes (1 GiB). Otherwise the line is
        // repeated (4 << 20) / size times; for the 7-byte " 1, 1\r\n" that is 599186 copies, about
        // 4 MiB.
        if (tail_line.isEmpty())
            QVERIFY(file.resize(qint64(1) << 30));
        else
            file.write(tail_line.repeated((qint64(4) << 20) / tail_line.size()));
        file.close();
        auto& s = state();
        // The count of 2 becomes questions_to_ask, record 2000 sits at position 2, and position 3
        // holds the first tail record, 5. Records after the count are still stored.
        if (categ) {
            ::read_categ_results();
            // The retake reader is checked through questions_to_ask and question_order only.
            QCOMPARE(s.questions_to_ask, qint16(2));
            QCOMPARE(s.question_order[at(2)], qint16(2000));
            QCOMPARE(s.question_order[at(3)], qint16(5));
        } else {
            ::read_results();
            // Entries 6 to 8 read "0", "1", "0" from the head's mark at 7. Entry 2000 keeps its
            // "1" although " 1, 1" lines follow it in the tail.
            QCOMPARE(results_entries(6, 8), sl({"0", "1", "0"}));
            QCOMPARE(s.question_results[at(2000)], QStringLiteral("1"));
        }
    }

    void read_results_uses_cleaned_name()
    {
        state().student_name = QStringLiteral("ann");
        CoreEnv::write_file(QStringLiteral("70318.ANN.results"), results_file_text(5, {5}));
        ::read_results();
        QCOMPARE(state().question_results[at(5)], QStringLiteral("1"));
    }

    // --- category-retake file

    void categ_round_trip()
    {
        // With category_count at 17, the selection at 18 lies outside the bank and must not reach
        // the file.
        auto& s = state();
        s.category_count = 17;
        s.category_selected[at(3)] = kTrue;
        s.category_selected[at(12)] = kTrue;
        s.category_selected[at(18)] = kTrue; // beyond the bank's categories: not written
        s.wrong_count = 4;
        const QList<qint16> wrong = {57, 3, 190, 12};
        // wrong_list is filled from position 1 upward, in an order that is not sorted, to show the
        // file keeps that order.
        for (int k = 0; k < wrong.size(); ++k)
            s.wrong_list[at(k + 1)] = wrong[k];
        // Position 5 is past wrong_count 4, so the saved file must not include 99.
        s.wrong_list[at(5)] = 99; // past wrong_count
        ::save_categ_results();
        // The file holds "True", then the selected categories joined by ", " and closed with ";",
        // then the count, then one record per line. Each non-negative number gets a leading blank,
        // as in " 3, 12;".
        QCOMPARE(CoreEnv::read_file(QStringLiteral("70318.STUDENT.categ.results")),
            QByteArray("True\r\n 3, 12;\r\n 4\r\n 57\r\n 3\r\n 190\r\n 12\r\n"));

        // The state is reset and only the name fields are set again. questions_to_ask 47,
        // quiz_step 4 and quiz_offset 2 are values the reading must overwrite.
        test_seam::reset_state();
        auto& r = state();
        r.test_number = QStringLiteral("70318");
        r.student_name = QStringLiteral("STUDENT");
        r.questions_to_ask = 47;
        r.quiz_step = 4;
        r.quiz_offset = 2;
        r.question_results[at(57)] = QStringLiteral("1");
        const auto marks_before = r.question_results;
        ::read_categ_results();
        // A file that starts with True sets category_quiz to -1. Each listed category is set to -1
        // in both category_selected and category_present, and every other category up to 150 is 0.
        QCOMPARE(r.category_quiz, qint16(-1));
        for (int c = 1; c <= 150; ++c) {
            const qint16 expected = (c == 3 || c == 12) ? -1 : 0;
            QCOMPARE(r.category_selected[at(c)], expected);
            QCOMPARE(r.category_present[at(c)], expected);
        }
        QCOMPARE(r.wrong_count, qint16(4));
        // questions_to_ask becomes the number of records read, 4, and quiz_step and quiz_offset
        // both restart at 1.
        QCOMPARE(r.questions_to_ask, qint16(4));
        QCOMPARE(r.quiz_step, qint16(1));
        QCOMPARE(r.quiz_offset, qint16(1));
        // The records fill question_order from position 1 in file order: 57, 3, 190, 12.
        for (int k = 0; k < wrong.size(); ++k)
            QCOMPARE(r.question_order[at(k + 1)], wrong[k]);
        // No record number ever lands in question_results, and the marks of
        // earlier tests stay for the results file.
        QVERIFY(r.question_results == marks_before);
    }

    // With no wrong answers, the file ends with the " 0" count line. Reading it back gives
    // questions_to_ask 0 while still switching to the category quiz.
    void categ_without_wrong_answers()
    {
        auto& s = state();
        s.category_count = 17;
        s.category_selected[at(5)] = kTrue;
        s.wrong_count = 0;
        ::save_categ_results();
        QCOMPARE(
            CoreEnv::read_file(QStringLiteral("70318.STUDENT.categ.results")), QByteArray("True\r\n 5;\r\n 0\r\n"));
        s.questions_to_ask = 47;
        ::read_categ_results();
        QCOMPARE(s.questions_to_ask, qint16(0));
        QCOMPARE(s.category_quiz, qint16(-1));
    }

    void categ_no_category_selected()
    {
        // With nothing selected, the category line is just ";".
        state().category_count = 17;
        ::save_categ_results();
        QCOMPARE(CoreEnv::read_file(QStringLiteral("70318.STUDENT.categ.results")), QByteArray("True\r\n;\r\n 0\r\n"));
    }

    // After a first line other than a case-blind True, nothing changes. Once True is read,
    // category_quiz is -1 whatever follows. A bad category keeps the earlier ones and drops the
    // rest of the file, and a bad record ends the list. questions_to_ask then counts the records
    // stored.
    void categ_malformed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint16>("category_quiz");
        QTest::addColumn<QList<int>>("categories");
        QTest::addColumn<qint16>("questions_to_ask");
        QTest::addColumn<QList<int>>("order"); // entries 1 to 3
        // Before reading: category_quiz 0, questions_to_ask 47, order 1, 2, 3.
        QTest::newRow("first line not True") << QByteArray("False\r\n 3;\r\n 1\r\n 9\r\n") << qint16(0) << QList<int> {}
                                             << qint16(47) << QList<int> {1, 2, 3};
        // The first line is matched without regard to case, so TRUE opens the file like True.
        QTest::newRow("True in any case") << QByteArray("TRUE\r\n 3;\r\n 1\r\n 9\r\n") << qint16(-1) << QList<int> {3}
                                          << qint16(1) << QList<int> {9, 2, 3};
        // 151 is past the 150 categories. Category 3 before it is kept, but 4 after it, the count
        // and the record are all dropped, so questions_to_ask stays 47.
        QTest::newRow("category past 150") << QByteArray("True\r\n 3, 151, 4;\r\n 1\r\n 9\r\n") << qint16(-1)
                                           << QList<int> {3} << qint16(47) << QList<int> {1, 2, 3};
        // Category 0 is refused like 151: no category is marked and the rest is not read.
        QTest::newRow("category 0") << QByteArray("True\r\n 0;\r\n 1\r\n 9\r\n") << qint16(-1) << QList<int> {}
                                    << qint16(47) << QList<int> {1, 2, 3};
        // The text "x" stops the category list after 2, and the count and record are not read.
        QTest::newRow("category not a number") << QByteArray("True\r\n 2, x;\r\n 1\r\n 9\r\n") << qint16(-1)
                                               << QList<int> {2} << qint16(47) << QList<int> {1, 2, 3};
        // Anything after the semicolon on the category line is skipped, and the count and record
        // are still read.
        QTest::newRow("text after the semicolon ignored") << QByteArray("True\r\n 2;junk\r\n 1\r\n 9\r\n") << qint16(-1)
                                                          << QList<int> {2} << qint16(1) << QList<int> {9, 2, 3};
        // With no count line, question_order and questions_to_ask keep their earlier values.
        QTest::newRow("count missing") << QByteArray("True\r\n 2;\r\n") << qint16(-1) << QList<int> {2} << qint16(47)
                                       << QList<int> {1, 2, 3};
        // A count above 2000 is refused, and nothing after it is read.
        QTest::newRow("count past 2000") << QByteArray("True\r\n 2;\r\n 2001\r\n 9\r\n") << qint16(-1) << QList<int> {2}
                                         << qint16(47) << QList<int> {1, 2, 3};
        // A negative count is refused just like one above 2000.
        QTest::newRow("negative count") << QByteArray("True\r\n 2;\r\n-1\r\n 9\r\n") << qint16(-1) << QList<int> {2}
                                        << qint16(47) << QList<int> {1, 2, 3};
        // The count says 5 but two records follow, so questions_to_ask is 2: the records read, not
        // the stated count.
        QTest::newRow("fewer records than the count") << QByteArray("True\r\n 2;\r\n 5\r\n 9\r\n 8\r\n") << qint16(-1)
                                                      << QList<int> {2} << qint16(2) << QList<int> {9, 8, 3};
        // Count 3, then 9, 2001 and 7. 9 is stored, 2001 stops the list and 7 is never read, so
        // questions_to_ask is 1.
        QTest::newRow("record past 2000 ends the list")
            << QByteArray("True\r\n 2;\r\n 3\r\n 9\r\n 2001\r\n 7\r\n") << qint16(-1) << QList<int> {2} << qint16(1)
            << QList<int> {9, 2, 3};
        // A record of 0 stops the list before anything is stored, so questions_to_ask is 0 and the
        // order is unchanged.
        QTest::newRow("record 0 ends the list") << QByteArray("True\r\n 2;\r\n 2\r\n 0\r\n 7\r\n") << qint16(-1)
                                                << QList<int> {2} << qint16(0) << QList<int> {1, 2, 3};
        // "five" stops the list after 4, giving questions_to_ask 1.
        QTest::newRow("record not a number") << QByteArray("True\r\n 2;\r\n 2\r\n 4\r\nfive\r\n") << qint16(-1)
                                             << QList<int> {2} << qint16(1) << QList<int> {4, 2, 3};
        // The count 1 sets questions_to_ask to 1, yet the extra record 5 is still stored at
        // position 2.
        QTest::newRow("more records than the count") << QByteArray("True\r\n 2;\r\n 1\r\n 4\r\n 5\r\n") << qint16(-1)
                                                     << QList<int> {2} << qint16(1) << QList<int> {4, 5, 3};
        // A zero-byte file is treated like a first line that is not True.
        QTest::newRow("empty file") << QByteArray("") << qint16(0) << QList<int> {} << qint16(47)
                                    << QList<int> {1, 2, 3};
    }
    void categ_malformed()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint16, category_quiz);
        QFETCH(QList<int>, categories);
        QFETCH(qint16, questions_to_ask);
        QFETCH(QList<int>, order);
        auto& s = state();
        s.questions_to_ask = 47;
        s.quiz_step = 4;
        s.quiz_offset = 1;
        // Each position holds its own number and each result is "1", so any write to these arrays
        // shows up in the checks below.
        for (int i = 1; i <= 2000; ++i) {
            s.question_order[at(i)] = static_cast<qint16>(i);
            s.question_results[at(i)] = QStringLiteral("1");
        }
        CoreEnv::write_file(QStringLiteral("70318.STUDENT.categ.results"), file);
        ::read_categ_results();
        QCOMPARE(s.category_quiz, category_quiz);
        QList<int> marked;
        // For every category from 0 to 150, category_present must equal category_selected,
        // whatever the row.
        for (int c = 0; c <= 150; ++c) {
            if (s.category_selected[at(c)] == kTrue)
                marked << c;
            QCOMPARE(s.category_present[at(c)], s.category_selected[at(c)]);
        }
        QCOMPARE(marked, categories);
        QCOMPARE(s.questions_to_ask, questions_to_ask);
        QCOMPARE((QList<int> {s.question_order[1], s.question_order[2], s.question_order[3]}), order);
        // Positions 4 to 2000 must keep their own numbers. The rows' files hold at most three
        // records.
        for (int i = 4; i <= 2000; ++i)
            QCOMPARE(s.question_order[at(i)], qint16(i));
        // Reading the retake file never touches question_results.
        for (int i = 1; i <= 2000; ++i)
            QCOMPARE(s.question_results[at(i)], QStringLiteral("1"));
    }

    // Without a retake file, marks, category_quiz and questions_to_ask all stay as they were.
    void categ_missing_file_changes_nothing()
    {
        auto& s = state();
        s.questions_to_ask = 47;
        s.question_results[at(5)] = QStringLiteral("1");
        ::read_categ_results();
        QCOMPARE(s.question_results[at(5)], QStringLiteral("1"));
        QCOMPARE(s.category_quiz, qint16(0));
        QCOMPARE(s.questions_to_ask, qint16(47));
    }

    // --- history page

    void block_label_data()
    {
        // Choices 1 to 4 name Quiz A to D. The modes CATEG_WRONG and IMMEDIATE_WRONG turn even
        // choice 2 into Final Exam, SAVED_WRONG keeps the letter, and choices 5 and 6 are always
        // Final Exam.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::newRow("quiz B") << 2 << "ALL"
                                << "Quiz B";
        QTest::newRow("quiz D saved wrong") << 4 << "SAVED_WRONG"
                                            << "Quiz D";
        QTest::newRow("quiz B category retake") << 2 << "CATEG_WRONG"
                                                << "Final Exam";
        QTest::newRow("quiz B immediate retake") << 2 << "IMMEDIATE_WRONG"
                                                 << "Final Exam";
        QTest::newRow("all questions") << 5 << "ALL"
                                       << "Final Exam";
        QTest::newRow("final exam") << 6 << "CATEGORIES"
                                    << "Final Exam";
    }
    void block_label()
    {
        QFETCH(int, choice);
        QFETCH(QString, mode);
        QFETCH(QString, label);
        QCOMPARE(history::block_label(static_cast<qint16>(choice), mode), label);
    }

    // 7 right of 9 shows as 77%. 700 / 9 is 77.8, so the percentage is cut down, not rounded, and
    // the bar below takes the same width, 77%.
    void result_block()
    {
        history::BlockInput in;
        in.quiz_choice = 1;
        in.quiz_mode = QStringLiteral("ALL");
        in.right_count = 7;
        in.questions_to_ask = 9;
        in.now = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
        QCOMPARE(history::result_block(in),
            QStringLiteral("<p><b> Quiz A - Results:</b><br> 77%&nbsp;&nbsp;(7/9)&nbsp;&nbsp;-&nbsp;&nbsp;Date: "
                           "Saturday 3/14/2026 9:26:53 AM<hr align=left width=77% size=15 NOSHADE COLOR=NAVY>"));

        // Texts and names pair up by position into one table row each, in order. The German locale
        // changes the day name and date form in the block.
        in.result_texts = QStringList {QStringLiteral(" 75% (3/4)"), QStringLiteral("100% (1/1)")};
        in.result_names = QStringList {QStringLiteral("DataWindows"), QStringLiteral("Menus")};
        in.locale = QLocale(QLocale::German, QLocale::Germany);
        QCOMPARE(history::result_block(in),
            QStringLiteral("<p><b> Quiz A - Results:</b><br> 77%&nbsp;&nbsp;(7/9)&nbsp;&nbsp;-&nbsp;&nbsp;Date: "
                           "Samstag 14.03.2026 09:26:53<hr align=left width=77% size=15 NOSHADE COLOR=NAVY>"
                           "<b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 "
                           "style=\"border-collapse: collapse\" bordercolor=#111111 width=50% id=AutoNumber1> "
                           "<tr> <td width=50 align=center><u>&nbsp;% </u></td>   <td><u>&nbsp;Exam Module "
                           "</u></td></tr><tr><td  align=center> 75% (3/4)</td><td>DataWindows</td></tr>"
                           "<tr><td  align=center>100% (1/1)</td><td>Menus</td></tr></table><p>&nbsp;</p>"));

        in = history::BlockInput {};
        // A default BlockInput with 0 of 0 gives 0% and a 0% bar. Midnight prints as 12:00:00 AM
        // under the English locale.
        in.quiz_choice = 6;
        in.now = QDateTime(QDate(2026, 3, 15), QTime(0, 0, 0));
        QCOMPARE(history::result_block(in),
            QStringLiteral("<p><b> Final Exam - Results:</b><br> 0%&nbsp;&nbsp;(0/0)&nbsp;&nbsp;-&nbsp;&nbsp;Date: "
                           "Sunday 3/15/2026 12:00:00 AM<hr align=left width=0% size=15 NOSHADE COLOR=NAVY>"));
    }

    // The history block of a finished test comes from the shared state: its
    // score, and the listed categories only while the bank has categories.
    void history_block_from_the_state()
    {
        // The fixture finishes test choice 3 with 5 right of 12. The per-category texts are padded
        // to three digits before the %, so a category with no questions reads "  0% (0/0)".
        fixture::bank_header(env.media_folder());
        fixture::finished_test(fixture::mixed_entries(), 3);
        const QDateTime now(QDate(2026, 3, 14), QTime(9, 26, 53));
        history::BlockInput in = history::finished_test_block(state(), false, now);
        QCOMPARE(in.quiz_choice, qint16(3));
        QCOMPARE(in.quiz_mode, QStringLiteral("ALL"));
        QCOMPARE(in.right_count, qint16(5));
        QCOMPARE(in.questions_to_ask, qint16(12));
        QCOMPARE(in.now, now);
        QCOMPARE(in.result_texts,
            (QStringList {QStringLiteral(" 80% (4/5)"), QStringLiteral(" 25% (1/4)"), QStringLiteral("  0% (0/3)"),
                QStringLiteral("  0% (0/0)")}));
        QCOMPARE(in.result_names,
            (QStringList {QStringLiteral("DataWindows"), QStringLiteral("PowerScript & Events"),
                QStringLiteral("Menus"), QStringLiteral("Debugger")}));

        // With categories switched off, the category lists come back empty while the score stays.
        state().categories_enabled = kFalse;
        in = history::finished_test_block(state(), false, now);
        QVERIFY(in.result_texts.isEmpty() && in.result_names.isEmpty());
        QCOMPARE(in.right_count, qint16(5));
    }

    // The name keeps its trailing blank, and angle brackets in it become &lt; and &gt;. The
    // title's ampersand is left as written.
    void heading_escapes_the_name()
    {
        QCOMPARE(history::heading_line(QStringLiteral("ANN "), QStringLiteral("PB & 7")),
            QStringLiteral("<html><center><h2> History Report for ANN  </h2><h3> PB & 7 </h3></center>Best "
                           "Possible Result 100%<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr>"
                           "<p>&nbsp;</p></html>"));
        QVERIFY(history::heading_line(QStringLiteral("<b>"), {}).contains(QLatin1String("for &lt;b&gt; </h2>")));
    }

    void page_with_block()
    {
        // For an empty page, the heading comes first, then the block, each ending in CRLF.
        QCOMPARE(history::page_with_block({}, QStringLiteral("H"), QStringLiteral("B1")), QByteArray("H\r\nB1\r\n"));
        // For an existing page, its first line is kept instead of the new heading "X", and the new
        // block goes right after it, above the older blocks.
        QCOMPARE(history::page_with_block("H\r\nB1\r\n", QStringLiteral("X"), QStringLiteral("B2")),
            QByteArray("H\r\nB2\r\nB1\r\n"));
        // Older lines are kept byte for byte, whatever their line ends.
        QCOMPARE(history::page_with_block("H\nB1\nB0", QStringLiteral("X"), QStringLiteral("B2")),
            QByteArray("H\nB2\r\nB1\nB0"));
        // A first line with no line end gets CRLF added before the block.
        QCOMPARE(history::page_with_block("H", QStringLiteral("X"), QStringLiteral("B2")), QByteArray("H\r\nB2\r\n"));
    }

    void stale_scratch_copy_never_replaces_the_page()
    {
        const QString page = QStringLiteral("history.70318.STUDENT.htm");
        CoreEnv::write_file(page, "H\r\nB2\r\nB1\r\n");
        // A scratch copy that cannot be written (here a folder stands in its
        // place) does not matter: the page is built from itself.
        QDir().mkpath(QStringLiteral("temp.hist/old"));
        // The page is built from its own content, so B3 goes above B2 and B1 even though temp.hist
        // is a folder.
        history::add_block_to_page(page, QStringLiteral("H"), QStringLiteral("B3"));
        QCOMPARE(CoreEnv::read_file(page), QByteArray("H\r\nB3\r\nB2\r\nB1\r\n"));
    }

    // After each add, temp.hist holds the page as it was just before that add. When no page exists
    // yet, that is the heading line alone.
    void scratch_copy_holds_the_previous_page()
    {
        const QString page = QStringLiteral("history.70318.STUDENT.htm");
        history::add_block_to_page(page, QStringLiteral("H"), QStringLiteral("B1"));
        QCOMPARE(CoreEnv::read_file(QStringLiteral("temp.hist")), QByteArray("H\r\n"));
        history::add_block_to_page(page, QStringLiteral("H"), QStringLiteral("B2"));
        QCOMPARE(CoreEnv::read_file(QStringLiteral("temp.hist")), QByteArray("H\r\nB1\r\n"));
        QCOMPARE(CoreEnv::read_file(page), QByteArray("H\r\nB2\r\nB1\r\n"));
        // The old page's second name is gone once it is the scratch copy.
        QCOMPARE(QDir().entryList({page + QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A full disk: neither the page nor its scratch copy is left empty or cut short.
    void full_disk_keeps_the_history_page()
    {
        // FullDisk needs a small file system it mounts itself. Where that cannot be mounted, the
        // test is skipped.
        FullDisk disk(env.work_folder() + QStringLiteral("disk"));
        if (!disk.mounted())
            QSKIP("mounting a small file system is not allowed here");
        QVERIFY(QDir::setCurrent(disk.folder()));
        const QString page = QStringLiteral("history.70318.STUDENT.htm");
        // The 6000 bytes of the old page make the rebuilt page larger than the room left once the
        // disk is filled.
        const QByteArray old_page = "H\r\n" + QByteArray(6000, 'b') + "\r\n";
        const QByteArray old_scratch = "H\r\nolder\r\n";
        CoreEnv::write_file(page, old_page);
        CoreEnv::write_file(QStringLiteral("temp.hist"), old_scratch);
        disk.fill();
        QStringList scratch_failures;
        // The lambda turns the call into one expression for QVERIFY_THROWS_EXCEPTION. The callback
        // collects the detail of each scratch-copy error.
        const auto add = [&] {
            history::add_block_to_page(page, QStringLiteral("H"), QStringLiteral("B2"),
                [&](const AppError& e) { scratch_failures << e.detail; });
        };
        QVERIFY_THROWS_EXCEPTION(AppError, add());
        QCOMPARE(CoreEnv::read_file(page), old_page);
        QCOMPARE(CoreEnv::read_file(QStringLiteral("temp.hist")), old_scratch);
        // The page failed first: the scratch copy was not touched, and nothing is left beside them.
        QVERIFY(scratch_failures.isEmpty());
        // No file named after the page with a suffix may be left, hidden ones included. The
        // working folder is reset to the work folder at the end.
        QCOMPARE(QDir().entryList({page + QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(QDir::setCurrent(env.work_folder()));
    }

    void unreadable_page_is_left_alone()
    {
        // When running as root, permissions do not stop reading, so the test is skipped.
        if (::geteuid() == 0)
            QSKIP("file permissions do not bind this user");
        const QString page = QStringLiteral("history.70318.STUDENT.htm");
        CoreEnv::write_file(page, "H\r\nB1\r\n");
        // A write-only page cannot be read, so adding a block must throw AppError and leave it as
        // it was.
        QFile::setPermissions(page, QFileDevice::WriteOwner);
        QVERIFY_THROWS_EXCEPTION(AppError, history::add_block_to_page(page, QStringLiteral("H"), QStringLiteral("B2")));
        // Read permission is restored before the page is read back for the check.
        QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(CoreEnv::read_file(page), QByteArray("H\r\nB1\r\n"));
    }

    // --- the files "Reset User History" deletes

    void remove_user_history_files_data()
    {
        // The rows cover a trailing blank and a name that needs cleaning.
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "STUDENT";
        QTest::newRow("name with a trailing blank") << "ANN ";
        QTest::newRow("name as typed") << "o'neil";
    }
    void remove_user_history_files()
    {
        QFETCH(QString, name);
        auto& s = state();
        s.student_name = name;
        // The expected names come from the same user_files functions, so they follow whatever
        // cleaning those apply. The page name uses product_number, the same 70318 here.
        const QStringList own = {user_files::results_file(s.test_number, name),
            user_files::categ_results_file(s.test_number, name), user_files::history_page(s.product_number, name)};
        for (const QString& f : own)
            CoreEnv::write_file(f, "x\r\n");
        // Another user's files must survive the deletion.
        CoreEnv::write_file(QStringLiteral("70318.OTHER.results"), results_file_text(2, {1}));
        CoreEnv::write_file(QStringLiteral("history.70318.OTHER.htm"), "x\r\n");
        QVERIFY(::remove_user_history_files());
        for (const QString& f : own)
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        QVERIFY(QFile::exists(QStringLiteral("70318.OTHER.results")));
        QVERIFY(QFile::exists(QStringLiteral("history.70318.OTHER.htm")));
        // Nothing left to delete is no failure.
        QVERIFY(::remove_user_history_files());
    }

    // The folder cannot be deleted as a file, so the call returns false. The results file is still
    // removed, so one failure does not stop the other deletions.
    void file_that_cannot_be_deleted_is_reported()
    {
        // A history page that cannot be deleted (a folder of that name here).
        QDir().mkpath(QStringLiteral("history.70318.STUDENT.htm/inside"));
        CoreEnv::write_file(QStringLiteral("70318.STUDENT.results"), results_file_text(2, {1}));
        QVERIFY(!::remove_user_history_files());
        QVERIFY(!QFile::exists(QStringLiteral("70318.STUDENT.results")));
    }
};

// The test runs without a GUI application; the moc include supplies the Q_OBJECT code for this
// class.
QTEST_GUILESS_MAIN(TestResultsFiles)
#include "test_results_files.moc"
