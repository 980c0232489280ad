/*
 * Checks the camera worker's calibration against cameras whose true values are known. Photos are
 * rendered through a synthetic lens and handed to detectCircleGridPoints() or
 * extract_Corner_Points(), which collect views; calibration() then turns them into a lens, and
 * abnormalCalibration() turns chessboard views into a homography. abnormalCalibration2() needs no
 * views, only four clicked corners. Results are read through the getters and through signal spies,
 * which are created before the call they watch. Except in the thread test, the worker is called
 * directly on the test's thread, so its signals can be counted as soon as the call returns.
 */
#include "calibrationpanelfixture.h"
#include "calibrationphotos.h"
#include "camerafixtures.h"
#include "camerathread.h"
#include "distortioncalibrationwidget.h"
#include "lensseries.h"
#include "workareapicture.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QToolButton>
#include <QThread>
#include <QtTest>

#include <opencv2/calib3d.hpp>

// Each test creates its own worker, because views and matrices pile up inside one. The members
// shared between tests are set up once at the start and not changed afterwards, so tests can be
// added or moved freely.
class tst_Calibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rectangleCornersInTheWorkAreaPicture_data();
    void rectangleCornersInTheWorkAreaPicture();
    void cornersOnTheirDestinationsGiveTheIdentity();
    void knownPerspectiveIsFoundAgain();
    void otherThanFourCornersFailAndKeepTheHomography_data();
    void otherThanFourCornersFailAndKeepTheHomography();
    void lensCalibrationFromCircleGridPhotos();
    void twelveViewsRecoverTheCamera();
    void panelKeepsOnlyAFittingLens_data();
    void panelKeepsOnlyAFittingLens();
    void seriesIsJudgedByHowItsViewsAgree_data();
    void seriesIsJudgedByHowItsViewsAgree();
    void unreadablePhotoIsNamed();
    void missedTargetByPhotoNumber_data();
    void missedTargetByPhotoNumber();
    void calibrationWithoutViewsIsSilent();
    void viewsThatCannotCalibrateFailAndAreDropped();
    void errorsOnTheWorkerThreadAreReported();
    void chessboardViewsGiveAnUprightPerspective();
    void chessboardPerspectiveNeedsTwoBoardsAndALens();
    void matricesAreCopiedInAndOut();

private:
    QImage circleGridPhoto(const cv::Vec3d &rotation, const cv::Vec3d &translation) const;

    // The truth the lens results are compared with. A test that needs another focal length changes
    // a copy.
    SyntheticCamera m_camera;
    // A picture with no target in it, used to make detection miss.
    QImage m_blank;
};

namespace {

constexpr int gridSpacing = kCalibrationGridSpacing;

QVector<QPointF> toPoints(const std::vector<cv::Point2f> &points)
{
    QVector<QPointF> result;
    for (const cv::Point2f &point : points)
        result << QPointF(point.x, point.y);
    return result;
}

// A homography is only defined up to a factor, so two of them can be compared entry by entry only
// after both have 1 at the bottom right. That entry must not be 0. The conversion comes first
// because at<double>() needs a CV_64F matrix.
cv::Mat normalised(const cv::Mat &homography)
{
    cv::Mat scaled;
    homography.convertTo(scaled, CV_64F);
    return scaled / scaled.at<double>(2, 2);
}

cv::Mat cameraMatrixOf(const SyntheticCamera &camera)
{
    return cv::Mat(camera.cameraMatrix).clone();
}

// The vector becomes a 5 x 1 column; reshape(1, 1) lays it out as one row of five, the shape
// getDistCoeffs() also returns.
cv::Mat distortionOf(const SyntheticCamera &camera)
{
    return cv::Mat(camera.distortion).reshape(1, 1).clone();
}

} // namespace

// Qt Test calls this once before the first test.
void tst_Calibration::initTestCase()
{
    m_blank = QImage(1280, 720, QImage::Format_RGB32);
    m_blank.fill(Qt::white);
}

// The circles are 24 units apart, so the grid spans 6 * 24 = 144 units from first to last centre.
// A translation of -72 in x and y therefore puts a barely turned board about the middle of the
// picture.
QImage tst_Calibration::circleGridPhoto(const cv::Vec3d &rotation, const cv::Vec3d &translation) const
{
    return photographBoard(m_camera, circleGridBoard(7, 7, gridSpacing, 7.0), rotation, translation);
}

