#pragma once
// The explanation page of one question: the verdict, the user's and the
// correct answers, the question with its answers, the explanation and the
// reference with its web addresses made into links; and the web link that
// "Jump to WEB Link" opens.

#include "banks/question_record.h"

#include <QString>

#include <optional>

// What the explanation says of the user's answer.
enum class Verdict { Right, Wrong, NotGraded };

// The verdict of a record by its status: 1 right, 2 wrong, anything else not graded.
Verdict verdict_of(const question_record& record);

// The page for the copy on screen. The user's answer is HTML-escaped.
QString build_explanation_page(const question_record& copy, Verdict verdict, const QString& given_answer);

// Every "http:" or "https:" address of the reference (any case) made into a link.
QString link_references(const QString& reference);

// The last "http://" or "https://" address of the page, up to a line break,
// blank or "<"; nothing when the page holds none.
std::optional<QString> find_web_link(const QString& page);
