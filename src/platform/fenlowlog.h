#pragma once

#include <QLoggingCategory>

// The program's diagnostic lines. Debug lines are off unless asked for:
//   QT_LOGGING_RULES="fenlow.debug=true" Fenlow
// Warnings (a failed start step, a file that could not be written) always show.
Q_DECLARE_LOGGING_CATEGORY(lcFenlow)
