#include "settings_store.h"

#include "clock.h"
#include "error_log.h"
#include "files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <functional>
#include <future>
#include <optional>

#include <cstdio>

namespace settings_store {
namespace {
// Groups and keys are stored in lower case so that any spelling finds them;
// "/" would open a sub-group, so it is kept out of names.
QString name_of(const QString& name)
{
    QString n = name.toLower();
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    n.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return n;
}

QString path_key(const QString& section, const QString& key)
{
    return name_of(section) + QLatin1Char('/') + name_of(key);
}

using Values = QMap<QString, QVariant>;

// True when the INI reader takes the line whole: blank, a comment, a section
// in brackets, or a key and its value on this one line. A stray quote or an
// escaped line end makes the reader swallow the lines after it, and a line
// without "=" is dropped.
bool line_reads_whole(QStringView line)
{
    while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t'))
        line = line.sliced(1);
    if (line.isEmpty() || line.startsWith(u';'))
        return true;
    if (line.startsWith(u'['))
        return line.contains(u']');
    bool quoted = false;
    bool equals = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\\') {
            if (++i == line.size())
                return false;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'=') {
            equals = true;
        } else if (!quoted && c == u';') {
            break;
        }
    }
    return !quoted && equals;
}

// True when the store's reader takes the whole file: UTF-8 text without
// control characters, every line taken whole.
bool reads_whole(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || u == 0x7f)
            return false;
    }
    const QStringList lines = files::split_lines(text);
    return std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) { return line_reads_whole(line); });
}

struct Stored {
    Values values;
    bool whole = true; // false: some of the file could not be read
};

Stored read_store(const QString& file)
{
    Stored stored;
    if (!QFileInfo::exists(file))
        return stored;
    QFile raw(file);
    if (!raw.open(QIODevice::ReadOnly)) {
        stored.whole = false;
        return stored;
    }
    stored.whole = reads_whole(raw.readAll()) && raw.error() == QFileDevice::NoError;
    QSettings store(file, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        stored.whole = false;
    const QStringList keys = store.allKeys();
    for (const QString& key : keys)
        stored.values.insert(key, store.value(key));
    return stored;
}

// What a save has to log. A save in the background does not log from its
// own thread: the lines are written on the program's thread afterwards.
struct Failure {
    QString file;
    AppError error;
};
using Failures = QList<Failure>;

void log_failures(const Failures& failures)
{
    for (const Failure& f : failures)
        error_log::append(QStringLiteral("settings store"), QFileInfo(f.file).fileName(), f.error);
}

// Moves a damaged file aside ("NAME.damaged-YYYYMMDD-HHMMSS", the time the
// save was asked for), so that the next save does not overwrite what could
// not be read, and notes it to be logged.
bool keep_damaged(const QString& file, const QDateTime& asked, Failures& failures)
{
    const QString stamp = asked.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = file + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = file + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    const bool moved = QFile::rename(file, kept);
    const QString detail = moved ? QString(file + QStringLiteral(": kept as ") + QFileInfo(kept).fileName())
                                 : QString(file + QStringLiteral(": could not be kept aside; left unchanged"));
    failures.append({file, AppError::invalid_file_format().with_detail(detail)});
    return moved;
}

QString sibling(const QString& file)
{
    return file + QStringLiteral(".tmp") + QString::number(QRandomGenerator::system()->generate() & 0xffffff, 36);
}

// A key or section name as the store's writer escapes it.
QByteArray escaped_key(const QString& key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const QChar c : key) {
        char16_t u = c.unicode();
        if (u == u'/') {
            out += '\\';
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'-' || u == u'.') {
            out += static_cast<char>(u);
        } else if (u <= 0xff) {
            out += '%';
            out += kHex[u / 16];
            out += kHex[u % 16];
        } else {
            out += "%U";
            char digits[4];
            for (int j = 3; j >= 0; --j, u >>= 4)
                digits[j] = kHex[u % 16];
            out.append(digits, 4);
        }
    }
    return out;
}