// A 11 x 8 squares board (10 x 7 inner corners), seen head-on.
QImage chessboardPhoto(const SyntheticCamera &camera, const cv::Vec3d &translation)
{
    // The squares start at 25 units, so the inner corners run from 50 to 275 across and from 50 to
    // 200 down. Moved by (-150, -125, 700) they lie at -100 to 125 and -75 to 75, and through a
    // lens of focal length 900 without distortion that is about columns 511 to 801 and rows 264 to
    // 456 of the picture.
    return photographBoard(camera, chessboardBoard(11, 8, 25.0), cv::Vec3d(0, 0, 0), translation);
}

// The scale is the smaller of 1280 / width and 720 / height, and the engraving sits in the middle
// of the bed. Wide bed: min(3.2, 3.6) = 3.2, so the bed covers 1280 x 640 and the engraving 320 x
// 320, starting at ((1280 - 320) / 2, (640 - 320) / 2) = (480, 160). The corners go clockwise from
// the top left, and callers must click them in that order.
void tst_Calibration::rectangleCornersInTheWorkAreaPicture_data()
{
    QTest::addColumn<QSizeF>("workArea");
    QTest::addColumn<QSize>("engraving");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QVector<QPointF>>("corners");
    QTest::newRow("square bed") << QSizeF(200, 200) << QSize(100, 100) << 3.6
                                << QVector<QPointF>{{180, 180}, {540, 180}, {540, 540}, {180, 540}};
    QTest::newRow("wide bed") << QSizeF(400, 200) << QSize(100, 100) << 3.2
                              << QVector<QPointF>{{480, 160}, {800, 160}, {800, 480}, {480, 480}};
    QTest::newRow("flat rectangle") << QSizeF(200, 200) << QSize(150, 50) << 3.6
                                    << QVector<QPointF>{{90, 270}, {630, 270}, {630, 450}, {90, 450}};
}

void tst_Calibration::rectangleCornersInTheWorkAreaPicture()
{
    QFETCH(QSizeF, workArea);
    QFETCH(QSize, engraving);
    QFETCH(double, scale);
    QFETCH(QVector<QPointF>, corners);
    QCOMPARE(WorkAreaPicture::pixelsPerMillimetre(workArea), scale);
    QCOMPARE(toPoints(WorkAreaPicture::engravingCorners(workArea, engraving)), corners);
}

// The clicked points are the wide bed's corners from the table above, so nothing has to move. No
// engraving size is set here: the test also relies on a new worker starting with 100 x 100.
void tst_Calibration::cornersOnTheirDestinationsGiveTheIdentity()
{
    CameraThread worker;
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    worker.changeWorkAreaSize(QSizeF(400, 200));
    worker.abnormalCalibration2({{480, 160}, {800, 160}, {800, 480}, {480, 480}});
    QCOMPARE(success.count(), 1);
    const cv::Mat homography = worker.getHomographyMatrix();
    QCOMPARE(homography.type(), CV_64F);
    QVERIFY(cv::norm(homography, cv::Mat::eye(3, 3, CV_64F), cv::NORM_INF) < 1e-9);
}

// The clicked points are the destinations sent back through the inverse of the known matrix, so
// the worker, which maps clicks to destinations, must arrive at that matrix itself. The work area
// is left at the worker's initial 200 x 200, which the corners here have to match.
void tst_Calibration::knownPerspectiveIsFoundAgain()
{
    const cv::Matx33d truth(1.1, 0.05, -30, -0.04, 0.95, 12, 0.0002, -0.0001, 1);
    CameraThread worker;
    worker.changeEngravingSize(QSize(120, 80));
    std::vector<cv::Point2f> clicked;
    cv::perspectiveTransform(WorkAreaPicture::engravingCorners(QSizeF(200, 200), QSize(120, 80)), clicked,
                             cv::Mat(truth.inv()));
    worker.abnormalCalibration2(toPoints(clicked));
    const cv::Mat found = normalised(worker.getHomographyMatrix());
    const cv::Mat expected(truth);
    for (int i = 0; i < 9; ++i) {
        const double want = expected.at<double>(i / 3, i % 3);
        const double got = found.at<double>(i / 3, i % 3);
        // The tolerance is relative, with a floor for entries near zero: -30 may be off by 0.0003,
        // and 0.0002 by 1e-8.
        QVERIFY2(std::abs(got - want) <= 1e-5 * std::max(std::abs(want), 1e-3),
                 qPrintable(QStringLiteral("h%1: %2 against %3").arg(i).arg(got).arg(want)));
    }
}

