#include "program_run.h"

#include "test_seam.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace program_run {
namespace {
struct RunState {
    bool ended = false;
    int code = 0;
    std::function<void(int)> handler;
    std::vector<QEventLoop*> waits; // the local loops running now, innermost last
};
RunState& run()
{
    static RunState r;
    return r;
}
} // namespace

void end(int exit_code)
{
    auto& r = run();
    if (r.ended)
        return;
    r.ended = true;
    r.code = exit_code;
    // Every wait ends with the program, whatever it waits for.
    for (QEventLoop* loop : r.waits)
        loop->quit();
    if (r.handler)
        r.handler(exit_code);
    else
        QCoreApplication::exit(exit_code);
}

bool ended() { return run().ended; }
int exit_code() { return run().code; }

namespace detail {
void run_loop(QEventLoop& loop, int timeout_ms)
{
    auto& waits = run().waits;
    waits.push_back(&loop);
    QTimer limit;
    if (timeout_ms >= 0) {
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(timeout_ms);
    }
    if (!ended())
        loop.exec();
    waits.erase(std::find(waits.begin(), waits.end(), &loop));
}
} // namespace detail

bool wait_until(const std::function<bool()>& done, int timeout_ms)
{
    if (done())
        return true;
    if (ended())
        return false;
    // What done() reads changes only while events are handled: test it on
    // every pass of the loop, before it sleeps or as it goes on without sleeping.
    QEventLoop loop;
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, check);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, check);
    }
    detail::run_loop(loop, timeout_ms);
    return done();
}

void do_events() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

void when_idle(QObject* context, std::function<void()> action)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !context)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context,
        [connection, context, action = std::move(action)] {
            QObject::disconnect(*connection);
            // Not from inside the dispatcher's signal: as an event of its own.
            QTimer::singleShot(0, context, [action] {
                if (!ended())
                    action();
            });
        });
}

} // namespace program_run

void test_seam::restart_program(std::function<void(int)> end_handler)
{
    auto& r = program_run::run();
    r.ended = false;
    r.code = 0;
    r.handler = std::move(end_handler);
}
