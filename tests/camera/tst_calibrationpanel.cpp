/*
 * Drives a DistortionCalibrationWidget through its buttons and signals and checks what it sends,
 * shows and keeps, without a camera or a real calibration. Qt Test builds a fresh host, panel, set
 * of fake dialogs and fake worker around each test. Frames go in through frameCaptured, button
 * clicks make the panel emit requests that signal spies record, and the tests then play the
 * worker's answers by emitting its signals by hand. Messages and questions end up in lists on the
 * fake dialogs, where the tests read them. Outside this per-test state there is the
 * GrblSettingsMirror singleton, which keeps its values from one test to the next.
 */
#include "calibrationpanelfixture.h"
#include "cameragraphicsview.h"
#include "distortioncalibrationwidget.h"
#include "engravingsize.h"
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "modalanswer.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Searches the panel's whole child tree by object name and class. It gives null when either does
// not match, and the callers use the result at once, so a control renamed in the panel has to be
// renamed here as well.
template<class Control>
Control *control(const QObject *panel, const char *name)
{
    return panel->findChild<Control *>(QString::fromLatin1(name));
}

// The shade goes into the red channel, so frames with different shades compare unequal and a test
// can tell which photo was dropped. It has to stay within 0 to 255 to make a valid colour.
QImage framePicture(int shade)
{
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(QColor(shade, 120, 200));
    return picture;
}

// Feeds the travel in as the text of two settings replies, for example "$130=300.7", so the values
// pass through the same parser and store as a controller's answer. $130 and $131 are Grbl's
// maximum travel in X and Y, in millimetres.
void storeTravel(double x, double y)
{
    GrblSettingsMirror &settings = GrblSettingsMirror::instance();
    settings.store(SettingReply::parse(QStringLiteral("$130=%1").arg(x)));
    settings.store(SettingReply::parse(QStringLiteral("$131=%1").arg(y)));
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with init and cleanup around
// each row.
class tst_CalibrationPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsClosedOnTheLowPage();
    void stepButtonsSwitchPagesAndClicksFollow();
    void slidingLocksTheHeightBoxWhileOpen();
    void pressBeforeTheFirstFrameOnlyToasts();
    void photoGoesOutAsJpegWithoutAFile();
    void captureButtonRestsHalfASecond();
    void unencodablePhotoIsNotSent();
    void missOnTheFirstPhotoStartsAfresh();
    void missOnALaterPhotoDropsOnlyIt();
    void lateAnswersNeverHitAnotherPhoto();
    void calibrationEmptiesTheColumn();
    void fewerThanTenPhotosAreNotCalibrated();
    void reprojectionErrorIsShown_data();
    void reprojectionErrorIsShown();
    void unreadablePhotoIsDroppedAndNamed();
    void exportCountGoesWithALanguageChange();
    void exportWritesAndOverwritesNumberedFiles();
    void cornerCalibrationNeedsFourPoints_data();
    void cornerCalibrationNeedsFourPoints();
    void lensAndLowStepsLeadOn_data();
    void lensAndLowStepsLeadOn();
    void highStepClosesThePanel();
    void successWhileClosedChangesNothing();
    void sizeDialogIsBoundedByTheTravel();
    void sizeDialogOpensWithTheCurrentSize();

private:
    void capture(int count);
    QVBoxLayout *column() const;
    int thumbnails() const;

    // Only the host and the worker are deleted by the test. The panel is created with the host as
    // its parent, and the dialogs belong to the panel, so these two pointers must not be deleted
    // here.
    FakePanelHost *m_host = nullptr;
    DistortionCalibrationWidget *m_panel = nullptr;
    FakeCalibrationDialogs *m_dialogs = nullptr;
    FakeCalibrationWorker *m_worker = nullptr;
};

void tst_CalibrationPanel::init()
{
    m_host = new FakePanelHost;
    // Host and panel get the same size. The closed position checked in
    // slidingLocksTheHeightBoxWhileOpen, 662 pixels above the host's top edge, follows from this
    // height.
    m_host->resize(1017, 662);
    m_panel = new DistortionCalibrationWidget(m_host);
    m_panel->resize(1017, 662);
    m_dialogs = new FakeCalibrationDialogs;
    // The panel takes ownership here. m_dialogs remains as a plain pointer for setting the answers
    // and reading the recorded messages, and is valid as long as the panel keeps these dialogs.
    m_panel->setDialogs(std::unique_ptr<CalibrationDialogs>(m_dialogs));
    m_worker = new FakeCalibrationWorker;
    m_worker->connectTo(m_panel);
    m_host->show();
}

