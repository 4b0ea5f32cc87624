#pragma once
// Names of the per-user files in the current folder: the results file, the
// category-retake file and the history page. The user name that goes into a
// file name is always the cleaned name, so a typed name can never reach
// outside the current folder.

#include <QString>

namespace user_files {

// The name in upper case, every character other than A to Z, 0 to 9 and the
// blank replaced by a blank; the length and the blanks are kept.
inline QString clean_user_name(const QString& name)
{
    QString cleaned = name.toUpper();
    for (QChar& c : cleaned) {
        const char16_t u = c.unicode();
        const bool kept = u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z');
        if (!kept)
            c = QLatin1Char(' ');
    }
    return cleaned;
}

// The cleaned name without its leading and trailing blanks.
inline QString trimmed_user_name(const QString& name)
{
    QString cleaned = clean_user_name(name);
    qsizetype first = 0;
    qsizetype last = cleaned.size();
    while (first < last && cleaned[first] == QLatin1Char(' '))
        ++first;
    while (last > first && cleaned[last - 1] == QLatin1Char(' '))
        --last;
    return cleaned.mid(first, last - first);
}

// test_number & "." & name & ".results"; the name is not trimmed.
inline QString results_file(const QString& test_number, const QString& student_name)
{
    return test_number + QLatin1Char('.') + clean_user_name(student_name) + QStringLiteral(".results");
}

// test_number & "." & name & ".categ.results"; the name is not trimmed.
inline QString categ_results_file(const QString& test_number, const QString& student_name)
{
    return test_number + QLatin1Char('.') + clean_user_name(student_name) + QStringLiteral(".categ.results");
}

// "history." & product_number & "." & trimmed name & ".htm".
inline QString history_page(const QString& product_number, const QString& student_name)
{
    return QStringLiteral("history.") + product_number + QLatin1Char('.') + trimmed_user_name(student_name)
        + QStringLiteral(".htm");
}

// The previous history page, kept as a scratch copy beside it.
inline QString history_scratch() { return QStringLiteral("temp.hist"); }

} // namespace user_files