void tst_Calibration::otherThanFourCornersFailAndKeepTheHomography_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::newRow("three") << QVector<QPointF>{{1, 1}, {50, 2}, {48, 60}};
    QTest::newRow("five") << QVector<QPointF>{{1, 1}, {50, 2}, {48, 60}, {2, 55}, {9, 9}};
    QTest::newRow("none") << QVector<QPointF>{};
    // The count is right, but points that coincide determine no perspective, so this must fail
    // like a wrong count.
    QTest::newRow("four on one spot") << QVector<QPointF>{{5, 5}, {5, 5}, {5, 5}, {5, 5}};
}

void tst_Calibration::otherThanFourCornersFailAndKeepTheHomography()
{
    QFETCH(QVector<QPointF>, points);
    CameraThread worker;
    const cv::Mat before = (cv::Mat_<double>(3, 3) << 2, 0, 1, 0, 2, 1, 0, 0, 1);
    // Setting a recognisable matrix first lets the test see that a failed attempt leaves the
    // earlier homography in place.
    worker.setHomographyMatrix(before);
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    QSignalSpy failed(&worker, &CameraThread::calibrationFailed);
    worker.abnormalCalibration2(points);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(success.count(), 0);
    QCOMPARE(cv::norm(worker.getHomographyMatrix(), before, cv::NORM_INF), 0.0);
}

void tst_Calibration::lensCalibrationFromCircleGridPhotos()
{
    // The board (144 x 144 units) turned and placed about the picture, so
    // the views see it in several corners and at several slants.
    const struct
    {
        cv::Vec3d rotation;
        cv::Vec3d translation;
    } poses[] = {
        {{0.35, -0.30, 0.05}, {-260, -200, 620}},
        {{-0.30, 0.35, -0.10}, {110, -190, 600}},
        {{0.30, 0.30, 0.20}, {-250, 40, 640}},
        {{-0.25, -0.35, -0.05}, {90, 30, 610}},
        {{0.05, 0.05, 0.60}, {-72, -72, 520}},
    };
    CameraThread worker;
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    QSignalSpy failed(&worker, &CameraThread::calibrationFailed);
    QSignalSpy missed(&worker, &CameraThread::findChessboardCornersFailed);
    int index = 1;
    for (const auto &pose : poses) {
        // Photo numbers start at 1 while viewPoints() counts from 0, hence index - 1 below.
        // Checking after every photo shows which pose was missed, instead of only a poor lens at
        // the end.
        worker.detectCircleGridPoints(circleGridPhoto(pose.rotation, pose.translation), index, gridSpacing);
        QCOMPARE(missed.count(), 0);
        QCOMPARE(worker.viewCount(), index);
        QCOMPARE(int(worker.viewPoints(index - 1).size()), 49);
        ++index;
    }
    worker.calibration(QImage());
    QCOMPARE(success.count(), 1);
    QCOMPARE(failed.count(), 0);
    // A calibration uses its views up, so the next series starts from nothing.
    QCOMPARE(worker.viewCount(), 0);
    const cv::Mat cameraMatrix = worker.getCameraMatrix();
    const cv::Mat distCoeffs = worker.getDistCoeffs();
    QCOMPARE(cameraMatrix.type(), CV_64F);
    QCOMPARE(cameraMatrix.size(), cv::Size(3, 3));
    QCOMPARE(distCoeffs.type(), CV_64F);
    QCOMPARE(distCoeffs.size(), cv::Size(5, 1));
    const QString found = QStringLiteral("fx %1 fy %2 cx %3 cy %4 k1 %5")
                              .arg(cameraMatrix.at<double>(0, 0))
                              .arg(cameraMatrix.at<double>(1, 1))
                              .arg(cameraMatrix.at<double>(0, 2))
                              .arg(cameraMatrix.at<double>(1, 2))
                              .arg(distCoeffs.at<double>(0, 0));
    // Focal lengths may be 1 % off and the centre 3 pixels. The true k1 is -0.25, which is why
    // 0.25 is added below.
    QVERIFY2(std::abs(cameraMatrix.at<double>(0, 0) - 900) < 9, qPrintable(found));
    QVERIFY2(std::abs(cameraMatrix.at<double>(1, 1) - 900) < 9, qPrintable(found));
    QVERIFY2(std::abs(cameraMatrix.at<double>(0, 2) - 640) < 3, qPrintable(found));
    QVERIFY2(std::abs(cameraMatrix.at<double>(1, 2) - 360) < 3, qPrintable(found));
    QVERIFY2(std::abs(distCoeffs.at<double>(0, 0) + 0.25) < 0.02, qPrintable(found));
}