// The worker goes first, while the panel it was connected to still exists. Deleting the host then
// takes the panel and its dialogs along.
void tst_CalibrationPanel::cleanup()
{
    delete m_worker;
    delete m_host;
}

// Takes photos one after the other without waiting. Shades start at 0 on each call, so the
// pictures differ within one call, but the first photo of a second call looks the same as the
// first of the earlier one.
void tst_CalibrationPanel::capture(int count)
{
    auto *button = control<QToolButton>(m_panel, "toolButton_takePhoto");
    for (int i = 0; i < count; ++i) {
        m_panel->frameCaptured(framePicture(10 * i), framePicture(10 * i));
        // The button is disabled for a while after a click, and click() on a disabled button does
        // nothing. Without this line only the first photo of the loop would be taken.
        button->setEnabled(true);
        button->click();
    }
}

QVBoxLayout *tst_CalibrationPanel::column() const
{
    // The cast is unchecked and relies on the scroll area's content having a vertical box layout.
    return static_cast<QVBoxLayout *>(control<QScrollArea>(m_panel, "scrollArea")->widget()->layout());
}

// Counts the labels in the column. A spacer item has no widget, so the cast yields null and it
// adds nothing: three photos and the spacer make four items but three thumbnails.
int tst_CalibrationPanel::thumbnails() const
{
    int labels = 0;
    for (int i = 0; i < column()->count(); ++i)
        labels += qobject_cast<QLabel *>(column()->itemAt(i)->widget()) != nullptr;
    return labels;
}

void tst_CalibrationPanel::startsClosedOnTheLowPage()
{
    QVERIFY(!m_panel->getEjectStatus());
    // The pages are 0 for the lens distortion, 1 for the low position and 2 for the high one. The
    // other tests use the same numbers.
    QCOMPARE(control<QTabWidget>(m_panel, "tabWidget")->currentIndex(), 1);
    QVERIFY(control<QPushButton>(m_panel, "pushButton_1")->isChecked());
    QVERIFY(!control<QToolButton>(m_panel, "toolButton_abnormalCalibration_low")->isEnabled());
    QVERIFY(!control<QToolButton>(m_panel, "toolButton_abnormalCalibration_hight")->isEnabled());
    QVERIFY(control<QToolButton>(m_panel, "toolButton_takePhoto")->isEnabled());
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
    // merely because a parent or its page is not showing.
    QVERIFY(control<QToolButton>(m_panel, "toolButton")->isHidden());
    QCOMPARE(column()->count(), 1); // the spacer alone
    QCOMPARE(m_panel->getEngravingSize(), QSize(100, 100));
    QCOMPARE(m_panel->objectName(), QStringLiteral("DistortionCalibrationWidget"));
    // The views share the one scene.
    QGraphicsScene *scene = control<cameraGraphicsView>(m_panel, "graphicsView")->scene();
    QVERIFY(scene);
    QCOMPARE(scene->views().size(), 3);
}

void tst_CalibrationPanel::stepButtonsSwitchPagesAndClicksFollow()
{
    auto *pages = control<QTabWidget>(m_panel, "tabWidget");
    auto *distortion = control<QPushButton>(m_panel, "pushButton");
    m_panel->setDistortionIsShow(true);
    QVERIFY(!distortion->isHidden());
    distortion->click();
    QCOMPARE(pages->currentIndex(), 0);
    control<QPushButton>(m_panel, "pushButton_2")->click();
    QCOMPARE(pages->currentIndex(), 2);
    // The step buttons exclude one another: choosing the high step has to release the distortion
    // button clicked before it.
    QVERIFY(!distortion->isChecked());
    QVERIFY(!control<QPushButton>(m_panel, "pushButton_1")->isChecked());
    m_panel->setDistortionIsShow(false);
    QVERIFY(distortion->isHidden());
    QVERIFY(!m_panel->getDistortionIsShow());

    // A click on the picture lands in the list of the page shown.
    auto *view = control<cameraGraphicsView>(m_panel, "graphicsView_hight");
    m_panel->frameCaptured(framePicture(0), framePicture(0));
    // The scene point is mapped to viewport coordinates first, so the click hits the same place in
    // the picture whatever the view's scale or scrolling.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(30, 40)));
    QCOMPARE(m_panel->getHighPoints().size(), 1);
    QVERIFY(m_panel->getLowPoints().isEmpty());
}

