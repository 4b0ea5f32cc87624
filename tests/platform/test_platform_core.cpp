// The platform services without windows: the original language's text and
// number rules, the settings store, files and lines, INI lookups, the error
// log, writes that are whole or not at all, and the chart player's data.

#include "platform/basic_text.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/pie_data.h"
#include "platform/settings_store.h"
#include "platform/tip_file.h"
#include "support/core_env.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <memory>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Lowers the largest file this process may write: a write that the file's
// buffer took in then fails when it is flushed, as on a full disk, for root
// as for anyone.
class FileSizeLimit final {
public:
    // Saves the current limits first so the destructor can put them back. Exceeding RLIMIT_FSIZE
    // normally sends SIGXFSZ, which ends the process; with the signal ignored, the write fails
    // with an error instead, and the code under test has to report it.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // The signal is ignored before the limit is lowered, so no write in between can end the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        // Only the soft limit is lowered and the hard limit stays, so the destructor may raise it
        // again without privileges.
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    // Restores the limit before the default signal action, the reverse of the constructor's order.
    // The tests reset it before the test framework writes its own results, so that output is never
    // cut short.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // A copy would restore the same limits twice, and the second restore could undo a later limit.
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    // Filled by getrlimit in the constructor; it holds both the soft and the hard limit as they
    // were.
    rlimit m_old {};
};

// Hidden names are included so that a dot-named scratch file left by a failed write still shows
// up; sorting by name gives stable lists to compare.
QStringList files_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Builds the expected lines of the data rows from UTF-8 literals, so a row fits on one line.
QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromUtf8(t);
    return out;
}

// The chart player's variables around the given pie data.
QString pie_variables(const QString& pie)
{
    // For a pie of "X" this gives "BackgroundImage=graph_back.jpg&PieValues=<pieData>X</pieData>",
    // the two variables that the parser reads.
    return QStringLiteral("BackgroundImage=graph_back.jpg&PieValues=<pieData>") + pie + QStringLiteral("</pieData>");
}
} // namespace

// Qt Test calls init before each test function and cleanup after it, so every test starts from the
// folders and state that CoreEnv sets up.
class TestPlatformCore : public QObject {
    Q_OBJECT
    CoreEnv env;

private Q_SLOTS:
    void init() { env.init(); }
    void cleanup() { env.cleanup(); }