// The verdict is announced through lensCalibrationChecked and, when the lens is kept,
// calibrationSuccess follows from the same call. Both are therefore expected exactly once.
void tst_Calibration::twelveViewsRecoverTheCamera()
{
    CameraThread worker;
    QSignalSpy checked(&worker, &CameraThread::lensCalibrationChecked);
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    QSignalSpy missed(&worker, &CameraThread::findChessboardCornersFailed);
    int index = 1;
    for (const QImage &view : twelveBoardViews(m_camera, m_camera))
        worker.detectCircleGridPoints(view, index++, gridSpacing);
    QCOMPARE(missed.count(), 0);
    QCOMPARE(worker.viewCount(), 12);
    worker.calibration(QImage());
    QCOMPARE(checked.count(), 1);
    const auto verdict = checked.first().first().value<LensCalibration::Verdict>();
    QVERIFY2(verdict.kept(), qPrintable(QString::number(verdict.outcome)));
    QVERIFY2(verdict.reprojectionError < LensCalibration::maximumReprojectionError,
             qPrintable(QString::number(verdict.reprojectionError)));
    QCOMPARE(success.count(), 1);
    // The error goes with the lens it belongs to.
    QCOMPARE(worker.getReprojectionError(), verdict.reprojectionError);
    const cv::Mat found = worker.getCameraMatrix();
    const cv::Matx33d &truth = m_camera.cameraMatrix;
    const struct
    {
        int row;
        int column;
        const char *name;
    } entries[] = {{0, 0, "fx"}, {1, 1, "fy"}, {0, 2, "cx"}, {1, 2, "cy"}};
    for (const auto &entry : entries) {
        const double value = found.at<double>(entry.row, entry.column);
        const double expected = truth(entry.row, entry.column);
        // Half a percent allows 4.5 for the focal lengths, 3.2 for cx and 1.8 for cy.
        QVERIFY2(std::abs(value - expected) <= 0.005 * expected,
                 qPrintable(QStringLiteral("%1 %2 instead of %3").arg(entry.name).arg(value).arg(expected)));
    }
}

// The last column is a piece of the message the user must see. The 10 % and 20 % rows must name
// the focal length, while at twice the length the message must name the reprojection error.
void tst_Calibration::panelKeepsOnlyAFittingLens_data()
{
    QTest::addColumn<double>("otherFocalLength");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("why");
    QTest::newRow("one camera") << 900.0 << true << QString();
    // The zoom turned half way through the series: a compromise lens fits
    // both halves with a small mean error, but each half finds its own.
    QTest::newRow("last six 10 % longer") << 990.0 << false << QStringLiteral("焦距");
    QTest::newRow("last six 20 % longer") << 1080.0 << false << QStringLiteral("焦距");
    QTest::newRow("last six twice as long") << 1800.0 << false << QStringLiteral("重投影误差");
}

// The photos go through the panel to the worker, as in the program.
void tst_Calibration::panelKeepsOnlyAFittingLens()
{
    QFETCH(double, otherFocalLength);
    QFETCH(bool, kept);
    QFETCH(QString, why);
    SyntheticCamera zoomed = m_camera;
    zoomed.cameraMatrix(0, 0) = otherFocalLength;
    zoomed.cameraMatrix(1, 1) = otherFocalLength;
    FakePanelHost host;
    auto *panel = new DistortionCalibrationWidget(&host);
    // The panel takes ownership in setDialogs(); the plain pointer is kept only to read the
    // records afterwards and must not be deleted here.
    auto *dialogs = new FakeCalibrationDialogs;
    panel->setDialogs(std::unique_ptr<CalibrationDialogs>(dialogs));
    CameraThread worker;
    // Panel and worker live on the same thread, so these connections call straight through: when
    // click() returns, the photo has been searched, and after the OK button the verdict is already
    // back in the panel.
    connect(panel, &DistortionCalibrationWidget::detectCircleGridPoints, &worker,
            &CameraThread::detectCircleGridPoints);
    connect(panel, &DistortionCalibrationWidget::calibration, &worker, &CameraThread::calibration);
    connect(&worker, &CameraThread::lensCalibrationChecked, panel,
            &DistortionCalibrationWidget::lensCalibrationChecked);
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    auto *capture = panel->findChild<QToolButton *>(QStringLiteral("toolButton_takePhoto"));
    for (const QImage &view : twelveBoardViews(m_camera, zoomed)) {
        panel->frameCaptured(view, view);
        // click() does nothing on a disabled button, and the worker's detection answers are not
        // connected to the panel here, so the test enables the button itself before every photo.
        capture->setEnabled(true);
        capture->click();
    }
    QCOMPARE(worker.viewCount(), 12);
    panel->findChild<QToolButton *>(QStringLiteral("toolButton_ok"))->click();
    // The error is shown whether or not the lens is kept, so this is checked before the two cases
    // part.
    const QString shown = panel->findChild<QLabel *>(QStringLiteral("label_reprojectionError"))->text();
    QVERIFY2(shown.startsWith(QStringLiteral("重投影误差：")), qPrintable(shown));
    QCOMPARE(success.count(), kept ? 1 : 0);
    // A rejected lens must not reach the worker's matrices either; this worker had none before, so
    // the matrix stays unset.
    QCOMPARE(CameraThread::isSet(worker.getCameraMatrix()), kept);
    if (kept) {
        QVERIFY(dialogs->criticals.isEmpty());
        return;
    }
    QCOMPARE(dialogs->criticals.size(), 1);
    const QString message = dialogs->criticals.first();
    // Why, and what to do: more photos, the whole board, the zoom left alone.
    QVERIFY2(message.contains(why), qPrintable(message));
    for (const char *part : {"至少 10 张", "完整的标定板", "不要改变摄像头的变焦"})
        QVERIFY2(message.contains(QString::fromUtf8(part)), qPrintable(message));
}

