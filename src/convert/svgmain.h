#pragma once

#include "convertgeometry.h"
#include "gcodeextents.h"
#include "svgtransformlist.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVector>

class CSVGDocument;
class QFile;
class QIODevice;

// Extents of the figures as read, before any shift.
struct MaximumXY
{
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
};

// The stand-alone SVG converter: takes the figures of an SVG drawing from the
// document model (every transform applied) as polygons and writes them as
// laser G-code, a whole job for the main window's SVG open, or a fragment
// placed by the layout editor. One object serves one conversion. It opens no
// window: what it cannot do it says in the text it returns, which the caller
// shows under messageTitle().
class SvgMain : public QObject
{
    Q_OBJECT

public:
    enum class ReadResult { NoElement, NotSvg, Read };

    // What the user chose for the main window's SVG open: the size of the
    // drawing on the machine in millimetres (the height following the
    // drawing's proportions with ratio), and the job's speed and power.
    struct Request
    {
        double width = 100;
        double height = 100;
        bool ratio = true;
        int speed = 6000;
        int power = 1000;
    };

    explicit SvgMain(QObject *parent = nullptr);
    ~SvgMain() override;

    // The title of the converter's messages.
    static QString messageTitle();
    // Why the drawing at the path cannot be read (it is no regular file, too
    // large or unreadable); empty when it can.
    static QString unreadableReason(const QString &path);

    // The whole job of the file for the request. The job must lie inside the
    // drawing and inside the machine's travel (millimetres on each side of
    // the origin); otherwise, and when the file holds nothing to convert,
    // the list is empty and `refusal` says why for the user.
    QStringList convertFileInteractive(const QString &path, const Request &request, const QSizeF &travel,
                                       QString &refusal);
    // Appends the moves of the file's drawing, w × h millimetres centred on
    // the offsets, to the list, widening the extents record. A file that
    // cannot be read or a job beyond the drawing or the machine's travel
    // appends nothing: the reason is returned (empty otherwise).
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

    // Reads the drawing of the device at its own scale.
    ReadResult readFirst(QIODevice *device);
    // Reads it for a target size in millimetres.
    ReadResult readSecond(QIODevice *device, double w, double h, bool ratio);

    static QVector<double> parseSVGNumbers(const QString &cmd);
    // The converter's rules for the functions of a "transform": translate,
    // rotate and scale take 0 for a missing number (scale's y its x), a
    // matrix needs all six, a skew adds nothing.
    static TransformList transformList(const std::vector<SVGTransformFunction> &functions);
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
    class FigureReader;

    static bool openDrawing(QFile &file, const QString &path, QString &error);
    ReadResult readDocument(CSVGDocument &document, QIODevice *device);
    void readSVG(const CSVGDocument &document);
    void readSVG(const CSVGDocument &document, double w, double h, bool ratio);
    void walk(const CSVGDocument &document, const Target *target);
    // Maps a traced picture's group to the target size; false for a group
    // that is left as it is.
    bool rescaleGroup(const TransformList &transforms, const Target &target) const;
    double heightFor(const Target &target) const;
    QList<QList<BasicPolygon *>> chains() const;
    void appendMoves(QList<QString> &out, int power, double shiftX, double shiftY,
                     VERTEX *vertex, bool *first) const;
    QString nothingToConvert(const QString &path) const;

    QList<BasicPolygon *> polygonList;
    double m_targetWidth = 0;
    double m_targetHeight = 0;
    double m_svgWidth = 0;
    double m_svgHeight = 0;
    QMap<QString, int> m_unread;
    // Why the last read read nothing: the model's reason for a file it
    // refuses, or the converter's for a file whose root is no svg element.
    QString m_readError;
    QRectF m_canvas;          // the root's canvas in user units
    bool m_rescaled = false;  // a traced picture's group was mapped to millimetres
};
