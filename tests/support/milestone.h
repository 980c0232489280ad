#pragma once

#include <QObject>
#include <QTimer>

// A moment a test marks beside the code under test: a precise single-shot
// timer started now. Whether it has fired when the code acts tells which came
// first, so a test can say "not before N ms" by the order of two events
// instead of by reading a clock.
class Milestone : public QObject
{
public:
    explicit Milestone(int milliseconds)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_passed = true; });
        m_timer.start(milliseconds);
    }

    bool passed() const { return m_passed; }

    // Notes, at the first emission of `signal`, whether the moment had passed.
    template<typename Sender, typename Signal>
    void noteAt(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, [this] {
            if (!m_noted)
                m_passedAtSignal = m_passed;
            m_noted = true;
        });
    }

    bool noted() const { return m_noted; }
    bool passedAtSignal() const { return m_passedAtSignal; }

private:
    QTimer m_timer;
    bool m_passed = false;
    bool m_noted = false;
    bool m_passedAtSignal = false;
};