// zoomedFrom counts views from 0 and blurredView from 1: a 3 means that views 1 to 3 use the first
// lens and view 4 is the first through the longer one. With 12 no view is zoomed, and with 0 none
// is blurred.
void tst_Calibration::seriesIsJudgedByHowItsViewsAgree_data()
{
    using V = LensCalibration::Verdict;
    QTest::addColumn<int>("zoomedFrom");      // the first view through the longer lens; 12 for none
    QTest::addColumn<double>("zoom");         // how much longer
    QTest::addColumn<int>("blurredView");     // a view found a pixel and a half off; 0 for none
    QTest::addColumn<int>("outcome");
    QTest::newRow("one lens") << 12 << 1.0 << 0 << int(V::Kept);
    QTest::newRow("zoom 10 % longer from view 4") << 3 << 1.1 << 0 << int(V::HalvesDisagree);
    QTest::newRow("zoom 10 % longer from view 7") << 6 << 1.1 << 0 << int(V::HalvesDisagree);
    QTest::newRow("zoom 10 % longer from view 10") << 9 << 1.1 << 0 << int(V::HalvesDisagree);
    QTest::newRow("zoom 20 % longer from view 7") << 6 << 1.2 << 0 << int(V::HalvesDisagree);
    QTest::newRow("view 5 blurred") << 12 << 1.0 << 5 << int(V::ViewStandsOut);
}

// The grid points of the twelve views as a detector would find them (a
// twentieth of a pixel of noise), judged without a photo.
void tst_Calibration::seriesIsJudgedByHowItsViewsAgree()
{
    QFETCH(int, zoomedFrom);
    QFETCH(double, zoom);
    QFETCH(int, blurredView);
    QFETCH(int, outcome);
    SyntheticCamera zoomed = m_camera;
    zoomed.cameraMatrix(0, 0) *= zoom;
    zoomed.cameraMatrix(1, 1) *= zoom;
    std::vector<cv::Point3f> board;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            board.emplace_back(float(column * gridSpacing), float(row * gridSpacing), 0.0f);
    // A fixed seed gives the same noise on each run, so a verdict near a limit does not flip by
    // chance.
    QRandomGenerator noise(7);
    LensSeries::ObjectViews objects;
    LensSeries::ImageViews images;
    for (int i = 0; i < 12; ++i) {
        const SyntheticCamera &taking = i < zoomedFrom ? m_camera : zoomed;
        // The pose depends on the lens in use: at 10 % zoom the board moves from 380 to 380 * 990
        // / 900 = 418 away. It then fills the picture as before, and the change of zoom cannot be
        // told from the board's size alone.
        const BoardPose pose = twelveBoardPose(m_camera, taking, i);
        std::vector<cv::Point2f> found;
        cv::projectPoints(board, pose.rotation, pose.translation, cv::Mat(taking.cameraMatrix),
                          cv::Mat(taking.distortion), found);
        // generateDouble() lies in [0, 1), so times 2 less 1 it covers -1 to 1. The blurred view's
        // points are thus up to 1.5 pixels off in each direction, and the others' up to 0.05.
        const double spread = i + 1 == blurredView ? 1.5 : 0.05;
        for (cv::Point2f &point : found)
            point += cv::Point2f(float((noise.generateDouble() * 2 - 1) * spread),
                                 float((noise.generateDouble() * 2 - 1) * spread));
        objects.push_back(board);
        images.push_back(found);
    }
    // The series is fitted as a whole first; judge() takes that fit together with the same views,
    // so both calls must get the same lists and picture size.
    const LensSeries::Fit whole = LensSeries::fit(objects, images, m_camera.pictureSize);
    QVERIFY(whole.usable());
    QCOMPARE(int(whole.viewErrors.size()), 12);
    const LensCalibration::Verdict verdict = LensSeries::judge(whole, objects, images, m_camera.pictureSize);
    QCOMPARE(int(verdict.outcome), outcome);
    QVERIFY2(verdict.reprojectionError < LensCalibration::maximumReprojectionError,
             qPrintable(QString::number(verdict.reprojectionError)));   // the mean error alone would keep it
    if (outcome == LensCalibration::Verdict::HalvesDisagree) {
        // Each half reports how many views it used, and together they must account for the whole
        // series. The longer lens comes later, so the second half has to find the greater focal
        // length.
        QCOMPARE(verdict.firstHalfViews + verdict.secondHalfViews, 12);
        QVERIFY(verdict.secondFocalLength > verdict.firstFocalLength);
    }
    if (outcome == LensCalibration::Verdict::ViewStandsOut) {
        // The verdict numbers views from 1, like the photos the user took. The view is singled out
        // by comparing its error with that of the others, not with a fixed limit.
        QCOMPARE(verdict.view, blurredView);
        QVERIFY(verdict.viewError > LensSeries::viewWorseBy * verdict.othersError);
    }
}