void tst_CalibrationPanel::slidingLocksTheHeightBoxWhileOpen()
{
    QSignalSpy open(m_panel, &DistortionCalibrationWidget::distortionCalibrationWidgetOpen);
    m_panel->toggleEject();
    QVERIFY(m_panel->getEjectStatus());
    control<QPushButton>(m_panel, "pushButton_back")->click();
    QVERIFY(!m_panel->getEjectStatus());
    // Opening disables the host's height box and closing enables it again, one call each, in this
    // order.
    QCOMPARE(m_host->heightBoxEnabled, (QVector<bool>{false, true}));
    QCOMPARE(open.count(), 2);
    QCOMPARE(open.at(0).first().toBool(), true);
    QCOMPARE(open.at(1).first().toBool(), false);
    // The open status flips at once, but the panel may still be moving, so the geometry is polled
    // until it rests just above the host.
    QTRY_COMPARE(m_panel->geometry(), QRect(0, -662, 1017, 662));
}

void tst_CalibrationPanel::pressBeforeTheFirstFrameOnlyToasts()
{
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::detectCircleGridPoints);
    control<QToolButton>(m_panel, "toolButton_takePhoto")->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(m_dialogs->toasts.size(), 1);
    QVERIFY(m_panel->getPhotos().isEmpty());
    QCOMPARE(thumbnails(), 0);
}

// The worker gets the photo as a JPEG gives it back; nothing is written to
// the working folder on the way.
void tst_CalibrationPanel::photoGoesOutAsJpegWithoutAFile()
{
    // The working folder is an empty temporary one during the capture, so a file written under a
    // relative path would turn up in the listing below.
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::detectCircleGridPoints);
    // Neighbouring pixels differ strongly, which lossy compression cannot reproduce exactly; a
    // plain picture might come back unchanged. Pixel (7, 3), for instance, gets red 259 % 256 = 3,
    // green 273 % 256 = 17 and blue 21.
    QImage noisy(320, 180, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
    m_panel->frameCaptured(noisy, noisy);
    control<QToolButton>(m_panel, "toolButton_takePhoto")->click();
    // Restored before the first check, because a failing QCOMPARE leaves the function at once and
    // would keep the process in the temporary folder.
    QDir::setCurrent(before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(sent.count(), 1);
    const QImage analysed = sent.first().at(0).value<QImage>();
    QCOMPARE(analysed.size(), noisy.size());
    // Images of different formats compare unequal in any case. Converting first makes sure that
    // the difference lies in the pixels.
    QVERIFY(analysed != noisy.convertToFormat(analysed.format())); // it went through the compression
    // The second argument is the photo's number, counted from 1. The worker's answers refer to a
    // photo by this number.
    QCOMPARE(sent.first().at(1).toInt(), 1);
    QCOMPARE(sent.first().at(2).toInt(), 24);
    // The panel keeps the frame as it was captured; only the copy sent for analysis has been
    // through JPEG.
    QCOMPARE(m_panel->getPhotos(), QVector<QImage>{noisy});
    QCOMPARE(thumbnails(), 1);
    QVERIFY(column()->itemAt(1)->spacerItem());
}

void tst_CalibrationPanel::captureButtonRestsHalfASecond()
{
    auto *button = control<QToolButton>(m_panel, "toolButton_takePhoto");
    m_panel->frameCaptured(framePicture(0), framePicture(0));
    button->click();
    QVERIFY(!button->isEnabled());
    // A timer of a little less than half a second, started after the click,
    // still finds the button resting.
    bool looked = false;
    bool restingThen = false;
    // A coarse timer may be off by about 5 percent, which would eat into the 50 ms left before the
    // half second is over. The state is stored in the lambda and checked later, when the button is
    // already enabled again.
    QTimer::singleShot(450, Qt::PreciseTimer, button, [&] {
        looked = true;
        restingThen = !button->isEnabled();
    });
    // Waits for both events, so restingThen has really been set by the timer before it is checked.
    QTRY_VERIFY(looked && button->isEnabled());
    QVERIFY(restingThen);
}

// JPEG cannot hold a picture this wide: the photo is not taken at all.
void tst_CalibrationPanel::unencodablePhotoIsNotSent()
{
    // JPEG stores each side in 16 bits, so 65535 is the most it can hold and encoding 70000 fails.
    // A height of one row keeps the picture small in memory.
    QImage wide(70000, 1, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::detectCircleGridPoints);
    m_panel->frameCaptured(wide, wide);
    control<QToolButton>(m_panel, "toolButton_takePhoto")->click();
    QCOMPARE(sent.count(), 0);
    QCOMPARE(m_dialogs->toasts.size(), 1);
    QVERIFY(m_panel->getPhotos().isEmpty());
    QCOMPARE(thumbnails(), 0);
}

void tst_CalibrationPanel::missOnTheFirstPhotoStartsAfresh()
{
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::detectCircleGridPoints);
    capture(1);
    emit m_worker->findChessboardCornersFailed(1);
    QVERIFY(m_panel->getPhotos().isEmpty());
    // Even the spacer is gone, unlike in the start state, where it is the one item. The next
    // capture has to add it again below the thumbnail.
    QCOMPARE(column()->count(), 0);
    QCOMPARE(m_dialogs->modalCount(), 0);
    capture(1);
    // The numbering restarts too: the next photo is number 1 again, not 2.
    QCOMPARE(sent.last().at(1).toInt(), 1);
    QCOMPARE(thumbnails(), 1);
    QVERIFY(column()->itemAt(1)->spacerItem());
}

