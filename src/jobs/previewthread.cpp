#include "previewthread.h"

#include "appdirs.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTextStream>
#include <QWidget>

namespace {

// Two numbers of at least two digits each give the point: the first and the
// second match of the line, whatever letters stand before them.
bool readPoint(const QString &line, float &x, float &y)
{
    static const QRegularExpression number(QStringLiteral("[-]?[0-9]+.?[0-9]+"));
    if (!line.contains(QLatin1Char('X')) || !line.contains(QLatin1Char('Y'))
        || !line.contains(QLatin1Char('S')))
        return false;
    auto matches = number.globalMatch(line);
    if (!matches.hasNext())
        return false;
    const QString first = matches.next().captured();
    if (!matches.hasNext())
        return false;
    x = first.toFloat();
    y = matches.next().captured().toFloat();
    return true;
}

} // namespace

preViewThread::preViewThread(QObject *parent)
    : QThread(parent), m_ownerWidget(qobject_cast<QWidget *>(parent)),
      m_filePath(AppDirs::tempJobPath())
{
}

preViewThread::~preViewThread()
{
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
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    QTextStream stream(&file);
    QString line;
    while (!stopRequested && stream.readLineInto(&line)) {
        float x = 0, y = 0;
        if (!readPoint(line, x, y))
            continue;
        if (first) {
            minX = maxX = x;
            minY = maxY = y;
            first = false;
            continue;
        }
        minX = qMin(minX, x);
        maxX = qMax(maxX, x);
        minY = qMin(minY, y);
        maxY = qMax(maxY, y);
    }
    emit calcVertexComplete(minX, maxX, minY, maxY);
}
