/*
 * Gives the whole-number field the shared highlight palette at construction.
 */
#include "myspinbox.h"

#include "highlightpalette.h"

MySpinBox::MySpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    applyHighlightPalette(this);
}
