/*
 * Runs a conversion from file to checked G-code. A path is opened under a size limit, read into
 * polygons for the target size and turned into moves, which reach the caller only after JobRange
 * accepts them against the drawing's expected extents and the machine's travel. Whatever stops a
 * run comes back as text, and no partial job is handed out.
 */
#include "svgmain.h"

#include "drawingfile.h"
#include "jobrange.h"
#include "svglimits.h"

#include <QFile>

#include <algorithm>

SvgMain::SvgMain(QObject *parent)
    : QObject(parent)
{
}

SvgMain::~SvgMain()
{
    // The list owns its polygons, so pointers obtained through polygons() die here.
    qDeleteAll(polygonList);
}

QString SvgMain::messageTitle()
{
    return tr("Ruv2UZuru");
}

bool SvgMain::openDrawing(QFile &file, const QString &path, QString &error)
{
    // No larger a file than the editor's model reads.
    return DrawingFile::open(file, path, SVGLimits::MaxTextBytes, &error);
}

QString SvgMain::unreadableReason(const QString &path)
{
    QFile file;
    QString error;
    openDrawing(file, path, error);
    return error;
}

QString SvgMain::nothingToConvert(const QString &path) const
{
    QString text = tr("No drawing to convert in %1.").arg(path);
    if (!m_readError.isEmpty())
        text += QLatin1Char('\n') + m_readError;
    if (!m_unread.isEmpty())
        text += QLatin1Char('\n') + tr("图中只有转换器不读的元素：%1。").arg(unreadElements());
    return text;
}

QStringList SvgMain::convertFileInteractive(const QString &path, const Request &request, const QSizeF &travel,
                                            QString &refusal)
{
    refusal.clear();
    if (path.isEmpty())
        return {};
    QFile file;
    if (!openDrawing(file, path, refusal))
        return {};
    // NoElement has no branch of its own: in a fresh object it leaves the list empty, and
    // nothingToConvert adds the model's reason from m_readError.
    const ReadResult result = readSecond(&file, request.width, request.height, request.ratio);
    if (result == ReadResult::NotSvg) {
        refusal = m_readError;
        return {};
    }
    // A job without figures would replace the user's job with an outline.
    if (polygonList.isEmpty()) {
        refusal = nothingToConvert(path);
        return {};
    }
    const QStringList job = generateGCode(request.speed, request.power);
    refusal = JobRange::checkJob(job, expectedExtents(), travel);
    return refusal.isEmpty() ? job : QStringList();
}

QString SvgMain::convertFile(const QString &path, int speed, int power, double width, double height,
                             double offsetX, double offsetY, QList<QString> &gcodeList, VERTEX &vertex,
                             bool isFirst)
{
    // An empty path returns the same empty text as success, with nothing appended.
    if (path.isEmpty())
        return QString();
    QFile file;
    QString error;
    if (!openDrawing(file, path, error))
        return error;
    if (readSecond(&file, width, height, false) != ReadResult::Read)
        return m_readError;
    QList<QString> moves;
    // Moves and extents are gathered in copies, so a job refused below leaves gcodeList and vertex
    // unchanged.
    VERTEX extents = vertex;
    generateGCode(speed, power, offsetX, offsetY, moves, extents, isFirst);
    // The moves carry the offsets, so the rectangle they are checked against is shifted too. A
    // null one means the canvas is unknown.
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

// w grows to the largest x while h falls to the smallest y: from 0 and 0, x of 3 and 5 with y of
// -2 and -7 give 5 and -7.
void SvgMain::updateBoundary(float &w, float &h, float x1, float x2, float y1, float y2)
{
    w = std::max({w, x1, x2});
    h = std::min({h, y1, y2});
}