void tst_CalibrationPanel::missOnALaterPhotoDropsOnlyIt()
{
    capture(5);
    const QVector<QImage> taken = m_panel->getPhotos();
    emit m_worker->findChessboardCornersFailed(3);
    // Number 3 is index 2 in the list. The others keep their order, and the spacer moves up to
    // index 4, behind the four thumbnails left.
    QCOMPARE(m_panel->getPhotos(), (QVector<QImage>{taken[0], taken[1], taken[3], taken[4]}));
    QCOMPARE(thumbnails(), 4);
    QVERIFY(column()->itemAt(4)->spacerItem());
    QCOMPARE(m_dialogs->criticals, QStringList{"请将棋盘放置在视频区域内且伴随一定倾斜角度最佳"});
}

// Answers come late when several photos are under analysis: one about a
// photo that is gone, or a number never sent, touches nothing.
void tst_CalibrationPanel::lateAnswersNeverHitAnotherPhoto()
{
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::detectCircleGridPoints);
    capture(3);
    emit m_worker->findChessboardCornersFailed(2);
    capture(1);
    // Photos 1 and 3 remain after number 2 is dropped. Deriving the next number from the list size
    // would give 3 a second time, and an answer about the old 3 could then hit the new photo.
    QCOMPARE(sent.last().at(1).toInt(), 4); // not 3 again
    const QVector<QImage> kept = m_panel->getPhotos();
    emit m_worker->findChessboardCornersFailed(2);
    emit m_worker->findChessboardCornersFailed(99);
    QCOMPARE(m_panel->getPhotos(), kept);
    QCOMPARE(thumbnails(), 3);
    // The one message comes from the first answer about number 2; the repeated one and number 99
    // stay silent.
    QCOMPARE(m_dialogs->criticals.size(), 1);

    // After a fresh start the old photos' answers are unknown too.
    emit m_worker->findChessboardCornersFailed(1);
    capture(1);
    emit m_worker->findChessboardCornersFailed(3);
    emit m_worker->findChessboardCornersFailed(4);
    // The miss on number 1 cleared the remaining photos as well, so just the newly taken one is
    // left, and answers 3 and 4 find nothing to remove.
    QCOMPARE(m_panel->getPhotos().size(), 1);
}

