#pragma once
// The current time, replaceable in tests.

#include <QDateTime>

#include <functional>

namespace app_clock {

QDateTime now();

// Tests install a fixed or stepping clock; an empty function restores the real one.
void set_source(std::function<QDateTime()> source);

} // namespace app_clock
