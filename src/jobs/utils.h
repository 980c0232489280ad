#pragma once

#include "gcodeextents.h"
#include "gcodereader.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <opencv2/core.hpp>

class QTextStream;

// Origin corner of the layout canvas, also shown by the work area.
enum ECoordinateSystem : int {
    CoordinateCenter = 0,
    CoordinateLeftBottom = 1,
    CoordinateLeftTop = 2,
    CoordinateRightBottom = 3,
    CoordinateRightTop = 4,
    CoordinateCenterTop = 5,
};
Q_DECLARE_METATYPE(ECoordinateSystem)

// What a placement did. Every place the job's moves reach moves by the
// offset, read as the machine reads the job: words after a G92 are already in
// the moved frame, relative moves and arc centres stay, inches stay inches,
// lines the machine refuses stay as written. A job whose first moves start
// from wherever the head stands (relative moves, an arc, a move naming only
// one of X and Y) gets a rapid to its placed start in front of them. A job
// that one of its lines, placed, would make too long for the machine, or
// would make a line the machine takes into one it refuses (the ends of a
// half-circle arc a rounding apart), is not placed: the lines stay as they
// were and `line` (1-based) names that line.
struct GcodePlacement
{
    enum Outcome { Placed, LineTooLong, LineRefused };
    Outcome outcome = Placed;
    int line = 0;
    GcodeRefusal refusal;   // why the machine refuses the placed line, for LineRefused
    bool placed() const { return outcome == Placed; }
};

// The program's one utility object: G-code extents and text helpers, and the
// picture operations of the layout editor. It holds no state.
class Utils
{
public:
    static Utils *getInstance();

    void updateExtents(VERTEX &extents, bool &first, double x, double y) const;
    void updateExtentsX(VERTEX &extents, bool &first, double x) const;
    double distance(const QPointF &a, const QPointF &b) const;
    // Where a canvas of this size lies around the scene origin (0, 0) for an
    // origin corner; scene y grows downward. Null for no known origin.
    QRectF originRect(ECoordinateSystem origin, const QSizeF &canvas) const;

    // Extents of the moves of G-code text that burn or cut, as the machine
    // runs them (arcs by their extreme points); all 0 when none does.
    VERTEX getGcodeExtents(QTextStream &stream) const;

    // Pictures of the layout editor and the camera. Every operation leaves
    // its input as it was; a null picture gives a null picture.
    cv::Mat ChangeToMat(const QImage &image) const;
    QImage ChangeToQIamge(const cv::Mat &mat) const;
    QImage invertImage(const QImage &image) const;
    QImage transparentToWhite(const QImage &image) const;
    QImage toBlackWhite(const QImage &image) const;
    QImage cropToContent(const QImage &image) const;
    QImage ditherImage(const QImage &image) const;
    QImage adjustBrightnessContrast(const QImage &image, int brightness, int contrast) const;
    QImage toGrayImage(const QImage &image) const;
    QImage contourImage(const QImage &image) const;
    QImage whiteToTransparent(const QImage &image) const;

    // Traces the picture with potrace into potraceSvgPath(), by way of
    // potraceBmpPath(), and returns it with the traced shapes drawn over it.
    // The SVG file exists afterwards only when this trace succeeded; on any
    // failure the picture comes back unchanged.
    QImage potraceHandle(const QImage &image) const;
    QString potraceBmpPath() const;
    QString potraceSvgPath() const;

    // Job placement. relocateGcode takes spaces out of every line and
    // upper-cases it (its comments stay as written), moves the job so it
    // lands at (x, y) of the bed (X by x + 10, the top of the job 5 mm below
    // -y), sets every non-zero Z of its absolute moves to `depth`, appends a
    // final knife lift and puts a commented outline of the job in front (no
    // outline when the job has no X or no Y moves).
    GcodePlacement relocateGcode(QList<QString> &lines, double x, double y, double depth) const;
    // Moves the job by (to - from) and every non-zero Z word of its absolute
    // moves by (from - to); case, spaces and comments stay as they were.
    GcodePlacement shiftGcode(QList<QString> &lines, double fromX, double fromY, double fromZ, double toX,
                              double toY, double toZ) const;

private:
    Utils() = default;
};
