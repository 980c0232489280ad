/*
 * Keeps the marker value, repainting at once when it changes.
 */
#include "slider.h"

Slider::Slider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
}

void Slider::setCurrentValue(int value)
{
    if (value == m_currentValue)
        return;
    m_currentValue = value;
    repaint();
}
