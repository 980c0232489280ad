/*
 * Changes two roles in a copy of the widget's palette, so its other colours stay as they were.
 */
#include "highlightpalette.h"

#include <QPalette>
#include <QWidget>

void applyHighlightPalette(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(100, 100, 100));
    palette.setColor(QPalette::All, QPalette::HighlightedText, QColor(244, 244, 244));
    widget->setPalette(palette);
}