// A text value as the store's writer escapes it: C escapes for control
// characters, quotes around text that holds a separator or starts or ends
// with a blank, UTF-8 for the rest.
QByteArray escaped_value(const QString& text)
{
    const auto hex_digit = [](char16_t u) {
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray out;
    bool quoted = false;
    bool after_code = false; // a hex digit right after a code would join it
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        quoted = quoted || u == u';' || u == u',' || u == u'=';
        if (after_code && hex_digit(u)) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        after_code = false;
        switch (u) {
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += static_cast<char>(u);
            break;
        default:
            if (u <= 0x1f) {
                out += "\\x" + QByteArray::number(u, 16);
                after_code = true;
            } else {
                out += utf8(QStringView(&c, 1));
            }
        }
    }
    if (quoted || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// The store's text for values that are all plain text, laid out as its
// writer lays it out (sections and keys in order, a blank line between
// sections) without a round trip through a draft file; nullopt for values of
// other kinds, which the writer lays out itself.
std::optional<QByteArray> plain_text(const Values& values)
{
    QMap<QString, QMap<QString, QString>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().metaType().id() != QMetaType::QString)
            return std::nullopt;
        QString text = it.value().toString();
        if (text.contains(QChar::Null))
            return std::nullopt;
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].insert(it.key(), text);
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), text);
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray name = escaped_key(section.key());
        if (name.isEmpty())
            name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "%General";
        if (!out.isEmpty())
            out += '\n';
        out += '[' + name + "]\n";
        for (auto key = section->cbegin(); key != section->cend(); ++key)
            out += escaped_key(key.key()) + '=' + escaped_value(key.value()) + '\n';
    }
    return out;
}

// The store's text for the values, as its writer lays it out.
std::optional<QByteArray> store_text(const QString& file, const Values& values)
{
    const QString draft = sibling(file);
    bool ok = false;
    {
        QSettings out(draft, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        ok = out.status() == QSettings::NoError;
    }
    QFile written(draft);
    const QByteArray bytes = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    ok = ok && written.error() == QFileDevice::NoError;
    written.close();
    QFile::remove(draft);
    if (!ok)
        return std::nullopt;
    return bytes;
}

// The store's reader keeps what it read while the file's size and time stay
// the same: a new file written within the old one's millisecond is stamped a
// millisecond later, so that it is read afresh.
void keep_time_moving(const QString& path, const QDateTime& old_time)
{
    QFile f(path);
    if (old_time.isValid() && QFileInfo(path).lastModified() <= old_time && f.open(QIODevice::Append))
        f.setFileTime(old_time.addMSecs(1), QFileDevice::FileModificationTime);
}

// Replaces the store with the values. The writer's own save can report a
// failed final write as success, so its text is written again through
// files::write_atomic, read back under a name of its own and compared before
// it replaces the store: a write that fails, a full disk included, leaves
// the store as it was.
bool write_store(const QString& file, const Values& values, Failures& failures)
{
    std::optional<QByteArray> text = plain_text(values);
    if (!text)
        text = store_text(file, values);
    const QString checked = sibling(file);
    try {
        if (!text)
            throw AppError::path_access();
        files::write_atomic(checked, *text);
        const Stored written = read_store(checked);
        if (!written.whole || written.values != values)
            throw AppError::path_access().with_detail(checked + QStringLiteral(": read back changed"));
        if (QFileInfo::exists(file)) {
            QFile::setPermissions(checked, QFileInfo(file).permissions());
            keep_time_moving(checked, QFileInfo(file).lastModified());
        }
        if (::rename(QFile::encodeName(checked).constData(), QFile::encodeName(file).constData()) != 0)
            throw AppError::path_access();
    } catch (const AppError& e) {
        QFile::remove(checked);
        failures.append({file, e.detail.isEmpty() ? e.with_detail(file + QStringLiteral(": not written")) : e});
        return false;
    }
    return true;
}

using Edit = std::function<void(Values&)>;

// What the store is to hold after an edit. values is empty where nothing is
// to be written: ok tells whether that is because the store already holds
// them or because it cannot be changed.
struct Plan {
    bool ok = false;
    bool was_whole = true; // false: the file was damaged and has been kept aside
    std::optional<Values> values;
};

Plan plan_change(const QString& file, const QDateTime& asked, const Edit& edit, Failures& failures)
{
    Plan plan;
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return plan;
    const QFileInfo info(file);
    if (info.exists() && !info.isFile())
        return plan;
    Stored stored = read_store(file);
    plan.was_whole = stored.whole;
    if (!stored.whole && !keep_damaged(file, asked, failures))
        return plan;
    plan.ok = true;
    const Values before = stored.values;
    edit(stored.values);
    // A store that already holds these values is left as it is.
    if (!(stored.whole && info.exists() && stored.values == before))
        plan.values = std::move(stored.values);
    return plan;
}

// A save being written in the background: the store's file and the key it
// changes. One at a time, so that saves keep their order.
struct Background {
    QString file;
    QString key;
    std::future<Failures> written;
};

Background& background()
{
    static Background pending;
    return pending;
}

bool change(const QString& application, const Edit& edit)
{
    finish_background_saves();
    const QString file = file_of(application);
    Failures failures;
    const Plan plan = plan_change(file, app_clock::now(), edit, failures);
    const bool changed = plan.ok && (!plan.values || write_store(file, *plan.values, failures));
    log_failures(failures);
    return changed;
}
} // namespace

