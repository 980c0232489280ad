// The mouse handling and the 10 ms tick of the animated buttons.
#include "interactivebuttonbase.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

using ButtonMotion::isqrt;

// Qt's event is gone once the handler returns, so the delayed signals need a copy of their own.
std::unique_ptr<QMouseEvent> InteractiveButtonBase::copyOf(const QMouseEvent *event)
{
    return std::make_unique<QMouseEvent>(event->type(), event->localPos(), event->windowPos(),
                                         event->screenPos(), event->button(), event->buttons(),
                                         event->modifiers(), event->source());
}

// ---- mouse and focus -------------------------------------------------------

void InteractiveButtonBase::enterEvent(QEvent *)
{
    // The tick stops its own timer when nothing moves; entering is what starts it again.
    if (!m_anchorTimer->isActive())
        m_anchorTimer->start();
    m_hovering = true;
    if (m_targetPoint == QPointF(-1, -1))
        m_targetPoint = mapFromGlobal(QCursor::pos());
    emit signalMouseEnter();
}

void InteractiveButtonBase::mouseMoveEvent(QMouseEvent *event)
{
    // Hovering can be off with the mouse still inside, as after a release with
    // m_leaveAfterClicked; the next move turns it on again.
    if (!m_hovering)
        enterEvent(nullptr);
    m_targetPoint = event->localPos();
    QPushButton::mouseMoveEvent(event);
}

void InteractiveButtonBase::leaveEvent(QEvent *)
{
    m_hovering = false;
    // During a press the target stays put; the release sends it to the centre through
    // buildJitter().
    if (!m_pressing)
        m_targetPoint = QPointF(width() / 2, height() / 2);
    emit signalMouseLeave();
}

void InteractiveButtonBase::mousePressEvent(QMouseEvent *event)
{
    m_targetPoint = event->localPos();
    if (event->button() == Qt::LeftButton) {
        // This also starts the timer, which a simulated click needs when no mouse has entered.
        if (!m_hovering)
            enterEvent(nullptr);
        m_pressing = true;
        m_pressPos = m_targetPoint;
        m_pressTime = ButtonMotion::now();
        if (m_waterAnimation) {
            // A ripple without a release time would stay at full size, so one still open is closed
            // before the next is added.
            markNewestRippleReleased(m_pressTime);
            Ripple ripple;
            ripple.centre = m_pressPos;
            ripple.pressTime = m_pressTime;
            m_ripples.append(ripple);
        } else {
            // Starting at 40 makes even a quick click visible; if still held, it is full 12 ticks
            // later.
            m_pressProgress = qMax(m_pressProgress, 40);
        }
    } else if (event->button() == Qt::RightButton) {
        m_rightPressPos = event->pos();
    }
    m_pendingPress = copyOf(event);
    emit signalMousePress(event);
    QPushButton::mousePressEvent(event);
}

void InteractiveButtonBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressing) {
        // buildJitter() below reads m_hovering to decide whether the content returns to the
        // centre, so this comes first.
        if (!containsPointF(event->localPos()) || m_leaveAfterClicked)
            m_hovering = false;
        m_pressing = false;
        m_releasePos = event->localPos();
        m_releaseTime = ButtonMotion::now();
        buildJitter();
        markNewestRippleReleased(m_releaseTime);
    } else if (event->button() == Qt::RightButton && event->buttons() == Qt::NoButton) {
        if ((event->pos() - m_rightPressPos).manhattanLength() < QApplication::startDragDistance())
            emit rightClicked();
    }
    m_pendingRelease = copyOf(event);
    emit signalMouseRelease(event);
    // Comes last: it can emit clicked(), whose slotClicked() starts an effect timed from
    // m_releaseTime and drops the jitter just built.
    QPushButton::mouseReleaseEvent(event);
}

void InteractiveButtonBase::markNewestRippleReleased(qint64 time)
{
    if (!m_ripples.isEmpty() && m_ripples.last().releaseTime == 0)
        m_ripples.last().releaseTime = time;
}

void InteractiveButtonBase::slotClicked()
{
    m_clickRising = true;
    m_clickFalling = false;
    m_clickProgress = 0;
    m_jitters.clear();
}

void InteractiveButtonBase::focusInEvent(QFocusEvent *event)
{
    if (!m_hovering && containsPoint(mapFromGlobal(QCursor::pos())))
        enterEvent(nullptr);
    m_focused = true;
    emit signalFocusIn();
    QPushButton::focusInEvent(event);
}

