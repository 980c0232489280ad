/*
 * Pins down knot vectors, error codes and curve points of a C-style B-spline library, and the
 * sampling of a spline record into points. A spline is created first, then given control points,
 * then evaluated into a net, from which the result point is copied. The blocks and arrays handed
 * out on the way belong to the test, which releases them with std::free(). A refused call leaves
 * its block null.
 */
#include "bspline.h"
#include "splinerecord.h"

#include <QtTest>

#include <cstdlib>
#include <vector>

class tst_BSpline : public QObject
{
    Q_OBJECT

private slots:
    void knots_data();
    void knots();
    void refusals_data();
    void refusals();
    void clampedCubicEndsAtItsControlPoints();
    void domain_data();
    void domain();
    void recordSampling();
};

namespace {

// Returns the n + degree + 1 knots, or an empty vector when creation is refused, which then fails
// the comparison. The dimension is 1 because no control point is looked at.
std::vector<double> knotsOf(size_t n, size_t degree, SplineKnotType type)
{
    BSpline spline;
    if (splineCreate(n, 1, degree, type, &spline, nullptr) != 0)
        return {};
    double *knots = nullptr;
    splineCopyKnots(&spline, &knots, nullptr);
    std::vector<double> result(knots, knots + n + degree + 1);
    std::free(knots);
    std::free(spline.block);
    return result;
}

QVector<double> toVector(const std::vector<double> &values)
{
    return QVector<double>(values.begin(), values.end());
}

// A clamped cubic of points (i, i²) in two dimensions.
BSpline parabolaSpline(size_t n)
{
    // The caller has to free the block of the returned spline. Control points go in as one flat
    // array, for n = 4: 0 0, 1 1, 2 4, 3 9.
    BSpline spline;
    splineCreate(n, 2, 3, SPLINE_CLAMPED, &spline, nullptr);
    std::vector<double> points;
    for (size_t i = 0; i < n; ++i)
        points.insert(points.end(), {double(i), double(i * i)});
    splineSetControlPoints(&spline, points.data(), nullptr);
    return spline;
}

} // namespace

void tst_BSpline::knots_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("clamped cubic of 4") << 4 << 3 << int(SPLINE_CLAMPED) << QVector<double>{0, 0, 0, 0, 1, 1, 1, 1};
    // 5 points of degree 3 need 5 + 3 + 1 = 9 knots. Four at each end hold the curve to its end
    // points, which leaves one inner knot at 0.5.
    QTest::newRow("clamped cubic of 5") << 5 << 3 << int(SPLINE_CLAMPED) << QVector<double>{0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    // The step is rounded to float before it is widened. It differs from a double third by about
    // 1e-8, enough for the comparison to tell them apart.
    const double third = double(1.0f / 3.0f);
    QTest::newRow("opened, single-precision step") << 2 << 1 << int(SPLINE_OPENED) << QVector<double>{0, third, 2 * third, 1};
    QTest::newRow("bezier segments") << 8 << 3 << int(SPLINE_BEZIERS) << QVector<double>{0, 0, 0, 0, 0.5, 0.5, 0.5, 0.5, 1, 1, 1, 1};
}

void tst_BSpline::knots()
{
    QFETCH(int, n);
    QFETCH(int, degree);
    QFETCH(int, type);
    QFETCH(QVector<double>, expected);
    QCOMPARE(toVector(knotsOf(size_t(n), size_t(degree), SplineKnotType(type))), expected);
}

void tst_BSpline::refusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<qulonglong>("dimension");
    QTest::addColumn<qulonglong>("degree");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("message");
    const int clamped = SPLINE_CLAMPED;
    QTest::newRow("degree not below count") << clamped << 3ULL << 3ULL << 3ULL << -3 << QByteArray("degree (3) >= num(control_points) (3)");
    QTest::newRow("too many knots") << clamped << 9995ULL << 3ULL << 5ULL << -7 << QByteArray("unsupported number of knots: 10001 > 10000");
    // The degree and the knot count are out of range here as well, so the row fixes that the
    // dimension is checked first.
    QTest::newRow("dimension 0 first") << clamped << 9995ULL << 0ULL << 9999ULL << -2 << QByteArray("unsupported dimension: 0");
    // The count is 2^64 - 1, and adding degree + 1 = 4 would wrap to 3, a number within the limit.
    // The message shows the largest value instead.
    QTest::newRow("huge count does not wrap") << clamped << qulonglong(-1) << 3ULL << 3ULL << -7 << QByteArray("unsupported number of knots: 18446744073709551615 > 10000");
    QTest::newRow("bezier knots no multiple of the order") << int(SPLINE_BEZIERS) << 7ULL << 1ULL << 3ULL << -7 << QByteArray("num(knots) (11) % order (4) != 0");
}