// A null picture is reported with its own photo number and is no calibration failure. The view
// collected before it stays, so the user can retake that one photo without starting over.
void tst_Calibration::unreadablePhotoIsNamed()
{
    CameraThread worker;
    QSignalSpy unreadable(&worker, &CameraThread::photoUnreadable);
    QSignalSpy failed(&worker, &CameraThread::calibrationFailed);
    worker.detectCircleGridPoints(circleGridPhoto({0.1, 0.1, 0}, {-72, -72, 520}), 1, gridSpacing);
    worker.detectCircleGridPoints(QImage(), 2, gridSpacing);
    worker.extract_Corner_Points(QImage(), 3);
    QCOMPARE(unreadable.count(), 2);
    QCOMPARE(unreadable.at(0).first().toInt(), 2);
    QCOMPARE(unreadable.at(1).first().toInt(), 3);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(worker.viewCount(), 1);
}

// A -1 means that the signal must not come. One view is already collected in each row: missing
// photo 1 drops it and leaves 0, and missing photo 5 keeps it. From the rows for photo 11, a miss
// is answered with the success signal, yet no view is added, so the count stays at 1.
void tst_Calibration::missedTargetByPhotoNumber_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("chessboard");
    QTest::addColumn<int>("failedWith");
    QTest::addColumn<int>("succeededWith");
    QTest::addColumn<int>("viewsLeft");
    QTest::newRow("first circle photo") << 1 << false << 1 << -1 << 0;
    QTest::newRow("fifth circle photo") << 5 << false << 5 << -1 << 1;
    QTest::newRow("eleventh circle photo") << 11 << false << -1 << 11 << 1;
    QTest::newRow("first chessboard photo") << 1 << true << 1 << -1 << 0;
    QTest::newRow("eleventh chessboard photo") << 11 << true << -1 << 11 << 1;
}

void tst_Calibration::missedTargetByPhotoNumber()
{
    QFETCH(int, index);
    QFETCH(bool, chessboard);
    QFETCH(int, failedWith);
    QFETCH(int, succeededWith);
    QFETCH(int, viewsLeft);
    CameraThread worker;
    worker.detectCircleGridPoints(circleGridPhoto({0.1, 0.1, 0}, {-72, -72, 520}), 1, gridSpacing);
    QCOMPARE(worker.viewCount(), 1);
    // The spies are created after the first photo, so whatever that detection emitted is not
    // counted.
    QSignalSpy failed(&worker, &CameraThread::findChessboardCornersFailed);
    QSignalSpy succeeded(&worker, &CameraThread::findChessboardCornersSuccess);
    if (chessboard)
        worker.extract_Corner_Points(m_blank, index);
    else
        worker.detectCircleGridPoints(m_blank, index, gridSpacing);
    QCOMPARE(failed.count(), failedWith < 0 ? 0 : 1);
    QCOMPARE(succeeded.count(), succeededWith < 0 ? 0 : 1);
    if (failedWith >= 0)
        QCOMPARE(failed.first().first().toInt(), failedWith);
    if (succeededWith >= 0)
        QCOMPARE(succeeded.first().first().toInt(), succeededWith);
    QCOMPARE(worker.viewCount(), viewsLeft);
}

