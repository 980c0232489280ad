/*
 * Scans a job file line by line on its own thread and signals the X and Y extents found. The file
 * path must be set before the thread starts, since the scan reads it without a lock.
 */
#include "previewthread.h"

#include "appdirs.h"
#include "previewlinereader.h"

#include <QFile>
#include <QMutexLocker>
#include <QTextStream>
#include <QWidget>

preViewThread::preViewThread(QObject *parent)
    : QThread(parent), m_ownerWidget(qobject_cast<QWidget *>(parent)),
      m_filePath(AppDirs::tempJobPath())
{
}

preViewThread::~preViewThread()
{
    // The thread must have ended before its members go, as the scan uses the mutex, the flag and
    // the path.
    stopThread();
    wait();
}

void preViewThread::stopThread()
{
    stopRequested = true;
}

void preViewThread::run()
{
    QMutexLocker lock(&m_mutex);
    stopRequested = false;
    // Read only: opening to write would leave an empty file behind.
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        emit openFailed(tr("Can't open file: \"temp.nc\"\n"));
        return;
    }
    BurnExtents extents;
    QTextStream stream(&file);
    QString line;
    // A stop takes effect between two lines, and the extents read so far are still signalled.
    while (!stopRequested && stream.readLineInto(&line))
        extents.read(line);
    const GcodeBounds &bounds = extents.bounds();
    if (bounds.isEmpty()) {
        // A job without extents reports four zeros, so the receiver gets an answer here too.
        emit calcVertexComplete(0, 0, 0, 0);
        return;
    }
    emit calcVertexComplete(float(bounds.minX()), float(bounds.maxX()), float(bounds.minY()), float(bounds.maxY()));
}
