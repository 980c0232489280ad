#pragma once

// Registers the program's resources (":/images", ":/Qss", the font, the job
// library). Resources in a static library are registered only when asked for.
void initFenlowResources();
