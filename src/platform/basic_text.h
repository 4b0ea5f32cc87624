#pragma once
// The original language's text and number conversions that the program's
// files, captions and messages depend on.

#include <QString>
#include <QtGlobal>

namespace basic {

// Number to text: a blank before a non-negative number, "." as decimal point,
// no trailing zeros and no zero before the point (" 12", "-3", " .7").
QString str(double value);
QString str(qint64 value);
inline QString str(int value) { return str(static_cast<qint64>(value)); }
inline QString str(qint16 value) { return str(static_cast<qint64>(value)); }

// The leading number of a text: blanks skipped, digits read as far as they go;
// a text without a leading number is 0.
double val(const QString& text);

// Trimming of blanks (the space character) only; tabs and line breaks stay.
QString trim(const QString& text);
QString ltrim(const QString& text);
QString rtrim(const QString& text);

// Largest whole number not above value.
double int_floor(double value);

// Round to the nearest whole number, halves away from zero.
double round_half_away(double value, int digits = 0);

bool fits_int16(qint64 value);
// Converts to 16 bits or throws the "Overflow" error (6).
qint16 to_int16(qint64 value);
qint16 to_int16(double value);

// Whole-number parse of a typed text, as a number box reads it: the leading
// number, rounded halves away from zero; throws "Overflow" beyond 16 bits.
qint16 cint16(const QString& text);

// Left$/Right$/Mid$ that tolerate any length.
QString left(const QString& text, qsizetype count);
QString right(const QString& text, qsizetype count);
QString mid(const QString& text, qsizetype start_one_based, qsizetype count = -1);

// InStr with a 1-based result, 0 when absent.
qsizetype instr(const QString& text, const QString& what, Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace basic