void tst_CalibrationPanel::calibrationEmptiesTheColumn()
{
    QSignalSpy calibrate(m_panel, &DistortionCalibrationWidget::calibration);
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::detectCircleGridPoints);
    // Ten is the smallest number of photos the panel accepts for a calibration.
    capture(10);
    control<QToolButton>(m_panel, "toolButton_ok")->click();
    QCOMPARE(calibrate.count(), 1);
    // The request carries a null image; the photos themselves went out earlier, one at a time,
    // through detectCircleGridPoints.
    QVERIFY(calibrate.first().first().value<QImage>().isNull());
    QCOMPARE(column()->count(), 0);
    QVERIFY(m_panel->getPhotos().isEmpty());
    capture(1);
    QCOMPARE(sent.last().at(1).toInt(), 1);
    QCOMPARE(thumbnails(), 1);
    // Thumbnail first, spacer second: the emptied column has to be rebuilt in this order, or the
    // photos would be pushed to the bottom.
    QVERIFY(column()->itemAt(0)->widget());
    QVERIFY(column()->itemAt(1)->spacerItem());
}

void tst_CalibrationPanel::fewerThanTenPhotosAreNotCalibrated()
{
    QSignalSpy calibrate(m_panel, &DistortionCalibrationWidget::calibration);
    capture(9);
    control<QToolButton>(m_panel, "toolButton_ok")->click();
    QCOMPARE(calibrate.count(), 0);
    QCOMPARE(m_dialogs->criticals.size(), 1);
    // The message names both the number needed and the number taken, here 10 and 9.
    QVERIFY2(m_dialogs->criticals.first().contains(QStringLiteral("10")), qPrintable(m_dialogs->criticals.first()));
    QVERIFY2(m_dialogs->criticals.first().contains(QStringLiteral("9")), qPrintable(m_dialogs->criticals.first()));
    // The photos stay for the next ones to join.
    QCOMPARE(m_panel->getPhotos().size(), 9);
    capture(1);
    control<QToolButton>(m_panel, "toolButton_ok")->click();
    QCOMPARE(calibrate.count(), 1);
}

void tst_CalibrationPanel::reprojectionErrorIsShown_data()
{
    using V = LensCalibration::Verdict;
    QTest::addColumn<LensCalibration::Verdict>("verdict");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("told");   // parts of the message box; none when kept
    // Advice that each refusal has to contain, whatever its reason. The rows below append it to
    // their own parts.
    const QStringList whatToDo{"至少 10 张", "完整的标定板", "不要改变摄像头的变焦"};
    // Only the error is set, so this row relies on the default outcome being the accepting one.
    // Its empty list means that no message box may appear.
    V kept;
    kept.reprojectionError = 0.234;
    QTest::newRow("kept") << kept << "重投影误差：0.23 像素" << QStringList();
    V tooLarge;
    tooLarge.outcome = V::ErrorTooLarge;
    tooLarge.reprojectionError = 3.5;
    QTest::newRow("error too large") << tooLarge << "重投影误差：3.50 像素"
                                     << QStringList{"重投影误差为 3.50 像素", "超过 1 像素"} + whatToDo;
    V halves;
    halves.outcome = V::HalvesDisagree;
    halves.reprojectionError = 0.41;
    halves.firstHalfViews = 6;
    halves.secondHalfViews = 7;
    // Focal lengths and centres are shown rounded to whole pixels: 989.6 becomes 990 and (652.8,
    // 371.1) becomes (653, 371). Reprojection errors keep two decimals, so 1.204 reads 1.20.
    halves.firstFocalLength = 900.4;
    halves.secondFocalLength = 989.6;
    halves.firstCentre = QPointF(640.2, 359.7);
    halves.secondCentre = QPointF(652.8, 371.1);
    QTest::newRow("halves disagree")
        << halves << "重投影误差：0.41 像素"
        << QStringList{"前 6 张", "焦距为 900 像素", "(640, 360)", "后 7 张", "990 像素", "(653, 371)", "变焦改变了"}
               + whatToDo;
    V view;
    view.outcome = V::ViewStandsOut;
    view.reprojectionError = 0.3;
    view.view = 7;
    view.viewError = 1.204;
    view.othersError = 0.113;
    QTest::newRow("one view stands out") << view << "重投影误差：0.30 像素"
                                         << QStringList{"第 7 张", "1.20 像素", "0.11 像素"} + whatToDo;
}