// With nothing collected both calls return without any signal, and the camera matrix stays empty
// rather than becoming a zero matrix.
void tst_Calibration::calibrationWithoutViewsIsSilent()
{
    CameraThread worker;
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    QSignalSpy failed(&worker, &CameraThread::calibrationFailed);
    worker.calibration(QImage());
    worker.abnormalCalibration();
    QCOMPARE(success.count() + failed.count(), 0);
    QVERIFY(worker.getCameraMatrix().empty());
}

void tst_Calibration::viewsThatCannotCalibrateFailAndAreDropped()
{
    CameraThread worker;
    // The same head-on view twice tells nothing about the focal length.
    const QImage photo = circleGridPhoto({0, 0, 0}, {-72, -72, 520});
    worker.detectCircleGridPoints(photo, 1, gridSpacing);
    // A spacing of 0 does not keep the photo from being counted as a view, so the trouble shows
    // only in calibration().
    worker.detectCircleGridPoints(photo, 2, 0);
    QCOMPARE(worker.viewCount(), 2);
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    QSignalSpy failed(&worker, &CameraThread::calibrationFailed);
    worker.calibration(QImage());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(success.count(), 0);
    // A failed calibration drops its views just as a successful one does; otherwise the next
    // series would inherit the bad ones.
    QCOMPARE(worker.viewCount(), 0);
    QVERIFY(!CameraThread::isSet(worker.getCameraMatrix()));
}

void tst_Calibration::errorsOnTheWorkerThreadAreReported()
{
    QThread thread;
    auto *worker = new CameraThread;
    // An object with a parent cannot be moved to another thread, so the worker is created without
    // one and deleted by hand.
    worker->moveToThread(&thread);
    thread.start();
    QSignalSpy failed(worker, &CameraThread::calibrationFailed);
    QSignalSpy unreadable(worker, &CameraThread::photoUnreadable);
    // A direct call would run on the test's thread. The queued call by name is carried out by the
    // worker thread's event loop, so the answer arrives some time later and QTRY_COMPARE has to
    // wait for it. The same counts for the two calls below.
    QMetaObject::invokeMethod(worker, "detectCircleGridPoints", Qt::QueuedConnection, Q_ARG(QImage, QImage()),
                              Q_ARG(int, 2), Q_ARG(int, gridSpacing));
    QTRY_COMPARE(unreadable.count(), 1);
    QMetaObject::invokeMethod(worker, "extract_Corner_Points", Qt::QueuedConnection, Q_ARG(QImage, QImage()),
                              Q_ARG(int, 2));
    QTRY_COMPARE(unreadable.count(), 2);
    QMetaObject::invokeMethod(worker, "abnormalCalibration2", Qt::QueuedConnection,
                              Q_ARG(QVector<QPointF>, (QVector<QPointF>{{1, 1}, {2, 2}, {3, 1}})));
    QTRY_COMPARE(failed.count(), 1);
    thread.quit();
    // The worker may be deleted from here only once its thread has stopped, so the wait comes
    // before the delete.
    QVERIFY(thread.wait(5000));
    delete worker;
}

