#pragma once

class QWidget;

// The grey selection colours that the number fields and drop-down lists share.
void applyHighlightPalette(QWidget *widget);