// The figure shows under the photos whatever the verdict; a refusal says
// why, with its figures, and what to do.
void tst_CalibrationPanel::reprojectionErrorIsShown()
{
    QFETCH(LensCalibration::Verdict, verdict);
    QFETCH(QString, shown);
    QFETCH(QStringList, told);
    auto *label = control<QLabel>(m_panel, "label_reprojectionError");
    QVERIFY(label->text().isEmpty());
    emit m_worker->lensCalibrationChecked(verdict);
    QCOMPARE(label->text(), shown);
    // A refusal makes exactly one message box, however many parts are looked for in it.
    QCOMPARE(m_dialogs->criticals.size(), told.isEmpty() ? 0 : 1);
    for (const QString &part : told)
        QVERIFY2(m_dialogs->criticals.first().contains(part), qPrintable(m_dialogs->criticals.first()));
    // A language change keeps the figure.
    m_panel->retranslate();
    QCOMPARE(label->text(), shown);
}

void tst_CalibrationPanel::unreadablePhotoIsDroppedAndNamed()
{
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::detectCircleGridPoints);
    capture(3);
    // The first index picks the second signal sent, the other its second argument, so this is the
    // number of the second photo. The message has to name that same photo.
    emit m_worker->photoUnreadable(sent.at(1).at(1).toInt());
    QCOMPARE(m_panel->getPhotos().size(), 2);
    QCOMPARE(thumbnails(), 2);
    QCOMPARE(m_dialogs->criticals.size(), 1);
    QVERIFY2(m_dialogs->criticals.first().contains(QStringLiteral("第 2 张")), qPrintable(m_dialogs->criticals.first()));
    // An answer about a photo that is gone changes nothing.
    emit m_worker->photoUnreadable(sent.at(1).at(1).toInt());
    QCOMPARE(m_panel->getPhotos().size(), 2);
    QCOMPARE(m_dialogs->criticals.size(), 1);
}

void tst_CalibrationPanel::exportCountGoesWithALanguageChange()
{
    auto *exportButton = control<QToolButton>(m_panel, "toolButton");
    emit m_worker->findChessboardCornersSuccess(3);
    QCOMPARE(exportButton->text(), QStringLiteral("图片导出(3)"));
    // Retranslating sets the plain button text again, without the count.
    m_panel->retranslate();
    QCOMPARE(exportButton->text(), QStringLiteral("图片导出"));
}

void tst_CalibrationPanel::exportWritesAndOverwritesNumberedFiles()
{
    QTemporaryDir folder;
    m_panel->imageExport(); // no photos, no folder: nothing
    capture(3);
    // The fake's folder is still unset here, which stands for a cancelled choice. There are photos
    // by now, so the cancel alone keeps the export from writing.
    m_panel->imageExport(); // the choice cancelled
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    QVERIFY(m_dialogs->informs.isEmpty());

    m_dialogs->folder = folder.path();
    const QStringList names{"image_0.jpg", "image_1.jpg", "image_2.jpg"};
    m_panel->imageExport();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), names);
    // Cutting the file to zero bytes makes the overwriting visible. Had the second export skipped
    // existing files, the names would still match, but the picture below would not load.
    QFile::resize(folder.filePath(QStringLiteral("image_1.jpg")), 0);
    m_panel->imageExport();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), names);
    const QImage second(folder.filePath(QStringLiteral("image_1.jpg")));
    QCOMPARE(second.size(), QSize(320, 180));
    // One message for each export that wrote files, none for the two calls that did nothing.
    QCOMPARE(m_dialogs->informs, (QStringList{"文件保存成功", "文件保存成功"}));
}

void tst_CalibrationPanel::cornerCalibrationNeedsFourPoints_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("count");
    QTest::newRow("low, three") << 1 << 3;
    QTest::newRow("low, four") << 1 << 4;
    QTest::newRow("low, five") << 1 << 5;
    QTest::newRow("high, three") << 2 << 3;
    QTest::newRow("high, four") << 2 << 4;
}

