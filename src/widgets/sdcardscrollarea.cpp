/*
 * Animates the drawer's width between closed and open. Both slides go through slideTo(), whose
 * animation steps reach applyWidth(), which fixes the width and emits updateUI(). collapse() skips
 * the animation and closes at once.
 */
#include "sdcardscrollarea.h"

#include <QPropertyAnimation>

sdCardScrollarea::sdCardScrollarea(QWidget *parent)
    : QScrollArea(parent)
{
    setFixedWidth(0);
    resize(0, height());
}

void sdCardScrollarea::slideIn()
{
    slideTo(0, kOpenWidth);
}

void sdCardScrollarea::slideOut()
{
    slideTo(m_width, 0);
}

void sdCardScrollarea::collapse()
{
    if (m_slide)
        m_slide->stop();
    m_width = 0;
    setFixedWidth(0);
    resize(0, height());
    emit updateUI();
}

QSize sdCardScrollarea::sizeHint() const
{
    // Reports the current size, so a layout asking for the hint follows the slide.
    return size();
}

void sdCardScrollarea::slideTo(int from, int to)
{
    // One slide at a time: a new one takes over from where the last one got to.
    if (m_slide)
        m_slide->stop();
    // Writing the property only stores the number; the valueChanged connection below does the
    // actual resizing.
    m_slide = new QPropertyAnimation(this, "m_width", this);
    m_slide->setDuration(kSlideMs);
    m_slide->setEasingCurve(QEasingCurve::InOutCubic);
    m_slide->setStartValue(from);
    m_slide->setEndValue(to);
    connect(m_slide, &QPropertyAnimation::valueChanged, this,
            [this](const QVariant &value) { applyWidth(value.toInt()); });
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void sdCardScrollarea::applyWidth(int width)
{
    setFixedWidth(width);
    resize(width, height());
    emit updateUI();
}