    // basic::str puts a blank where the sign would be for zero and positive numbers, and drops the
    // zero before the point: 0.7 gives " .7" and -0.5 gives "-.5". Trailing zeros never appear.
    void number_to_text_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("positive") << 12.0 << QStringLiteral(" 12");
        QTest::newRow("zero") << 0.0 << QStringLiteral(" 0");
        QTest::newRow("negative") << -3.0 << QStringLiteral("-3");
        QTest::newRow("fraction") << 0.7 << QStringLiteral(" .7");
        QTest::newRow("negative fraction") << -0.5 << QStringLiteral("-.5");
        QTest::newRow("decimals") << 66.7 << QStringLiteral(" 66.7");
        QTest::newRow("no trailing zeros") << 2.5 << QStringLiteral(" 2.5");
    }

    void number_to_text()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The comparison is exact, so the leading blank is part of what is checked.
        QCOMPARE(basic::str(value), text);
    }

    // basic::val skips blanks even inside the number ("1 2" reads as 12) and accepts an exponent
    // ("-3.5e2x" gives -350). It stops at the first character that cannot go on, such as a comma,
    // and gives 0 when no number leads.
    void leading_number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << QStringLiteral("12") << 12.0;
        QTest::newRow("blanks and letters") << QStringLiteral("  12abc") << 12.0;
        QTest::newRow("blank inside") << QStringLiteral("1 2") << 12.0;
        QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("point first") << QStringLiteral(".5") << 0.5;
        QTest::newRow("exponent") << QStringLiteral("-3.5e2x") << -350.0;
        QTest::newRow("stops at comma") << QStringLiteral("7,3") << 7.0;
    }

    void leading_number()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(basic::val(text), value);
    }

    // trim removes spaces only, so tabs stay: " \ta \t " gives "\ta \t". round_half_away moves
    // halves away from zero, and with a digit count it rounds 66.66666 to 66.7. 32767 is the
    // largest value that fits in 16 bits; 32768, or "40000" as text, throws AppError.
    void trimming_and_16_bits()
    {
        QCOMPARE(basic::trim(QStringLiteral(" \ta \t ")), QStringLiteral("\ta \t"));
        QCOMPARE(basic::round_half_away(2.5), 3.0);
        QCOMPARE(basic::round_half_away(-2.5), -3.0);
        QCOMPARE(basic::round_half_away(66.66666, 1), 66.7);
        QCOMPARE(basic::to_int16(qint64(32767)), qint16(32767));
        QVERIFY_THROWS_EXCEPTION(AppError, basic::to_int16(qint64(32768)));
        QVERIFY_THROWS_EXCEPTION(AppError, basic::cint16(QStringLiteral("40000")));
    }

    // The two ways a text becomes a 16-bit whole number: the leading number of
    // a typed box, and the strict form of a stored setting.
    void whole_numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("leading"); // -1: no value
        QTest::addColumn<int>("strict");
        QTest::newRow("digits") << QStringLiteral("12") << 12 << 12;
        QTest::newRow("blanks around") << QStringLiteral(" 12 ") << 12 << 12;
        QTest::newRow("letters after") << QStringLiteral("12abc") << 12 << -1;
        // Unlike round_half_away, these conversions round halves to even: 2.5 gives 2 and 3.5
        // gives 4. Only the leading form accepts letters after the digits, and neither form
        // accepts a value beyond 16 bits.
        QTest::newRow("half to even") << QStringLiteral("2.5") << 2 << 2;
        QTest::newRow("half up to even") << QStringLiteral("3.5") << 4 << 4;
        QTest::newRow("beyond 16 bits") << QStringLiteral("40000") << -1 << -1;
        QTest::newRow("no number") << QStringLiteral("abc") << 0 << -1;
        QTest::newRow("empty") << QString() << 0 << -1;
    }

    void whole_numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, leading);
        QFETCH(int, strict);
        // Maps an empty optional to -1, the sentinel that the data rows use; no row expects a real
        // -1, so the two never clash.
        const auto value_of = [](std::optional<qint16> v) { return v ? int(*v) : -1; };
        QCOMPARE(value_of(basic::try_cint16(text)), leading);
        QCOMPARE(value_of(basic::strict_int16(text)), strict);
        // cdbl must throw only for rows that the strict form rejects and number_value also
        // rejects, such as "12abc", "abc" and the empty text.
        if (strict < 0 && !basic::number_value(text))
            QVERIFY_THROWS_EXCEPTION(AppError, basic::cdbl(text));
    }

    // plain writes no sign blank, unlike basic::str: 0.7 gives ".7" and 5.0 gives "5". The results
    // cover the int, qint16 and double overloads.
    void plain_numbers()
    {
        QCOMPARE(basic::plain(12), QStringLiteral("12"));
        QCOMPARE(basic::plain(qint16(-3)), QStringLiteral("-3"));
        QCOMPARE(basic::plain(0.7), QStringLiteral(".7"));
        QCOMPARE(basic::plain(5.0), QStringLiteral("5"));
    }

    void settings_keep_values_and_ignore_case()
    {
        // The section and key names are saved in one case and read back in another, so lookups
        // must ignore case; the value keeps its leading blank.
        QVERIFY(settings_store::save(
            QStringLiteral("tavixtest"), QStringLiteral("stuff"), QStringLiteral("Name"), QStringLiteral(" 12")));
        QCOMPARE(settings_store::get(QStringLiteral("TAVIXTEST"), QStringLiteral("Stuff"), QStringLiteral("name")),
            QStringLiteral(" 12"));
        QCOMPARE(settings_store::get(QStringLiteral("tavixtest"), QStringLiteral("stuff"), QStringLiteral("missing"),
                     QStringLiteral("dflt")),
            QStringLiteral("dflt"));
        // A value with a comma and a blank comes back as the same single text.
        QVERIFY(settings_store::save(
            QStringLiteral("tavixtest"), QStringLiteral("stuff"), QStringLiteral("list"), QStringLiteral("a, b")));
        QCOMPARE(settings_store::get(QStringLiteral("tavixtest"), QStringLiteral("stuff"), QStringLiteral("list")),
            QStringLiteral("a, b"));
        // The store lives under the test's own configuration folder.
        const QString file = settings_store::file_of(QStringLiteral("tavixtest"));
        // The file name is resolved by the store, so this check shows that it writes inside the
        // test's work folder.
        QVERIFY(file.startsWith(env.work_folder()));

        // Saving what the store holds leaves the file as it is; a change replaces it.
        const auto inode = [&file] {
            struct stat info { };
            return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };
        const ino_t before = inode();
        // The app and section are named in another case and the value is the same, so nothing
        // should be written.
        QVERIFY(settings_store::save(
            QStringLiteral("TavixTest"), QStringLiteral("Stuff"), QStringLiteral("list"), QStringLiteral("a, b")));
        QCOMPARE(inode(), before);
        QVERIFY(settings_store::save(
            QStringLiteral("tavixtest"), QStringLiteral("stuff"), QStringLiteral("list"), QStringLiteral("a, c")));
        // A changed value does replace the file, which shows that the store writes a whole new
        // file rather than patching the old one.
        QVERIFY(inode() != before);
        QCOMPARE(settings_store::get(QStringLiteral("tavixtest"), QStringLiteral("stuff"), QStringLiteral("list")),
            QStringLiteral("a, c"));
    }

    void files_resolve_without_case_and_read_lines()
    {
        // The file is written with mixed-case names and then reached with other casings, and its
        // lines end in CR LF and in plain LF alike.
        CoreEnv::write_file(QStringLiteral("Sims/OUT.ini"), "a\r\nb\nc\r\n");
        QVERIFY(files::exists(QStringLiteral("sims/out.INI")));
        QCOMPARE(files::read_lines(QStringLiteral("SIMS/out.ini")),
            (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QVERIFY_THROWS_EXCEPTION(AppError, files::read_lines(QStringLiteral("none.txt")));
        // A lone CR also ends a line. "\r\n\r" makes one empty line between b and c, and a final
        // CR adds no empty line after c.
        CoreEnv::write_file(QStringLiteral("cr.txt"), "a\rb\r\n\rc\r");
        QCOMPARE(files::read_lines(QStringLiteral("cr.txt")),
            (QStringList {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}));
        // Every line gets CR LF after it, the last one included.
        files::write_lines_crlf(QStringLiteral("x.txt"), {QStringLiteral("1"), QStringLiteral("2")});
        QCOMPARE(CoreEnv::read_file(QStringLiteral("x.txt")), QByteArray("1\r\n2\r\n"));
        QVERIFY(files::remove(QStringLiteral("X.TXT")));
        // QFile checks the real name, without the case-free lookup, so the file is shown to be
        // gone.
        QVERIFY(!QFile::exists(QStringLiteral("x.txt")));
    }

    void error_log_line()
    {
        // The expected lines carry one fixed time, so the test relies on a clock that does not
        // move. Without the fourth argument the number is glued to the form name ("Welcome53");
        // with true it stands in its own field ("quest - 75").
        error_log::append(QStringLiteral("Welcome form load()"), QStringLiteral("Welcome"), AppError::file_not_found());
        error_log::append(QStringLiteral("launch"), QStringLiteral("quest"), AppError::path_access(), true);
        QCOMPARE(CoreEnv::read_file(QStringLiteral("error.log")),
            QByteArray("3/14/2026 9:26:53 AM - Welcome form load() - Welcome53 - File not found - \r\n"
                       "3/14/2026 9:26:53 AM - launch - quest - 75 - Path/File access error - \r\n"));
        // step runs the callable, logs an AppError it throws and returns false instead of passing
        // the error on.
        QVERIFY(!error_log::step(QStringLiteral("s"), QStringLiteral("f"), [] { throw AppError::subscript(); }));
        QVERIFY(CoreEnv::read_file(QStringLiteral("error.log")).contains("s - f9 - Subscript out of range - "));
        // A fault of another kind is logged with its reason, and the caller goes on.
        QVERIFY(!error_log::step(QStringLiteral("s"), QStringLiteral("f"), [] { throw std::runtime_error("boom"); }));
        QVERIFY(CoreEnv::read_file(QStringLiteral("error.log")).contains("s - f51 - Internal error (boom) - \r\n"));
        // The detail of a failure follows its text.
        QVERIFY(error_log::format_line(QStringLiteral("s"), QStringLiteral("f"),
            AppError::path_access().with_detail(QStringLiteral("/x/y: No space left on device")))
                    .endsWith(QStringLiteral("f75 - Path/File access error (/x/y: No space left on device) - ")));
    }

    // --- reading lines

    void line_ends_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // 64 KiB less one byte puts a CR on the last byte of a 64 KiB block and its LF on the
        // first byte of the next, which these rows take as the size of the reader's block.
        const QByteArray chunk_less_one(64 * 1024 - 1, 'a');
        const QString a_chunk_less_one = QString::fromLatin1(chunk_less_one);
        QTest::newRow("CR LF, LF and CR") << QByteArray("a\r\nb\nc\rd") << texts({"a", "b", "c", "d"});
        QTest::newRow("empty lines") << QByteArray("\r\n\n\r\rx\r\n") << texts({"", "", "", "", "x"});
        // LF then CR is not a pair, so it makes two breaks with an empty line between them.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << texts({"a", "", "b"});
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\n") << QStringList {QStringLiteral("caf\u00e9")};
        // Where the reader's buffer ends between the CR and the LF, or on a CR.
        QTest::newRow("CR LF across the buffer's end")
            << chunk_less_one + "\r\nb" << QStringList {a_chunk_less_one, QStringLiteral("b")};
        QTest::newRow("CR, CR LF across the buffer's end")
            << chunk_less_one + "\r\r\nb" << QStringList {a_chunk_less_one, QString(), QStringLiteral("b")};
        // Exactly 64 KiB of letters fill one block, and the CR LF starts the next. That gives one
        // line and no empty line after it.
        QTest::newRow("LF after the buffer's end") << QByteArray(64 * 1024, 'a') + "\r\n"
                                                   << QStringList {QString(64 * 1024, QLatin1Char('a'))};
    }

    // The same bytes go through the file reader and through split_lines on decoded text, so the
    // two must agree on every line end.
    void line_ends()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        CoreEnv::write_file(QStringLiteral("lines.txt"), bytes);
        QCOMPARE(files::read_lines(QStringLiteral("lines.txt")), lines);
        QCOMPARE(files::split_lines(QString::fromUtf8(bytes)), lines);
    }

    // A reader reads no more of a file than the lines it takes: the tail of a
    // huge file (sparse here, so it costs no disk) is never read.
    void readers_stop_where_they_are_done()
    {
        // The third argument is the total byte count: 2000 * 7 bytes of the 7-byte line make
        // exactly 2000 lines. The resize then stretches the file to 1 GiB.
        CoreEnv::write_repeated(QStringLiteral("big.txt"), " 0, 1\r\n", 2000 * 7);
        {
            QFile f(QStringLiteral("big.txt"));
            QVERIFY(f.resize(qint64(1) << 30));
        }
        files::LineReader reader(QStringLiteral("big.txt"));
        QString line;
        for (int i = 0; i < 2000; ++i)
            QVERIFY(reader.next(line));
        QCOMPARE(line, QStringLiteral(" 0, 1"));
        // The 2000 lines take 14000 bytes, so a reader that read ahead without need would pass 128
        // KiB long before the tail. The message shows the count that was actually read.
        QVERIFY2(reader.bytes_read() <= 128 * 1024, qPrintable(QString::number(reader.bytes_read())));
        // A line limit of 3 returns three lines without reading on through the file.
        QCOMPARE(files::read_lines(QStringLiteral("big.txt"), 3).size(), 3);

        // A line longer than asked keeps its first bytes; the next line follows.
        CoreEnv::write_file(QStringLiteral("long.txt"), QByteArray(100000, 'x') + "\nnext\n");
        // The second argument caps the bytes kept per line. The rest of the long line is skipped
        // up to its LF, and next returns false at the end.
        files::LineReader capped(QStringLiteral("long.txt"), 10);
        QByteArray bytes;
        QVERIFY(capped.next(bytes));
        QCOMPARE(bytes, QByteArray(10, 'x'));
        QVERIFY(capped.next(bytes));
        QCOMPARE(bytes, QByteArray("next"));
        QVERIFY(!capped.next(bytes));
    }

    // Files of many short lines read whole and right (bench_readers times
    // them at sizes where a reader that is not one pass shows).
    void line_readers_read_long_files_data()
    {
        // Each row names one reader; the test function picks the reader by this name.
        QTest::addColumn<QString>("reader");
        QTest::newRow("lines as one text") << "read_lines_as_text";
        QTest::newRow("INI lookup of a missing key") << "ini_file";
        QTest::newRow("tips of the day") << "read_tips";
    }

    void line_readers_read_long_files()
    {
        QFETCH(QString, reader);
        const QString name = QStringLiteral("many.txt");
        const QByteArray line = "A short line.\r\n";
        // Writes 4 MiB of a 15-byte line. count is 4194304 / 15, or 279620 whole lines.
        CoreEnv::write_repeated(name, line, qint64(4) << 20);
        const qint64 count = (qint64(4) << 20) / line.size();
        // Each line gives 13 characters plus the "\n" joiner that takes the place of CR LF, which
        // makes 14 per line.
        if (reader == QLatin1String("read_lines_as_text"))
            QCOMPARE(files::read_lines_as_text(name, {}, u"\n").size(), count * (line.size() - 1));
        else if (reader == QLatin1String("ini_file"))
            QCOMPARE(ini_file::lookup(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d"), name, 60).text,
                QStringLiteral("d"));
        else
            QCOMPARE(tip_of_day::read_tips(name).size(), 10000);
    }

    // --- writing whole or not at all

    void failed_write_keeps_the_old_file_data()
    {
        // Each row names one way a write can fail. In each case the old file must survive, and no
        // scratch file may be left behind.
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused when the buffer is flushed") << "flush";
        QTest::newRow("parent is a regular file") << "parent";
        QTest::newRow("target is a folder") << "folder";
    }

    void failed_write_keeps_the_old_file()
    {
        QFETCH(QString, failure);
        const QString old_file = QStringLiteral("page.htm");
        CoreEnv::write_file(old_file, "old page\r\n");
        QString target = old_file;
        // Here the target's parent is page.htm, which is a regular file, so nothing can be created
        // inside it.
        if (failure == QLatin1String("parent"))
            target = old_file + QStringLiteral("/inner.htm");
        // Here the target is a folder that is not empty, so no file can take its place.
        if (failure == QLatin1String("folder")) {
            target = QStringLiteral("folder");
            QVERIFY(QDir().mkpath(QStringLiteral("folder/inside")));
        }
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == QLatin1String("flush"))
            limit = std::make_unique<FileSizeLimit>(1024);
        try {
            // Less than the file's buffer holds: only the flush meets the failure.
            files::write_atomic(target, QByteArray(4000, 'n'));
            // The limit is lifted before QFAIL or QCOMPARE writes anything, on both paths.
            limit.reset();
            QFAIL("the failed write was reported as success");
        } catch (const AppError& e) {
            limit.reset();
            // The error must carry the number 75 and a detail that starts with the target's
            // absolute path and ": ".
            QCOMPARE(e.number, 75);
            QVERIFY2(
                e.detail.startsWith(QFileInfo(target).absoluteFilePath() + QStringLiteral(": ")), qPrintable(e.detail));
        }
        QCOMPARE(CoreEnv::read_file(old_file), QByteArray("old page\r\n"));
        QCOMPARE(files_in(env.work_folder()), QStringList {old_file}); // no scratch file left behind
    }

    void writes_to_a_full_device_fail()
    {
        // Writes to /dev/full always fail for lack of space, so appending to it and replacing it
        // must both throw.
        const QString device = QStringLiteral("/dev/full");
        if (!QFileInfo(device).exists())
            QSKIP("no /dev/full here");
        QVERIFY_THROWS_EXCEPTION(AppError, files::append_text(device, QStringLiteral("a line\r\n")));
        QVERIFY_THROWS_EXCEPTION(AppError, files::replace_text(device, QStringLiteral("a line\r\n")));
        // A file that is no regular file (a pipe here) is never replaced.
        QVERIFY(::mkfifo("pipe", 0600) == 0);
        QVERIFY_THROWS_EXCEPTION(AppError, files::write_atomic(QStringLiteral("pipe"), "a line\r\n"));
        QVERIFY(!QFileInfo(QStringLiteral("pipe")).isFile());
    }

    // --- the settings store

    void damaged_settings_are_kept_data()
    {
        // Each row is damage placed between two sound sections; the empty row is the clean case.
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("clean file") << QByteArray();
        QTest::newRow("line without a value") << QByteArray("just words\r\n");
        QTest::newRow("stray quote in a key") << QByteArray("\"quoted=x\r\n");
        QTest::newRow("quoted value left open") << QByteArray("key=\"open\r\n");
        QTest::newRow("escaped line end") << QByteArray("key=a\\\r\n");
        // The length is given because of the NUL bytes: built from the literal alone, the array
        // would stop at the first NUL.
        QTest::newRow("picture bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\n", 19);
        QTest::newRow("not UTF-8") << QByteArray("name=caf\xe9\r\n");
    }

    void damaged_settings_are_kept()
    {
        QFETCH(QByteArray, damage);
        const QString app = QStringLiteral("tavixtest");
        const QString file = settings_store::file_of(app);
        // The damage sits after section one and before section two, so this shows what survives on
        // each side of it.
        const QByteArray before = "[one]\r\na=1\r\n" + damage + "[two]\r\nb=2\r\n";
        CoreEnv::write_file(file, before);
        // The save succeeds even over damage, and the values that could be read are kept.
        QVERIFY(settings_store::save(app, QStringLiteral("one"), QStringLiteral("z"), QStringLiteral("9")));
        // The kept copy's name takes a suffix built from the test's fixed clock time.
        const QString kept = file + QStringLiteral(".damaged-20260314-092653");
        const auto value = [&](const char* section, const char* key) {
            return settings_store::get(app, QString::fromLatin1(section), QString::fromLatin1(key));
        };
        QCOMPARE(value("one", "z"), QStringLiteral("9"));
        QCOMPARE(value("one", "a"), QStringLiteral("1"));
        // A clean file leaves no copy and no log line, and the section after it stays whole.
        if (damage.isEmpty()) {
            QVERIFY(!QFile::exists(kept));
            QVERIFY(!QFile::exists(QStringLiteral("error.log")));
            QCOMPARE(value("two", "b"), QStringLiteral("2"));
            return;
        }
        // What could be read stays in the store; the file as it was stays beside it.
        QCOMPARE(CoreEnv::read_file(kept), before);
        const QByteArray log = CoreEnv::read_file(QStringLiteral("error.log"));
        // Exactly one line is logged, giving the file's path and the name of its copy.
        QCOMPARE(log.count('\n'), 1);
        const QByteArray line = " - settings store - tavixtest.ini321 - Invalid file format (" + QFile::encodeName(file)
            + ": kept as tavixtest.ini.damaged-20260314-092653) - \r\n";
        QVERIFY2(log.contains(line), log.constData());
        // The next save finds a sound store.
        QVERIFY(settings_store::save(app, QStringLiteral("one"), QStringLiteral("y"), QStringLiteral("8")));
        // After the second save the folder holds just the store and the one copy, so a sound store
        // is not copied again.
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files).size(), 2);
    }

    // A save in the background is written before anything reads or changes
    // the store again, and logs what it met as a save in the foreground does.
    void saves_in_the_background()
    {
        const QString app = QStringLiteral("tavixtest");
        const QString stuff = QStringLiteral("stuff");
        const QString file = settings_store::file_of(app);
        // The open quote damages the file, so the first save in the background must keep a copy
        // and log it.
        CoreEnv::write_file(file, "[stuff]\r\na=1\r\nkey=\"open\r\n");
        settings_store::save_in_background(app, stuff, QStringLiteral("studentname"), QStringLiteral("ANN"));
        // get must see the value that was saved in the background.
        QCOMPARE(settings_store::get(app, stuff, QStringLiteral("studentname")), QStringLiteral("ANN"));
        QCOMPARE(settings_store::get(app, stuff, QStringLiteral("a")), QStringLiteral("1"));
        QVERIFY(QFile::exists(file + QStringLiteral(".damaged-20260314-092653")));
        const QByteArray log = CoreEnv::read_file(QStringLiteral("error.log"));
        QCOMPARE(log.count('\n'), 1);
        QVERIFY2(log.contains(": kept as tavixtest.ini.damaged-20260314-092653) - \r\n"), log.constData());

        const QString n = QStringLiteral("n");
        // A save in the background followed by one in the foreground: the foreground value must
        // win. Then a remove must win over an earlier save in the background.
        settings_store::save_in_background(app, stuff, n, QStringLiteral("1"));
        QVERIFY(settings_store::save(app, stuff, n, QStringLiteral("2")));
        QCOMPARE(settings_store::get(app, stuff, n), QStringLiteral("2"));
        settings_store::save_in_background(app, stuff, n, QStringLiteral("3"));
        QVERIFY(settings_store::remove(app, stuff, n));
        QCOMPARE(settings_store::get(app, stuff, n, QStringLiteral("gone")), QStringLiteral("gone"));
        settings_store::save_in_background(app, stuff, n, QStringLiteral("4"));
        // This waits for the last save in the background before the file is read directly.
        settings_store::finish_background_saves();
        // The file is read with QSettings rather than the store, so this checks what was actually
        // written to disk.
        QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("stuff/n")).toString(), QStringLiteral("4"));
    }

    // The store writes its text itself; it must be the text QSettings would
    // write for the same values, byte for byte.
    void settings_text_is_the_writers_data()
    {
        // The rows cover quoting, escaping, names that are not ASCII, and the order of sections.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString stuff = QStringLiteral("stuff");
        QTest::newRow("plain") << stuff << QStringLiteral("putanswer") << QStringLiteral("top");
        QTest::newRow("empty") << stuff << QStringLiteral("email") << QString();
        QTest::newRow("blank first") << stuff << QStringLiteral("n") << QStringLiteral(" 12");
        QTest::newRow("blank last") << stuff << QStringLiteral("n") << QStringLiteral("12 ");
        QTest::newRow("separators") << stuff << QStringLiteral("n") << QStringLiteral("a, b;c=d");
        QTest::newRow("quote and backslash") << stuff << QStringLiteral("n") << QStringLiteral("say \"hi\" C:\\dir\\");
        QTest::newRow("line ends and tab") << stuff << QStringLiteral("n") << QStringLiteral("a\tb\nc\rd");
        // A control code is followed by letters that are hex digits, then ESC and 'x'; the code's
        // escape must not take in the letters after it when it is read back.
        QTest::newRow("code before hex digits") << stuff << QStringLiteral("n")
                                                << (QString(QChar(1)) + QStringLiteral("Fag") + QChar(0x1b) + u'x');
        // The value starts with "@", which QSettings treats as a marker of its own, so it has to
        // be written in QSettings' way.
        QTest::newRow("at sign") << stuff << QStringLiteral("n") << QStringLiteral("@Variant(1)");
        QTest::newRow("not ASCII") << stuff << QStringLiteral("n") << QStringLiteral("caf\u00e9 \u65e5\u672c \U0001F600");
        QTest::newRow("names escaped") << QStringLiteral("a section") << QStringLiteral("50% \u00e9\u4e00")
                                       << QStringLiteral("x");
        // This section sorts after "stuff", which checks where a new section is placed.
        QTest::newRow("section after") << QStringLiteral("zeta") << QStringLiteral("k") << QStringLiteral("v");
    }

    void settings_text_is_the_writers()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString app = QStringLiteral("tavixtest");
        const QString file = settings_store::file_of(app);
        // Each row starts from an empty store and a second key, so the file holds a known set of
        // values.
        QFile::remove(file);
        QVERIFY(settings_store::save(app, QStringLiteral("stuff"), QStringLiteral("studentname"), QStringLiteral("ANN")));
        QVERIFY(settings_store::save(app, section, key, value));
        QCOMPARE(settings_store::get(app, section, key), value);

        const QString reference = QDir::current().absoluteFilePath(QStringLiteral("reference.ini"));
        QFile::remove(reference);
        {
            QSettings in(file, QSettings::IniFormat);
            QSettings out(reference, QSettings::IniFormat);
            const QStringList keys = in.allKeys();
            for (const QString& k : keys)
                out.setValue(k, in.value(k));
        }
        QCOMPARE(CoreEnv::read_file(file), CoreEnv::read_file(reference));
    }

    void settings_save_that_fails_keeps_the_store()
    {
        const QString app = QStringLiteral("tavixtest");
        // The 1500-byte value already fills most of the 2000-byte limit set below, so the larger
        // save must fail.
        QVERIFY(settings_store::save(app, QStringLiteral("s"), QStringLiteral("k"), QString(1500, QLatin1Char('v'))));
        const QString file = settings_store::file_of(app);
        const QByteArray before = CoreEnv::read_file(file);
        {
            FileSizeLimit limit(2000);
            // A failed save returns false rather than throwing.
            QVERIFY(
                !settings_store::save(app, QStringLiteral("s"), QStringLiteral("n"), QString(4000, QLatin1Char('w'))));
        }
        QCOMPARE(CoreEnv::read_file(file), before);
        QCOMPARE(settings_store::get(app, QStringLiteral("s"), QStringLiteral("k")), QString(1500, QLatin1Char('v')));
        // The folder holds only the store's own file afterwards, with no scratch file left behind.
        QCOMPARE(files_in(QFileInfo(file).absolutePath()), QStringList {QFileInfo(file).fileName()});
    }

    // --- the chart player's data

    void reads_title_and_slices()
    {
        // The first pie gives its colour, value and label. The top element gives the title, and
        // BackgroundImage gives the background.
        const PieData d = parse_pie_variables(pie_variables(QStringLiteral(
            "<top><text>Final Results</text></top><pie color=\"FF0000\"><value>2</value><text>Incorrect</text></pie>"
            "<pie color=\"008000\"><value>8</value><text>Correct</text></pie>")));
        QCOMPARE(d.background, QStringLiteral("graph_back.jpg"));
        QCOMPARE(d.title, QStringLiteral("Final Results"));
        QCOMPARE(d.slices.size(), 2);
        QCOMPARE(d.slices[0].colour, QStringLiteral("FF0000"));
        QCOMPARE(d.slices[0].value, 2);
        QCOMPARE(d.slices[0].label, QStringLiteral("Incorrect"));
        QCOMPARE(d.slices[1].colour, QStringLiteral("008000"));
        QCOMPARE(d.slices[1].value, 8);
    }

    void labels_keep_their_characters()
    {
        // "%25" is a per cent sign; markup and a lone "&" stay in the label.
        const PieData d = parse_pie_variables(pie_variables(QStringLiteral(
            "<top><text>Categories</text></top><pie color=\"\"><value>3</value><text>100%25 a<b & c</text></pie>"
            "<pie color=\"0000FF\"><value>x</value><text></text></pie>")));
        // "%25" becomes a per cent sign, while "<" and a lone "&" stay as they are. An empty
        // colour attribute gives an empty colour.
        QCOMPARE(d.slices.size(), 2);
        QCOMPARE(d.slices[0].label, QStringLiteral("100% a<b & c"));
        QCOMPARE(d.slices[0].colour, QString());
        QCOMPARE(d.slices[1].value, 0); // no number reads as 0
        QCOMPARE(d.slices[1].label, QString());
    }

    void malformed_text_is_left_out()
    {
        // Empty input gives no slices. A pie cut off before its end is left out, and with no
        // BackgroundImage or top element the title and background stay empty.
        QCOMPARE(parse_pie_variables(QString()).slices.size(), 0);
        const PieData d = parse_pie_variables(QStringLiteral("PieValues=<pieData><pie color=\"FF0000\"><value>4"));
        QCOMPARE(d.slices.size(), 0);
        QCOMPARE(d.title, QString());
        QCOMPARE(d.background, QString());
    }

    void movies()
    {
        // The movie is chosen by file name alone, without case and whatever the folder. Other
        // names and an empty path give None.
        QCOMPARE(pie_movie_of(QStringLiteral("/x/kolvar/pie_10.swf")), PieMovie::Flat);
        QCOMPARE(pie_movie_of(QStringLiteral("/x/kolvar/PIEAN3D.SWF")), PieMovie::Legend);
        QCOMPARE(pie_movie_of(QStringLiteral("/x/kolvar/other.swf")), PieMovie::None);
        QCOMPARE(pie_movie_of(QString()), PieMovie::None);
    }
};

// Runs the tests without a GUI application. Because Q_OBJECT is used in this .cpp, the include of
// its .moc file is needed.
QTEST_GUILESS_MAIN(TestPlatformCore)
#include "test_platform_core.moc"
