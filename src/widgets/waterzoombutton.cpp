/*
 * Works out the background outline from the hover progress kept by the base class: the margin
 * shrinks and the corner radius may change as that progress rises.
 */
#include "waterzoombutton.h"

#include <QPainterPath>

#include <cmath>

WaterZoomButton::WaterZoomButton(QWidget *parent)
    : InteractiveButtonBase(parent)
{
}

WaterZoomButton::WaterZoomButton(const QString &text, QWidget *parent)
    : InteractiveButtonBase(text, parent)
{
}

void WaterZoomButton::resizeEvent(QResizeEvent *event)
{
    InteractiveButtonBase::resizeEvent(event);
    // A proportion of about zero leaves the fixed margin alone; 0.25 on a 200 x 40 button sets 10.
    if (std::abs(m_zoomMarginProper) > 0.0001)
        m_zoomMargin = int(qMin(width(), height()) * m_zoomMarginProper);
}

QPainterPath WaterZoomButton::backgroundPath() const
{
    int inset = m_zoomMargin;
    int radius = m_radiusX;
    if (m_hoverProgress != 0) {
        // Fast in while the mouse is over, slow out after it left.
        const double share = m_hovering ? ButtonMotion::isqrt(m_hoverProgress * 100) / 100.0
                                        : m_hoverProgress * m_hoverProgress / 10000.0;
        // With margin 5 at progress 50 while leaving, the share is 0.25 and the inset 3.
        inset = int(m_zoomMargin * (1 - share));
        if (m_hoverRadius >= 0)
            radius += (m_hoverRadius - m_radiusX) * m_hoverProgress / 100;
    }
    const QRectF area(inset, inset, width() - 2 * inset, height() - 2 * inset);
    QPainterPath path;
    if (radius)
        path.addRoundedRect(area, radius, radius);
    else
        path.addRect(area);
    return path;
}
