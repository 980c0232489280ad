#pragma once

#include <QElapsedTimer>

#include <opencv2/core.hpp>

// The last frame handed to the window, until the window is done with it. A
// queued frame holds a reference to its pixels; when only ours is left, the
// window has drawn it and the next may go. A receiver that keeps a frame
// longer than keptAfterMs stops holding the camera back.
class FrameInFlight
{
public:
    static constexpr int keptAfterMs = 2000;

    void track(const cv::Mat &frame);
    bool pending() const;
    void clear();

private:
    cv::Mat m_frame;
    QElapsedTimer m_sent;
};
