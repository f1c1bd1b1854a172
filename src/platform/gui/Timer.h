#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

namespace qb {

// A one-shot timer: Elapsed runs once, Interval ms after it was enabled. Enabling it again
// starts a new interval; disabling it or destroying it cancels the pending tick.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* owner, const QString& name, int intervalMs, bool enabled);
    ~Timer() override;

    int Interval() const { return m_interval; }
    void setInterval(int ms);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void Elapsed();

private:
    friend class ManualTimers;
    void fire();

    int m_interval = 0;
    bool m_enabled = false;
    long long m_dueAt = 0; // on the manual clock
    QTimer m_timer;
};

// While one exists, timers do not run by themselves: advance() moves their clock on and
// fires those that come due, in the order of their due times.
class ManualTimers {
public:
    ManualTimers();
    ~ManualTimers();
    ManualTimers(const ManualTimers&) = delete;
    ManualTimers& operator=(const ManualTimers&) = delete;

    void advance(int ms);
    long long now() const { return m_now; }

    static ManualTimers* current();

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);

    long long m_now = 0;
    QList<Timer*> m_timers;
};

} // namespace qb
