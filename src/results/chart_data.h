#pragma once
// The score report's three pie charts as the chart player takes them: the
// slices, the data string, the variables string and the movie to draw with.

#include "state/program_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace charts {

// Players and option buttons by chart: 0 "results", 1 "categories", 2 "cat_result".
int player_of(const QString& chart_name);

// The 36 slice colours, six-digit hexadecimal RGB.
QStringList chart_colours();

// "&" becomes "and", then "%" becomes "%25", then "'" becomes a blank.
QString escape_chart_text(const QString& text);

struct Slice {
    qint16 value = 0;
    QString label;
    QString colour; // empty past the 36th slice
};

struct Chart {
    bool drawn = false; // false for a category chart of a bank without categories
    int player = 0;
    QString title;
    QList<Slice> slices;
    int longest_label = 0;
    bool all_zero = true; // every value 0, or no slice: the option button hides
    QString data; // the pie data
    QString variables; // the players' variables string, also "flashvariables.txt"
    QString movie; // "pie_10.swf" or "pieAn3d.swf"
};

QString pie_data(const QString& title, const QList<Slice>& slices);
QString variables_string(const QString& pie_data);
QString movie_for(qsizetype slice_count, int longest_label);

Chart build_chart(const QString& chart_name, const ProgramState& s);

} // namespace charts
