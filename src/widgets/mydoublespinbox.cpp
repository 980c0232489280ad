/*
 * Applies the shared highlight palette once, as the field is constructed.
 */
#include "mydoublespinbox.h"

#include "highlightpalette.h"

MyDoubleSpinBox::MyDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    applyHighlightPalette(this);
}
