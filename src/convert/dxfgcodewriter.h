#pragma once

#include <QFile>
#include <QPainterPath>
#include <QPointF>

#include <dl_creationadapter.h>

// Writes laser G-code straight from the entities dxflib reads: lines, arcs,
// circles, ellipses and polylines, in drawing units, as each arrives; SPLINE
// entities are collected into dxfSplines for the caller to sample. Entities
// of block definitions are not drawn, nor anything off the z = 0 plane.
class Test_CreationClass : public DL_CreationAdapter
{
public:
    Test_CreationClass(const QString &path, const int &speed, const int &power);
    ~Test_CreationClass() override;

    // False when the output file did not open: nothing is written then.
    bool isOpen() const { return file.isOpen(); }
    // Everything written so far is in it; the caller appends the spline
    // samples and closes it.
    QFile &outputFile();
    // A write that the file took only in part (a full disk): the raw moves are incomplete.
    bool writeFailed() const { return m_writeFailed; }
    // Follows every point written: a move for each travel, a line for each
    // cut, an ellipse for each circle.
    QPainterPath getPath();

    void addLine(const DL_LineData &data) override;
    void addArc(const DL_ArcData &data) override;
    void addCircle(const DL_CircleData &data) override;
    void addEllipse(const DL_EllipseData &data) override;
    void addPolyline(const DL_PolylineData &data) override;
    void addVertex(const DL_VertexData &data) override;
    void addSpline(const DL_SplineData &data) override;
    void addControlPoint(const DL_ControlPointData &data) override;
    void addFitPoint(const DL_FitPointData &data) override;
    void addKnot(const DL_KnotData &data) override;
    void addBlock(const DL_BlockData &data) override;
    void endBlock() override;
    void endEntity() override;
    void endSequence() override;

private:
    void travel(double x, double y);
    void cut(double x, double y);
    void writeMove(double x, double y, bool cutting);
    void write(const QByteArray &text);
    void flush();
    void cutBulge(const QPointF &from, const QPointF &to, double bulge);
    void closePolyline();

    QFile file;
    double lastX = 0;
    double lastY = 0;
    double lastZ = 0;
    double lastBulge = 0;
    bool firstVertex = true;
    int speed;
    int power;
    // Lines go to the file in blocks: a job has a million of them.
    QByteArray pending;
    bool m_writeFailed = false;
    QByteArray cutTail; // " S<power> F<speed>"

    bool inBlock = false;
    bool collectingSpline = false;
    // The polyline being written: closed ones get their closing edge at its end.
    bool polylineOpen = false;
    bool polylineClosed = false;
    int polylineVertices = 0;
    double firstX = 0;
    double firstY = 0;
    double firstZ = 0;
};
