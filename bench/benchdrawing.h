#pragma once

#include <QString>

// The drawing the SVG benchmarks share: a 600 x 600 page of closed paths,
// each one cubic curve and one line between random points of the page.
QString MakeBenchDrawing(int paths);

// Nothing is shown: the benchmarks run the same with or without a display.
// Called before the application object is made.
void UseOffscreenDisplay();
