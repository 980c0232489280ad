/*
 * Supplies the cases with shapes, pictures, entries and jobs, so that each test states just what
 * differs from a common default. An entry goes from a picture helper through tinyEntry() into
 * jobOfEntries(), which lays it on a canvas, runs the generator and returns the job; scanLines()
 * then cuts out the part the entries wrote.
 */
#include "jobfixture.h"

QStringList slashed(const QString &lines)
{
    return lines.split(QStringLiteral(" / "));
}

LayoutVectorShape lineShape(int kind, QPointF pos, QSizeF size, int passes, int speed, int power, double angle)
{
    LayoutVectorShape shape;
    shape.kind = kind;
    shape.pos = pos;
    shape.size = size;
    shape.passes = passes;
    shape.speed = speed;
    shape.power = power;
    shape.angle = angle;
    shape.lineOnly = true;
    return shape;
}

LayoutVectorShape polylineShape(QPointF pos, QPointF centre, const PenStrokes &strokes, int speed, int power,
                                double angle)
{
    // The 10 x 10 size and the single pass are fixed here; a case that needs others must set them
    // on the returned record.
    LayoutVectorShape shape = lineShape(KindLineSegment, pos, QSizeF(10, 10), 1, speed, power, angle);
    shape.lineOnly = false;
    shape.centre = centre;
    shape.strokes = strokes;
    return shape;
}

LayoutJobInput canvasInput()
{
    LayoutJobInput input;
    input.sceneRect = QRectF(0, -200, 200, 200);
    input.sceneItemCount = 1;
    return input;
}

QRectF wideCanvas()
{
    return QRectF(-1000, -1000, 2000, 2000);
}

QStringList scanLines(const QList<QString> &job)
{
    const int first = job.indexOf(QStringLiteral("F6000"));
    const int end = job.indexOf(QStringLiteral("M5"), first);
    return job.mid(first + 1, end - first - 1);
}

QImage blackWhitePicture(const QStringList &rows, QImage::Format format)
{
    // Painted in RGB888 first because setPixelColor() does not work on images with a colour table.
    // The first row sets the width, so rows must not be empty and no row may be longer.
    QImage image(rows.first().size(), rows.size(), QImage::Format_RGB888);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            image.setPixelColor(c, r, rows.at(r).at(c) == QLatin1Char('B') ? Qt::black : Qt::white);
    }
    return image.convertToFormat(format);
}

QImage greyPicture(const QVector<QVector<int>> &rows)
{
    // As the grey conversion of the entries makes it: a grey ramp as table.
    QImage image(rows.first().size(), rows.size(), QImage::Format_Indexed8);
    QVector<QRgb> ramp;
    for (int level = 0; level < 256; ++level)
        ramp << qRgb(level, level, level);
    image.setColorTable(ramp);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            image.scanLine(r)[c] = uchar(rows.at(r).at(c));
    }
    return image;
}

ToGcodeImage tinyEntry(const QImage &image, int mode, int method)
{
    ToGcodeImage entry;
    entry.image = image;
    entry.mode = mode;
    entry.method = method;
    entry.accuracy = 1;
    // Scene y grows downward, so the centre lies at machine (10, 5).
    entry.pos = QPointF(10, -5);
    entry.overscan = true;
    entry.overscanMM = 2;
    entry.speed = 1000;
    entry.power = 800;
    return entry;
}

QList<QString> jobOfEntries(const QVector<ToGcodeImage> &entries, bool simulationOpen,
                            const LayoutJobCallbacks &callbacks)
{
    LayoutJobInput input = canvasInput();
    input.sceneRect = wideCanvas();
    input.entries = entries;
    input.sceneItemCount += entries.size();
    input.simulationOpen = simulationOpen;
    return LayoutGcodeGenerator(input, callbacks).generate();
}
