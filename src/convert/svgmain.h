#pragma once

#include "standalonegeometry.h"
#include "utils.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

class QFile;
class QIODevice;
class QWidget;

// Extents of the figures as read, before any shift.
struct MaximumXY
{
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
};

// The stand-alone SVG converter: reads the figures of an SVG file into
// polygons (every transform applied) and writes them as laser G-code, a whole
// job for the main window's SVG open, or a fragment placed by the layout
// editor. One object serves one conversion.
class SvgMain : public QObject
{
    Q_OBJECT

public:
    enum class ReadResult { NoElement, NotSvg, Read };

    explicit SvgMain(QWidget *parent = nullptr);
    ~SvgMain() override;

    // Asks for size, speed and power, then converts the file; an empty list
    // when the user cancels or nothing could be read.
    // The job must lie inside the drawing and inside the machine's travel
    // (millimetres on each side of the origin); otherwise it is refused with
    // a message.
    QStringList convertFileInteractive(const QString &path, const QSizeF &travel);
    // Appends the moves of the file's drawing, w × h millimetres centred on
    // the offsets, to the list, widening the extents record. A job beyond
    // the drawing or the machine's travel appends nothing: the reason is
    // returned (empty otherwise).
    QString convertFile(const QString &path, int speed, int power, double width, double height,
                        double offsetX, double offsetY, QList<QString> &gcodeList, VERTEX &vertex,
                        bool isFirst);

    MaximumXY findMaximum() const;
    // Where the moves of the whole job of the last read must lie: the
    // drawing's canvas, with a quarter of it around, after the converter's
    // own scaling and shift; null when the canvas is not known.
    QRectF expectedExtents() const;
    QStringList generateGCode(int speed, int power) const;
    void generateGCode(int speed, int power, double offsetX, double offsetY,
                       QList<QString> &gcodeList, VERTEX &vertex, bool isFirst) const;

    // Reads the file at its own scale.
    ReadResult readFirst(QIODevice *device);
    // Reads the file for a target size in millimetres.
    ReadResult readSecond(QIODevice *device, double w, double h, bool ratio);
    void readSVG();
    void readSVG(double w, double h, bool ratio);

    static QVector<double> parseSVGNumbers(const QString &cmd);
    // The chain starting with previous: each next polygon is the first of
    // the list, in order, whose first point is the last point of the one
    // before. Polygons are never reversed nor taken twice.
    static QList<BasicPolygon *> searchPolygons(BasicPolygon *previous,
                                                QList<BasicPolygon *> fullLst);
    static void updateBoundary(float &w, float &h, float x1, float x2, float y1, float y2);

    const QList<BasicPolygon *> &polygons() const { return polygonList; }
    // The elements the last read passed over, each with its count
    // ("text (3), image (1)"); empty when it read every one.
    QString unreadElements() const;
    double targetWidth() const { return m_targetWidth; }
    double targetHeight() const { return m_targetHeight; }
    double svgWidth() const { return m_svgWidth; }
    double svgHeight() const { return m_svgHeight; }

private:
    struct Target
    {
        double w;
        double h;
        bool ratio;
    };

    bool openDrawing(QFile &file, const QString &path) const;
    ReadResult readToRoot(QIODevice *device);
    void walk(const Target *target);
    // Maps a traced picture's group to the target size; false for a group
    // that is left as it is.
    bool rescaleGroup(const TransformList &transforms, const Target &target) const;
    void readPolyPoints(bool closed, const TransformStack &stack);
    void readPath(const QString &data, const TransformStack &stack);
    void addPolygon(BasicPolygon *polygon, const TransformStack &stack);
    double heightFor(const Target &target) const;
    QList<QList<BasicPolygon *>> chains() const;
    void appendMoves(QList<QString> &out, int power, double shiftX, double shiftY,
                     VERTEX *vertex, bool *first) const;
    void warn(const QString &text) const;

    QXmlStreamReader reader;
    QList<BasicPolygon *> polygonList;
    QWidget *parentWidget;
    double m_targetWidth = 0;
    double m_targetHeight = 0;
    double m_svgWidth = 0;
    double m_svgHeight = 0;
    QMap<QString, int> m_unread;
    QRectF m_canvas;          // the root's canvas in user units
    bool m_rescaled = false;  // a traced picture's group was mapped to millimetres
};