void tst_CalibrationPanel::cornerCalibrationNeedsFourPoints()
{
    QFETCH(int, page);
    QFETCH(int, count);
    QVector<QPointF> clicked;
    // Each point differs from the others in both coordinates; four of them are (10, 20), (110,
    // 27), (210, 34) and (310, 41). A changed order or a lost point therefore shows in the
    // comparison.
    for (int i = 0; i < count; ++i)
        clicked << QPointF(10 + 100 * i, 20 + 7 * i);
    const bool low = page == 1;
    low ? m_panel->setLowPoints(clicked) : m_panel->setHighPoints(clicked);
    control<QPushButton>(m_panel, low ? "pushButton_1" : "pushButton_2")->click();
    // The calibrate button starts disabled, and saving the arguments enables it whatever the
    // number of points. The count is judged only when calibrate is clicked.
    control<QPushButton>(m_panel, low ? "btn_saveCameraLowArgs" : "btn_saveCameraHightArgs")->click();
    auto *calibrate = control<QToolButton>(m_panel, low ? "toolButton_abnormalCalibration_low"
                                                        : "toolButton_abnormalCalibration_hight");
    QVERIFY(calibrate->isEnabled());
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::abnormalCalibration2);
    calibrate->click();
    const QVector<QPointF> kept = low ? m_panel->getLowPoints() : m_panel->getHighPoints();
    // Exactly four points are sent and kept. With three or five nothing is sent and the list is
    // emptied, so the user has to click the corners anew.
    if (count == 4) {
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().first().value<QVector<QPointF>>(), clicked);
        QCOMPARE(kept, clicked);
    } else {
        QCOMPARE(sent.count(), 0);
        QVERIFY(kept.isEmpty());
    }
    QCOMPARE(m_dialogs->modalCount(), 0);
}

void tst_CalibrationPanel::lensAndLowStepsLeadOn_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("nextPage");
    QTest::addColumn<QString>("question");
    QTest::newRow("lens, yes") << 0 << true << 1 << "畸变已校准完成 是否设置低位?";
    QTest::newRow("lens, no") << 0 << false << 0 << "畸变已校准完成 是否设置低位?";
    QTest::newRow("low, yes") << 1 << true << 2 << "低位已设置完成 是否设置高位?";
    QTest::newRow("low, no") << 1 << false << 1 << "低位已设置完成 是否设置高位?";
}

void tst_CalibrationPanel::lensAndLowStepsLeadOn()
{
    QFETCH(int, page);
    QFETCH(bool, yes);
    QFETCH(int, nextPage);
    QFETCH(QString, question);
    // Indexed by page number, so page and nextPage from the table also select the matching button.
    const char *const stepButtons[] = {"pushButton", "pushButton_1", "pushButton_2"};
    m_panel->setDistortionIsShow(true);
    control<QPushButton>(m_panel, stepButtons[page])->click();
    control<QDoubleSpinBox>(m_panel, "doubleSpinBox_lowMM")->setValue(3.25);
    control<QPushButton>(m_panel, "btn_saveCameraLowArgs")->click();
    // The panel has to be open, since it ignores a success while closed, as
    // successWhileClosedChangesNothing shows.
    m_panel->toggleEject();
    m_dialogs->answerYes = yes;
    emit m_worker->calibrationSuccess();
    QCOMPARE(m_dialogs->questions, QStringList{question});
    QCOMPARE(control<QTabWidget>(m_panel, "tabWidget")->currentIndex(), nextPage);
    QVERIFY(control<QPushButton>(m_panel, stepButtons[nextPage])->isChecked());
    QVERIFY(m_panel->getEjectStatus());
    // The height was entered and saved in each row, yet it is taken over only if the low step is
    // the one that succeeded. After the lens step it stays at 0.
    QCOMPARE(m_panel->getLowMM(), page == 1 ? 3.25 : 0.0);
    // Saving enabled this button. Success of the low step disables it again, while success of the
    // lens step leaves it as it was.
    QCOMPARE(control<QToolButton>(m_panel, "toolButton_abnormalCalibration_low")->isEnabled(), page != 1);
}

