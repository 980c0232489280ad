#pragma once

#include <QFile>
#include <QString>

namespace DrawingFile {

// Opens a drawing the user chose for reading; false, with a message naming
// the file and the reason, when it cannot be opened.
bool open(QFile &file, QString *error);

} // namespace DrawingFile
