#pragma once

#include "interactivebuttonbase.h"

// An animated button whose background sits inset by a margin at rest and
// grows to the whole button while the mouse is over it.
class WaterZoomButton : public InteractiveButtonBase
{
    Q_OBJECT

public:
    explicit WaterZoomButton(QWidget *parent = nullptr);
    WaterZoomButton(const QString &text, QWidget *parent = nullptr);

    int zoomMargin() const { return m_zoomMargin; }
    void setZoomMargin(int margin) { m_zoomMargin = margin; }
    double zoomMarginProper() const { return m_zoomMarginProper; }
    void setZoomMarginProper(double proportion) { m_zoomMarginProper = proportion; }
    int hoverRadius() const { return m_hoverRadius; }
    void setHoverRadius(int radius) { m_hoverRadius = radius; }

    QPainterPath backgroundPath() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

    int m_zoomMargin = 5;
    double m_zoomMarginProper = 0.0;
    int m_hoverRadius = -1;   // below 0: keep the corner radius while hovered
};