void tst_CalibrationPanel::highStepClosesThePanel()
{
    QSignalSpy tip(m_panel, &DistortionCalibrationWidget::updateDoubleSpinBox_MMToolTip);
    control<QPushButton>(m_panel, "pushButton_2")->click();
    control<QDoubleSpinBox>(m_panel, "doubleSpinBox_hightMM")->setValue(12.5);
    control<QPushButton>(m_panel, "btn_saveCameraHightArgs")->click();
    m_panel->toggleEject();
    emit m_worker->calibrationSuccess();
    QCOMPARE(m_panel->getHighMM(), 12.5);
    QCOMPARE(tip.count(), 1);
    // The new height travels as text for the tooltip, not as a number.
    QCOMPARE(tip.first().first().toString(), QStringLiteral("12.5"));
    QCOMPARE(m_dialogs->informs, QStringList{"高位已设置完成"});
    // The high step is the last one: instead of asking about a next step, the panel reports and
    // slides shut by itself.
    QVERIFY(!m_panel->getEjectStatus());
    QVERIFY(!control<QToolButton>(m_panel, "toolButton_abnormalCalibration_hight")->isEnabled());
}

void tst_CalibrationPanel::successWhileClosedChangesNothing()
{
    control<QPushButton>(m_panel, "pushButton_2")->click();
    control<QDoubleSpinBox>(m_panel, "doubleSpinBox_hightMM")->setValue(12.5);
    QSignalSpy tip(m_panel, &DistortionCalibrationWidget::updateDoubleSpinBox_MMToolTip);
    // The panel was never opened in this test, so the answer must neither take over the 12.5
    // entered above nor show a message.
    emit m_worker->calibrationSuccess();
    QCOMPARE(m_panel->getHighMM(), 0.0);
    QCOMPARE(tip.count(), 0);
    QCOMPARE(m_dialogs->modalCount(), 0);
}

// A right press on "2.1 预览" asks for the size; the rectangle fits the
// travel in whole millimetres.
void tst_CalibrationPanel::sizeDialogIsBoundedByTheTravel()
{
    // The fraction is cut off, not rounded: 300.7 allows 300, because 301 would go beyond the
    // travel.
    storeTravel(300.7, 180);
    QSignalSpy changed(m_panel, &DistortionCalibrationWidget::changeEngravingSize);
    QSignalSpy sent(m_panel, &DistortionCalibrationWidget::signalEngraving);
    auto *preview = control<QPushButton>(m_panel, "pushButton_lowPreView");
    QTest::mousePress(preview, Qt::RightButton);
    // The mirror outlives the test, so the travel is set anew before the first check that could
    // leave the function. The fake recorded the limits during the press above, so they still show
    // the earlier values.
    storeTravel(200, 200);
    QCOMPARE(m_dialogs->sizeMaximum, QSize(300, 180));
    QCOMPARE(m_dialogs->sizeCurrent, QSize(100, 100));
    QCOMPARE(changed.count(), 0); // cancelled
    QCOMPARE(m_panel->getEngravingSize(), QSize(100, 100));

    // With an answer set, the same press now changes the size. A press without a release is enough
    // to open the dialog.
    m_dialogs->sizeAnswer = QSize(80, 60);
    QTest::mousePress(preview, Qt::RightButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toSize(), QSize(80, 60));
    QCOMPARE(m_panel->getEngravingSize(), QSize(80, 60));
    QCOMPARE(sent.count(), 0); // the right button does not preview
}

void tst_CalibrationPanel::sizeDialogOpensWithTheCurrentSize()
{
    QSize shownMaximum;
    // Registered before the call below, which does not return until the dialog is closed; the
    // handler works on the dialog while it is open.
    answerNextModal<EngravingSize>([&shownMaximum](EngravingSize *dialog) {
        auto *width = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_w"));
        auto *height = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_h"));
        shownMaximum = QSize(width->maximum(), height->maximum());
        // Adding to the value found proves what the box opened with: 100 + 5 gives the 105
        // expected below. The height is left alone and must come back as 90.
        width->setValue(width->value() + 5);
        dialog->accept();
    });
    // The real dialogs are used here instead of the fake ones, so an actual EngravingSize window
    // opens.
    CalibrationDialogs dialogs;
    const std::optional<QSize> size = dialogs.engravingSize(m_panel, QSize(100, 90), QSize(300, 180), QPoint(40, 50));
    QCOMPARE(shownMaximum, QSize(300, 180));
    QVERIFY(size);
    QCOMPARE(*size, QSize(105, 90));
}

// Lets a caller elsewhere start these tests with its own arguments. The result is 0 when no test
// failed.
int runCalibrationPanelTests(int argc, char **argv)
{
    tst_CalibrationPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calibrationpanel.moc"
