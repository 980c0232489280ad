/*
 * Defines the logging category with warnings as its lowest level shown by default.
 */
#include "fenlowlog.h"

Q_LOGGING_CATEGORY(lcFenlow, "fenlow", QtWarningMsg)
