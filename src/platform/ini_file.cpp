#include "ini_file.h"

#include "error_log.h"
#include "files.h"

#include <QStringList>

#include <optional>

namespace ini_file {
namespace {
QString trim_blanks_and_tabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QString unquote(const QString& value)
{
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// The value of the key, or nothing when the file, section or key is missing.
std::optional<QString> find_value(const QString& section, const QString& key, const QString& file)
{
    QStringList lines;
    try {
        lines = files::read_lines(file);
    } catch (const AppError&) {
        return std::nullopt;
    }
    bool in_section = false;
    const QString wanted_section = trim_blanks_and_tabs(section);
    const QString wanted_key = trim_blanks_and_tabs(key);
    for (const QString& raw : lines) {
        const QString line = trim_blanks_and_tabs(raw);
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            const QString name = trim_blanks_and_tabs(close < 0 ? line.mid(1) : line.mid(1, close - 1));
            in_section = name.compare(wanted_section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!in_section || line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        if (trim_blanks_and_tabs(line.left(equals)).compare(wanted_key, Qt::CaseInsensitive) != 0)
            continue;
        return unquote(trim_blanks_and_tabs(line.mid(equals + 1)));
    }
    return std::nullopt;
}
} // namespace

Lookup lookup(
    const QString& section, const QString& key, const QString& default_text, const QString& file, int buffer_size)
{
    const int room = buffer_size > 0 ? buffer_size - 1 : 0;
    QString text;
    if (const std::optional<QString> value = find_value(section, key, file))
        text = *value;
    else
        text = trim_blanks_and_tabs(default_text);
    text = text.left(room);
    return {text, static_cast<int>(text.size())};
}

} // namespace ini_file
