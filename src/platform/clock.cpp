#include "clock.h"

namespace app_clock {
namespace {
std::function<QDateTime()>& source()
{
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

QDateTime now() { return source() ? source()() : QDateTime::currentDateTime(); }

void set_source(std::function<QDateTime()> s) { source() = std::move(s); }

} // namespace app_clock