void tst_Calibration::chessboardViewsGiveAnUprightPerspective()
{
    // A board seen head-on through an undistorted lens: the perspective found
    // from its outer corners keeps them where they are.
    SyntheticCamera straight;
    straight.distortion = cv::Vec<double, 5>(0, 0, 0, 0, 0);
    CameraThread worker;
    worker.setCameraMatrix(cameraMatrixOf(straight));
    // isSet() is false for an all-zero matrix, so a tiny k1 is given in place of no distortion at
    // all. Its effect on the picture is far below the one pixel allowed at the end.
    worker.setDistCoeffs((cv::Mat_<float>(1, 5) << 0.001f, 0, 0, 0, 0));
    QSignalSpy next(&worker, &CameraThread::nextPhotoRectOrChessboard);
    QSignalSpy found(&worker, &CameraThread::findChessboardCornersSuccess);
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    int drawings = 0;
    // The hook must be in place before the photos are searched. It counts only drawings that hold
    // a picture, one for each board found.
    worker.setCornerDrawingHook([&drawings](const cv::Mat &drawn) { drawings += drawn.empty() ? 0 : 1; });
    const QImage photo = chessboardPhoto(straight, cv::Vec3d(-150, -125, 700));
    worker.extract_Corner_Points(photo, 9);
    worker.extract_Corner_Points(photo, 10);
    QCOMPARE(found.count(), 2);
    // Both boards are found, but the request for the next photo comes only once for the two.
    QCOMPARE(next.count(), 1);
    QCOMPARE(drawings, 2);
    QCOMPARE(worker.viewCount(), 2);
    // A board of 11 x 8 squares has 10 * 7 = 70 inner corners.
    QCOMPARE(int(worker.viewPoints(0).size()), 70);
    worker.abnormalCalibration();
    QCOMPARE(success.count(), 1);
    QCOMPARE(worker.viewCount(), 0);
    // The probes are spread beyond the board, which covers only the middle of the picture, so a
    // slight tilt in the perspective would show up as a shift at these points.
    std::vector<cv::Point2f> probes{{200, 100}, {1000, 150}, {640, 360}, {300, 600}};
    std::vector<cv::Point2f> mapped;
    cv::perspectiveTransform(probes, mapped, worker.getHomographyMatrix());
    for (size_t i = 0; i < probes.size(); ++i)
        QVERIFY2(cv::norm(mapped[i] - probes[i]) < 1.0, qPrintable(QStringLiteral("%1,%2 went to %3,%4").arg(probes[i].x).arg(probes[i].y).arg(mapped[i].x).arg(mapped[i].y)));
}

// Two conditions are tried separately: two boards without a lens, then a lens with one board and
// one circle grid. Two views are collected in both cases, so their number alone is not enough. The
// call then does nothing visible, and the views stay for a later attempt.
void tst_Calibration::chessboardPerspectiveNeedsTwoBoardsAndALens()
{
    SyntheticCamera straight;
    straight.distortion = cv::Vec<double, 5>(0, 0, 0, 0, 0);
    const QImage photo = chessboardPhoto(straight, cv::Vec3d(-150, -125, 700));
    CameraThread worker;
    QSignalSpy success(&worker, &CameraThread::calibrationSuccess);
    QSignalSpy failed(&worker, &CameraThread::calibrationFailed);
    worker.extract_Corner_Points(photo, 2);
    worker.extract_Corner_Points(photo, 3);
    worker.abnormalCalibration(); // no lens calibration yet
    QCOMPARE(worker.viewCount(), 2);

    CameraThread oneBoard;
    QSignalSpy oneBoardSignals(&oneBoard, &CameraThread::calibrationSuccess);
    oneBoard.setCameraMatrix(cameraMatrixOf(m_camera));
    oneBoard.setDistCoeffs(distortionOf(m_camera));
    oneBoard.extract_Corner_Points(photo, 2);
    oneBoard.detectCircleGridPoints(circleGridPhoto({0.1, 0.1, 0}, {-72, -72, 520}), 3, gridSpacing);
    oneBoard.abnormalCalibration(); // a circle grid is no chessboard
    QCOMPARE(oneBoard.viewCount(), 2);
    QCOMPARE(oneBoardSignals.count(), 0);
    QCOMPARE(success.count() + failed.count(), 0);
}

// Assigning a cv::Mat only shares its pixels, so without deep copies in the setter and the getter
// a caller could alter the worker's matrix from outside. The test changes first the matrix it gave
// and then the one it got, and reads the worker's value after each.
void tst_Calibration::matricesAreCopiedInAndOut()
{
    CameraThread worker;
    cv::Mat given = cv::Mat::eye(3, 3, CV_32F);
    worker.setCameraMatrix(given);
    given.at<float>(0, 0) = 7;
    QCOMPARE(worker.getCameraMatrix().at<float>(0, 0), 1.0f);
    cv::Mat taken = worker.getCameraMatrix();
    taken.at<float>(1, 1) = 9;
    QCOMPARE(worker.getCameraMatrix().at<float>(1, 1), 1.0f);
    // Empty and all-zero matrices both count as not set; the identity altered above counts as set.
    QVERIFY(!CameraThread::isSet(cv::Mat::zeros(3, 3, CV_32F)));
    QVERIFY(!CameraThread::isSet(cv::Mat()));
    QVERIFY(CameraThread::isSet(given));
}

// qExec() returns the number of failed tests, which main() adds to the other suites' results.
int runCalibrationTests(int argc, char **argv)
{
    tst_Calibration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calibration.moc"
