#pragma once

#include <QString>

namespace FileDialogFilter {

// The file dialog matches name patterns by case on this system: "JOB.NC"
// and "IMG_0001.JPG" would stay hidden behind "*.nc" and "*.jpg". Each
// lower-case "*.x" of a filter gets its upper-case twin beside it.
QString withUpperCasePatterns(const QString &filter);

} // namespace FileDialogFilter
