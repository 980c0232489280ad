#pragma once

#include <QProgressBar>
#include <QTimer>

// The status bar's gauge of the bytes booked in the machine's receive buffer.
// The fill changes with every line sent and acknowledged, thousands of times a
// second while a job streams; the gauge shows the latest fill at most once a
// screen frame, so that painting does not cost a job its lines.
class BufferGauge : public QProgressBar
{
    Q_OBJECT

public:
    static constexpr int kCapacity = 127;
    static constexpr int kFrameMs = 16;

    explicit BufferGauge(QWidget *parent = nullptr);

    void showBooked(int bookedBytes);

private:
    void refresh();

    QTimer m_refresh;
    int m_booked = 0;
};