void finish_background_saves()
{
    Background& pending = background();
    if (pending.written.valid())
        log_failures(pending.written.get());
}

void save_in_background(const QString& application, const QString& section, const QString& key, const QString& value)
{
    finish_background_saves();
    const QString file = file_of(application);
    const QString path = path_key(section, key);
    Failures failures;
    const Plan plan
        = plan_change(file, app_clock::now(), [&](Values& values) { values.insert(path, value); }, failures);
    if (plan.values && !plan.was_whole) {
        // The damaged file is aside: until the new one is written the store
        // would read as empty.
        write_store(file, *plan.values, failures);
    } else if (plan.values) {
        static const bool finished_at_exit = [] {
            qAddPostRoutine(finish_background_saves);
            return true;
        }();
        Q_UNUSED(finished_at_exit);
        // Reads of other keys need not wait: the file is replaced whole, and
        // holds the same values for them before and after.
        Background& pending = background();
        pending.file = file;
        pending.key = path;
        pending.written = std::async(std::launch::async, [file, values = *plan.values] {
            Failures failed;
            write_store(file, values, failed);
            return failed;
        });
    }
    log_failures(failures);
}

QString file_of(const QString& application)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QStringLiteral("/tavix/") + name_of(application) + QStringLiteral(".ini");
}

QString get(const QString& application, const QString& section, const QString& key, const QString& default_value)
{
    const QString file = file_of(application);
    const QString path = path_key(section, key);
    if (const Background& pending = background(); pending.written.valid() && pending.file == file && pending.key == path)
        finish_background_saves();
    if (!QFileInfo::exists(file))
        return default_value;
    QSettings store(file, QSettings::IniFormat);
    const QVariant v = store.value(path);
    if (!v.isValid())
        return default_value;
    return v.toString();
}

bool save(const QString& application, const QString& section, const QString& key, const QString& value)
{
    return change(application, [&](Values& values) { values.insert(path_key(section, key), value); });
}

bool remove(const QString& application, const QString& section, const QString& key)
{
    finish_background_saves();
    if (!QFileInfo::exists(file_of(application)))
        return true;
    return change(application, [&](Values& values) {
        if (!key.isEmpty()) {
            values.remove(path_key(section, key));
            return;
        }
        const QString group = name_of(section) + QLatin1Char('/');
        values.removeIf([&](const auto& entry) { return entry.key().startsWith(group); });
    });
}

} // namespace settings_store