void tst_BSpline::refusals()
{
    QFETCH(int, type);
    QFETCH(qulonglong, n);
    QFETCH(qulonglong, dimension);
    QFETCH(qulonglong, degree);
    QFETCH(int, code);
    QFETCH(QByteArray, message);
    BSpline spline;
    SplineStatus status;
    QCOMPARE(splineCreate(n, dimension, degree, SplineKnotType(type), &spline, &status), code);
    QCOMPARE(status.code, code);
    QCOMPARE(QByteArray(status.message), message);
    QVERIFY(!spline.block);
    // The status is optional: a null pointer does not change the returned code.
    QCOMPARE(splineCreate(n, dimension, degree, SplineKnotType(type), &spline, nullptr), code);
}

void tst_BSpline::clampedCubicEndsAtItsControlPoints()
{
    BSpline spline = parabolaSpline(4);
    for (const double u : {0.0, 1.0, 0.5}) {
        DeBoorNet net;
        SplineStatus status;
        QCOMPARE(splineEvaluate(&spline, u, &net, &status), 0);
        QCOMPARE(status.message[0], '\0');
        double *point = nullptr;
        QCOMPARE(splineEvalResult(&net, &point, nullptr), 0);
        const QPointF value(point[0], point[1]);
        if (u == 0.0)
            QCOMPARE(value, QPointF(0, 0));
        else if (u == 1.0)
            QCOMPARE(value, QPointF(3, 9));
        else { // the Bezier curve of (0,0) (1,1) (2,4) (3,9), a full triangle of 10 points
            // The Bernstein weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so y is 0.375 + 1.5 + 1.125
            // = 3.
            QCOMPARE(value, QPointF(1.5, 0.125 * 0 + 0.375 * 1 + 0.375 * 4 + 0.125 * 9));
            // Reads a counter straight from the net's block at byte 40, so a change to the block's
            // layout breaks this line even when the curve is right. The triangle has 4 + 3 + 2 + 1
            // = 10 points.
            QCOMPARE(*reinterpret_cast<quint64 *>(static_cast<char *>(net.block) + 40), quint64(10));
        }
        std::free(point);
        std::free(net.block);
    }
    double *controls = nullptr;
    QCOMPARE(splineCopyControlPoints(&spline, &controls, nullptr), 0);
    QCOMPARE(controls[7], 9.0);
    std::free(controls);
    std::free(spline.block);
}

void tst_BSpline::domain_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("message");
    // The tolerance lies between 0.00005, which is pulled to the end of the domain, and 0.001,
    // which is refused.
    QTest::newRow("just below 0 counts as 0") << -0.00005 << 0 << QByteArray();
    QTest::newRow("below") << -0.001 << -4 << QByteArray("knot (-0.001000) < min(domain) (0.000000)");
    QTest::newRow("above") << 1.001 << -4 << QByteArray("knot (1.001000) > max(domain) (1.000000)");
    // NaN compares false with any number, so a plain "u > max" would let it through; it has to be
    // reported as above the domain.
    QTest::newRow("not a number") << std::nan("") << -4 << QByteArray("knot (nan) > max(domain) (1.000000)");
}

void tst_BSpline::domain()
{
    QFETCH(double, u);
    QFETCH(int, code);
    QFETCH(QByteArray, message);
    BSpline spline = parabolaSpline(5);
    DeBoorNet net;
    SplineStatus status;
    QCOMPARE(splineEvaluate(&spline, u, &net, &status), code);
    QCOMPARE(QByteArray(status.message), message);
    QCOMPARE(net.block == nullptr, code != 0);
    if (code == 0) {
        double *point = nullptr;
        splineEvalResult(&net, &point, nullptr);
        QCOMPARE(QPointF(point[0], point[1]), QPointF(0, 0));
        std::free(point);
    }
    // After a refusal the block is null, which std::free() takes without effect.
    std::free(net.block);
    std::free(spline.block);
}

void tst_BSpline::recordSampling()
{
    SplineRecord record;
    record.degree = 3;
    record.controlPointCount = 999; // as the file states it: not trusted
    for (int i = 0; i < 25; ++i)
        record.controlPoints.append(QVector4D(i, (i % 3) * 2.5f, 0, 1));
    const QVector<QPointF> samples = sampleSpline(record);
    // The samples start and end on the first and last control point, (0, 0) and (24, 0), as 24 % 3
    // is 0. The stated count of 999 has no effect.
    QCOMPARE(samples.size(), 201);
    QCOMPARE(samples.first(), QPointF(0, 0));
    QCOMPARE(samples.last(), QPointF(24, 0));

    record.controlPoints.resize(3);
    QVERIFY(sampleSpline(record).isEmpty()); // degree 3 needs four points
    record.controlPoints.clear();
    QVERIFY(sampleSpline(record).isEmpty());
    // One coordinate that is not a number empties the whole result, rather than costing a few
    // samples.
    record.controlPoints = {QVector4D(0, 0, 0, 1), QVector4D(qQNaN(), 1, 0, 1), QVector4D(2, 0, 0, 1),
                            QVector4D(3, 0, 0, 1)};
    QVERIFY(sampleSpline(record).isEmpty());
}

int runBSplineTests(int argc, char **argv)
{
    tst_BSpline test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bspline.moc"
