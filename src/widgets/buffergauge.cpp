/*
 * Shows the latest fill at a limited rate: showBooked only stores the number, and a single-shot
 * timer draws it.
 */
#include "buffergauge.h"

#include <QCoreApplication>

BufferGauge::BufferGauge(QWidget *parent)
    : QProgressBar(parent)
{
    setRange(0, kCapacity);
    setValue(0);
    setTextVisible(false);
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(kFrameMs);
    connect(&m_refresh, &QTimer::timeout, this, &BufferGauge::refresh);
}

void BufferGauge::showBooked(int bookedBytes)
{
    m_booked = bookedBytes;
    // A running timer is left alone; restarting it would put off the drawing for as long as
    // updates keep coming.
    if (!m_refresh.isActive())
        m_refresh.start();
}

void BufferGauge::refresh()
{
    if (m_booked == value())
        return;
    setValue(m_booked);
    // A text of the main window's status bar, translated with the window's.
    setToolTip(QCoreApplication::translate("frmMain", "Buffer %1/127").arg(m_booked));
}
