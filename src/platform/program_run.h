#pragma once
// Ending the program and waiting in local event loops, as the original does
// when it processes events until a flag changes.

#include <QEventLoop>
#include <QObject>

#include <functional>

namespace program_run {

// Ends the program: every event loop is left and no later step of a handler
// that checks ended() runs. Tests install a handler that only records it
// (test_seam::restart_program).
void end(int exit_code = 0);
bool ended();
int exit_code();

// Processes events until done() is true, the program ends or timeout_ms has
// passed (negative: no limit). done() is tested each time the events at hand
// have been handled, never on a clock. Returns done() at the end.
bool wait_until(const std::function<bool()>& done, int timeout_ms = -1);

namespace detail {
// Runs the loop until it is quit, the program ends or timeout_ms has passed.
void run_loop(QEventLoop& loop, int timeout_ms);
} // namespace detail

// Processes events until done() is true, tested whenever the sender emits the
// signal; ends as well when the sender is destroyed, the program ends or
// timeout_ms has passed (negative: no limit). Returns done() at the end.
template <typename Sender, typename Signal>
bool wait_for(const Sender* sender, Signal signal, const std::function<bool()>& done, int timeout_ms = -1)
{
    if (done())
        return true;
    if (ended() || !sender)
        return false;
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(sender, &QObject::destroyed, &loop, &QEventLoop::quit);
    detail::run_loop(loop, timeout_ms);
    return done();
}

// Processes the pending events once.
void do_events();

// Runs action once, after the event loop has handled what was at hand and is
// about to sleep: work that should not delay what the user is waiting for.
// Nothing runs when context is gone by then or the program has ended.
void when_idle(QObject* context, std::function<void()> action);

} // namespace program_run
