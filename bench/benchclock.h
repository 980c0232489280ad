#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <ctime>

// "--quick" among the arguments asks for the small form that CTest runs,
// which only has to complete and pass its checks. The flag is taken out of
// the arguments.
inline bool takeQuickFlag(int &argc, char **argv)
{
    bool quick = false;
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        if (QString::fromLocal8Bit(argv[k]) == QLatin1String("--quick"))
            quick = true;
        else
            argv[kept++] = argv[k];
    }
    argc = kept;
    return quick;
}

// The CPU time of the calling thread, in seconds.
inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The longest the event loop was kept from a 10 ms timer, from start() on.
class StallWatch
{
public:
    StallWatch()
    {
        m_ticker.setInterval(kTickMs);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longestMs = qMax(m_longestMs, m_sinceTick.nsecsElapsed() / 1e6 - kTickMs);
            m_sinceTick.restart();
        });
    }

    void start()
    {
        m_sinceTick.start();
        m_ticker.start();
    }

    double longestMs() const { return m_longestMs; }

private:
    static constexpr int kTickMs = 10;
    QTimer m_ticker;
    QElapsedTimer m_sinceTick;
    double m_longestMs = 0;
};
