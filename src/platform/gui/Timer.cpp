/*
 * Runs one-shot timers either on a QTimer or, while a ManualTimers object is registered in
 * s_manual, on its clock. Enabling a timer reckons its due time from now() and registers it.
 * advance() then fires due timers one at a time, the earliest first.
 */
#include "Timer.h"

#include <algorithm>

namespace qb {

namespace {
ManualTimers* s_manual = nullptr;
}

Timer::Timer(QObject* owner, const QString& name, int intervalMs, bool enabled)
    : QObject(owner), m_interval(intervalMs) {
    setObjectName(name);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
    setEnabled(enabled);
}

Timer::~Timer() {
    if (s_manual != nullptr) {
        s_manual->remove(this);
    }
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    if (m_enabled) {
        setEnabled(true);
    }
}

void Timer::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_timer.stop();
    if (s_manual != nullptr) {
        s_manual->remove(this);
    }
    // An interval of zero or less leaves the timer marked enabled but never due.
    if (!enabled || m_interval <= 0) {
        return;
    }
    if (s_manual != nullptr) {
        m_dueAt = s_manual->now() + m_interval;
        s_manual->add(this);
    } else {
        m_timer.start(m_interval);
    }
}

void Timer::fire() {
    m_enabled = false;
    emit Elapsed();
}

ManualTimers::ManualTimers() {
    s_manual = this;
}

ManualTimers::~ManualTimers() {
    s_manual = nullptr;
}

ManualTimers* ManualTimers::current() {
    return s_manual;
}

void ManualTimers::add(Timer* timer) {
    m_timers.append(timer);
}

void ManualTimers::remove(Timer* timer) {
    m_timers.removeAll(timer);
}

void ManualTimers::advance(int ms) {
    const long long until = m_now + ms;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](Timer* a, Timer* b) { return a->m_dueAt < b->m_dueAt; });
        if (next == m_timers.end() || (*next)->m_dueAt > until) {
            break;
        }
        Timer* due = *next;
        m_timers.erase(next);
        // The clock stands at each due time as that timer fires, so a handler that re-enables a
        // timer counts from that moment. For example, with now at 100 and a timer due at 120,
        // advance(50) fires it at 120; re-enabled with interval 20, it falls due at 140 and fires
        // again within the same call.
        m_now = due->m_dueAt;
        due->fire();
    }
    m_now = until;
}

} // namespace qb