void InteractiveButtonBase::focusOutEvent(QFocusEvent *event)
{
    m_hovering = false;
    if (m_pressing) {
        m_pressing = false;
        m_releasePos = mapFromGlobal(QCursor::pos());
        m_releaseTime = ButtonMotion::now();
        // Lets the ripple finish here, since the release handler skips this step once m_pressing
        // is off.
        markNewestRippleReleased(m_releaseTime);
    }
    m_focused = false;
    emit signalFocusOut();
    QPushButton::focusOutEvent(event);
}

void InteractiveButtonBase::resizeEvent(QResizeEvent *event)
{
    // Setting both points puts idle content at the new middle at once, with no glide.
    if (!m_hovering && !m_pressing)
        m_targetPoint = m_currentPoint = QPointF(width() / 2, height() / 2);
    // The diagonal is at most about 1.414 times the longer side. At 100 x 40 the radius is about
    // 142, while the farthest corner is at most about 108 away.
    m_rippleRadius = int(qMax(width(), height()) * 1.42);
    if (m_paintMode == IconMode || m_paintMode == PixmapMode) {
        const int padding = int(qMin(width(), height()) * m_iconPaddingProper);
        m_paddingLeft = m_paddingTop = m_paddingRight = m_paddingBottom = padding;
    }
    QPushButton::resizeEvent(event);
}

// After a release far outside, the content springs back to the centre.
void InteractiveButtonBase::buildJitter()
{
    m_jitters.clear();
    const QPointF centre = ownCentre();
    const int diagonal = QPoint(width(), height()).manhattanLength();
    // The threshold is width plus height. At 100 x 40 with the centre at (49, 19), content at
    // (200, 60) is 151 + 41 = 192 away, above 140, so it springs.
    if ((m_currentPoint - centre).manhattanLength() > diagonal) {
        m_jitters = ButtonMotion::buildJitter(m_effectCentre, centre, m_releaseTime, m_jitterStepMs,
                                              m_jitterDecay);
        m_targetPoint = m_currentPoint = centre;
    } else if (!m_hovering) {
        m_targetPoint = centre;
    }
}

// ---- the tick --------------------------------------------------------------

void InteractiveButtonBase::anchorTimeOut()
{
    // One time reading serves the whole tick. advanceFore() runs last because it may stop the
    // timer, judging by the values just updated; the repaint after it still shows the final state.
    const qint64 now = ButtonMotion::now();
    advanceProgress();
    if (m_waterAnimation)
        advanceRipples(now);
    advanceClick(now);
    advanceFore(now);
    update();
}

// With ripples the ripple tells when a press has fully shown (and when its
// trace is gone); without them the press tint does.
void InteractiveButtonBase::advanceProgress()
{
    if (m_pressing) {
        if (m_pressProgress < 100) {
            m_pressProgress += kProgressStep;
            if (m_pressProgress >= 100) {
                m_pressProgress = 100;
                if (!m_waterAnimation)
                    emitPendingPress();
            }
        }
    } else if (m_pressProgress > 0) {
        m_pressProgress -= kProgressStep;
        if (m_pressProgress <= 0) {
            m_pressProgress = 0;
            if (!m_waterAnimation)
                emitPendingRelease();
        }
    }
    advanceHover();
}

void InteractiveButtonBase::advanceHover()
{
    if (m_hovering) {
        if (m_hoverProgress < 100) {
            m_hoverProgress += kProgressStep;
            if (m_hoverProgress >= 100) {
                m_hoverProgress = 100;
                emit signalMouseEnterLater();
            }
        }
    } else if (!m_pressing && m_hoverProgress > 0) {
        // Waits for the press to end, so dragging out keeps the hover tint until the release.
        m_hoverProgress -= kProgressStep;
        if (m_hoverProgress <= 0) {
            m_hoverProgress = 0;
            emit signalMouseLeaveLater();
        }
    }
}

