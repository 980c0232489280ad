#include "svgmain.h"

#include "drawingfile.h"
#include "jobrange.h"
#include "svginputinfo.h"
#include "svglimits.h"

#include <QFile>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

SvgMain::SvgMain(QWidget *parent)
    : QObject(parent), parentWidget(parent)
{
}

SvgMain::~SvgMain()
{
    qDeleteAll(polygonList);
}

void SvgMain::warn(const QString &text) const
{
    QMessageBox::warning(parentWidget, tr("Ruv2UZuru"), text);
}

bool SvgMain::openDrawing(QFile &file, const QString &path) const
{
    // No larger a file than the editor's model reads.
    QString error;
    if (DrawingFile::open(file, path, SVGLimits::MaxTextBytes, &error))
        return true;
    warn(error);
    return false;
}

QStringList SvgMain::convertFileInteractive(const QString &path, const QSizeF &travel)
{
    if (path.isEmpty())
        return {};
    QFile file;
    if (!openDrawing(file, path))
        return {};
    svgInputInfo dialog;
    if (dialog.exec() != QDialog::Accepted)
        return {};
    file.seek(0);
    const ReadResult result =
        readSecond(&file, dialog.getWidth(), dialog.getHeight(), dialog.getRatio());
    // A job without figures would replace the user's job with an outline.
    if (polygonList.isEmpty()) {
        if (result == ReadResult::NotSvg)
            return {};
        QString text = tr("No drawing to convert in %1.").arg(path);
        if (!m_unread.isEmpty())
            text += QLatin1Char('\n') + tr("图中只有转换器不读的元素：%1。").arg(unreadElements());
        warn(text);
        return {};
    }
    const QStringList job = generateGCode(dialog.getSpeed(), dialog.getPower());
    const QString refusal = JobRange::checkJob(job, expectedExtents(), travel);
    if (!refusal.isEmpty()) {
        warn(refusal);
        return {};
    }
    return job;
}

QString SvgMain::convertFile(const QString &path, int speed, int power, double width, double height,
                             double offsetX, double offsetY, QList<QString> &gcodeList, VERTEX &vertex,
                             bool isFirst)
{
    if (path.isEmpty())
        return QString();
    QFile file;
    if (!openDrawing(file, path))
        return QString();
    readSecond(&file, width, height, false);
    QList<QString> moves;
    VERTEX extents = vertex;
    generateGCode(speed, power, offsetX, offsetY, moves, extents, isFirst);
    const QRectF expected = expectedExtents();
    const QString refusal =
        JobRange::checkJob(moves, expected.isNull() ? expected : expected.translated(offsetX, offsetY),
                           JobRange::machineTravel());
    if (!refusal.isEmpty())
        return refusal;
    gcodeList << moves;
    vertex = extents;
    return QString();
}

void SvgMain::updateBoundary(float &w, float &h, float x1, float x2, float y1, float y2)
{
    w = std::max({w, x1, x2});
    h = std::min({h, y1, y2});
}
