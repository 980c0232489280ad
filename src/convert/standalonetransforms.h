#pragma once

#include <QList>
#include <QString>

#include <memory>

// Transforms of an SVG "transform" attribute, as the stand-alone converter
// reads them. One object may sit in several lists at once (the list of a
// group and the group stack of every figure in it), and the group rescale
// changes it in place, so lists share their objects.
class AbstractTransform
{
public:
    virtual ~AbstractTransform() = default;
    virtual int type() const = 0;
};

class RotationTransform : public AbstractTransform
{
public:
    RotationTransform(double angle, double centreX, double centreY)
        : angle(angle), centreX(centreX), centreY(centreY) {}
    int type() const override { return 0; }

    double angle; // degrees
    double centreX;
    double centreY;
};

// The affine matrix of SVG's matrix(a, b, c, d, e, f), held row by row.
class Matrix3x3 : public AbstractTransform
{
public:
    Matrix3x3(double a, double b, double c, double d, double e, double f)
        : a(a), c(c), e(e), b(b), d(d), f(f) {}
    int type() const override { return 1; }

    double a, c, e;
    double b, d, f;
};

class Translate : public AbstractTransform
{
public:
    Translate(double dx, double dy) : dx(dx), dy(dy) {}
    int type() const override { return 2; }

    double dx;
    double dy;
};

class Scale : public AbstractTransform
{
public:
    Scale(double sx, double sy) : sx(sx), sy(sy) {}
    int type() const override { return 3; }

    double sx;
    double sy;
};

using TransformList = QList<std::shared_ptr<AbstractTransform>>;
// The lists of the enclosing groups, outermost first, then the figure's own.
using TransformStack = QList<TransformList>;

// The transforms of an attribute value, in the order of the text. Kinds other
// than translate, rotate, matrix and scale (a skew) add nothing.
TransformList parseTransform(const QString &text);
