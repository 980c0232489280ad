/*
 * Opens a drawing read-only; on failure a translated message goes to error, which may be null.
 */
#include "drawingfile.h"

#include <QCoreApplication>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(DrawingFile)
};

} // namespace

bool DrawingFile::open(QFile &file, QString *error)
{
    if (file.open(QIODevice::ReadOnly))
        return true;
    if (error)
        *error = Text::tr("Cannot read file %1:\n%2.").arg(file.fileName(), file.errorString());
    return false;
}