void InteractiveButtonBase::advanceRipples(qint64 now)
{
    // The index moves on just when the ripple stays; after a removal the next one has taken its
    // place.
    for (int i = 0; i < m_ripples.size();) {
        Ripple &ripple = m_ripples[i];
        if (ripple.finished) {
            // With a fade of 300 ms, 90 ms after its start gives 70.
            ripple.progress = int(100 - (now - ripple.finishTime) * 100 / m_rippleFadeMs);
            if (ripple.progress <= 0) {
                m_ripples.removeAt(i);
                emitPendingRelease();
                continue;
            }
        } else if (ripple.progress < 100) {
            qint64 grown;
            // With the default times, 400 ms held gives 50 and another 100 ms after the release
            // adds 25, so the progress is 75.
            if (ripple.releaseTime == 0)
                grown = (now - ripple.pressTime) * 100 / m_rippleHeldMs;
            else
                grown = (ripple.releaseTime - ripple.pressTime) * 100 / m_rippleHeldMs
                        + (now - ripple.releaseTime) * 100 / m_rippleReleasedMs;
            ripple.progress = int(qMin<qint64>(grown, 100));
            if (ripple.progress >= 100)
                emitPendingPress();
        } else if (ripple.releaseTime != 0) {
            // Fading waits for both full size and the release, so a short click still shows the
            // whole ring.
            ripple.finished = true;
            ripple.finishTime = now;
        }
        ++i;
    }
}

void InteractiveButtonBase::advanceClick(qint64 now)
{
    // A zero length would divide by zero: a click phase lasts at least 1 ms.
    const qint64 duration = qMax(1, m_clickDuration);
    // The fall is tested before the rise, so a rise that ends in this tick starts falling in the
    // next one.
    if (m_clickFalling) {
        // The fall starts one duration after the release. With 300 ms, a tick 450 ms after the
        // release has 150 elapsed and a progress of 50.
        const qint64 elapsed = now - m_releaseTime - duration;
        if (elapsed <= 0) {
            m_clickProgress = 100;
        } else {
            m_clickProgress = int(100 - elapsed * 100 / duration);
            if (m_clickProgress < 0) {
                m_clickProgress = 0;
                m_clickFalling = false;
                emit pressAppearAniFinished();
            }
        }
    }
    if (m_clickRising) {
        const qint64 elapsed = now - m_releaseTime;
        if (elapsed <= 0) {
            m_clickProgress = 0;
        } else {
            // The cap is 101 so that one over 100 marks the end. With a duration of 300 this takes
            // 303 ms, as 303 * 100 / 300 is 101.
            m_clickProgress = int(qMin<qint64>(elapsed * 100 / duration, 101));
            if (m_clickProgress > 100) {
                m_clickProgress = 100;
                m_clickRising = false;
                m_clickFalling = true;
                emit pressDisappearAniFinished();
            }
        }
    }
}

void InteractiveButtonBase::advanceFore(qint64 now)
{
    if (!m_jitters.isEmpty()) {
        bool finished = false;
        m_effectCentre = ButtonMotion::advanceJitter(m_jitters, now, &finished);
        m_foreOffset = m_effectCentre - ownCentre();
        if (finished)
            emit jitterAniFinished();
        return;
    }
    if (m_currentPoint != m_targetPoint) {
        // Each tick closes the square root of the gap; a gap under a pixel closes at once.
        auto trail = [](qreal current, qreal target) {
            // Relies on isqrt() keeping the sign of the gap, so that the subtraction goes towards
            // the target from either side.
            const int step = isqrt(current - target);
            return step == 0 ? target : current - step;
        };
        m_currentPoint = QPointF(trail(m_currentPoint.x(), m_targetPoint.x()),
                                 trail(m_currentPoint.y(), m_targetPoint.y()));
        const QPointF middle(width() / 2, height() / 2);
        // Taking isqrt() of the distance from the middle keeps the shift small even when the mouse
        // is far off.
        m_foreOffset = QPointF(isqrt(m_currentPoint.x() - middle.x()), isqrt(m_currentPoint.y() - middle.y()));
        m_effectCentre = middle + m_foreOffset;
        return;
    }
    // Reached just when no jitter is running and the content is at its target.
    if (isIdle())
        m_anchorTimer->stop();
}

bool InteractiveButtonBase::isIdle() const
{
    // Hovering alone keeps the timer going, even when the mouse rests.
    return !m_pressing && !m_hovering && m_hoverProgress == 0 && m_pressProgress == 0
           && !m_clickRising && !m_clickFalling && m_ripples.isEmpty() && m_jitters.isEmpty();
}

void InteractiveButtonBase::emitPendingPress()
{
    if (!m_pendingPress)
        return;
    // Moved out first, so the signal goes at most once for each press, and a slot that causes a
    // new press does not delete the event in use.
    const std::unique_ptr<QMouseEvent> event = std::move(m_pendingPress);
    emit signalMousePressLater(event.get());
}

void InteractiveButtonBase::emitPendingRelease()
{
    if (!m_pendingRelease)
        return;
    const std::unique_ptr<QMouseEvent> event = std::move(m_pendingRelease);
    emit signalMouseReleaseLater(event.get());
}
