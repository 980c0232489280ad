#include "frameinflight.h"

void FrameInFlight::track(const cv::Mat &frame)
{
    m_frame = frame;
    m_sent.start();
}

bool FrameInFlight::pending() const
{
    if (!m_frame.u || m_sent.elapsed() >= keptAfterMs)
        return false;
    // Other threads drop their references with atomic decrements; read the
    // count the same way.
    return CV_XADD(&m_frame.u->refcount, 0) > 1;
}

void FrameInFlight::clear()
{
    m_frame.release();
}
