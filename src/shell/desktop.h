#pragma once

#include <QString>

// Hands files and web pages to the desktop's own programs.
namespace Desktop {

bool openFile(const QString &path);      // with the program the desktop picks
bool revealFile(const QString &path);    // shows the folder that holds it
bool openWebPage(const QString &url);    // http and https addresses only

} // namespace Desktop
