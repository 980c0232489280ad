/*
 * Puts a size limit and user-readable messages on top of openRegularFile(). Each failure it
 * reports becomes a translated text, and only a file that opened goes on to the size check.
 */
#include "drawingfile.h"

#include "regularfile.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

class Text
{
    // Gives the free functions here a tr() whose translation context is "DrawingFile".
    Q_DECLARE_TR_FUNCTIONS(DrawingFile)
};

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool DrawingFile::open(QFile &file, const QString &path, qint64 limit, QString *error)
{
    const FileOpening opening = openRegularFile(file, path);
    switch (opening.failure) {
    case FileOpening::None:
        break;
    case FileOpening::NotAFile:
        return fail(error, Text::tr("%1 不是普通文件，不能打开。").arg(path));
    case FileOpening::Missing:
        return fail(error, Text::tr("Cannot read file %1:\n%2.").arg(path, qt_error_string(ENOENT)));
    case FileOpening::Unreadable:
        return fail(error, Text::tr("Cannot read file %1:\n%2.").arg(path, opening.reason));
    }
    // A regular file's size is its length; a device's would say nothing.
    if (file.size() > limit) {
        // A file of exactly the limit passes; a larger one is closed first, so a false result
        // leaves no open file behind.
        file.close();
        return fail(error, Text::tr("%1 大于 %2 MB，不能打开。").arg(path).arg(limit / (1024 * 1024)));
    }
    return true;
}
