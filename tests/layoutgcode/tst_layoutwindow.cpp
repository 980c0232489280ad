/*
 * Checks the way from a layout on the canvas to a finished engraving job by driving a real editor
 * window. Items go into its scene, savePicToGcode() turns them into job lines, and the tests
 * compare those lines with the state the window keeps afterwards, such as the picture entries in
 * toGcodeImageList. Where the call opens a dialog it blocks inside it, so the answer has to be
 * registered with answerNextModal() beforehand.
 */
#include "jobfixture.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layergraphicsitempic.h"
#include "layermainwindow.h"
#include "globalerrortips.h"
#include "modalanswer.h"

#include <QProgressDialog>
#include <QRandomGenerator>

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Q_OBJECT in a .cpp file needs the generated .moc included at the end of the same file. Each test
// builds its own window, so no scene items carry over from one to the next.
class tst_LayoutWindow : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheLaserMarkerGivesNothing();
    void lineOnlyRectangleFromTheCanvas();
    void entriesOfTheLastGeneration();
    void itemOutsideTheCanvasIsRefused();
    void scalePicShowsTheProcessedPicture();
    void cancellingTheProgressGivesNothing();
    void lowestPowerToastOverTheEditor();
};

namespace {

// The position is the rectangle's centre in scene coordinates, where up is negative: (30, -20)
// with 20 x 10 mm covers X 20 to 40 and Y 15 to 25 in the job. The scene owns the item after
// addItem(), so callers use the returned pointer only for further settings.
layerGraphicsItemRect *addRectangle(layerMainWindow &window, QPointF pos, bool lineOnly)
{
    ItemCreateInfo info;
    info.size = QSizeF(20, 10);
    info.lineOnly = lineOnly;
    info.fill = !lineOnly;
    auto *rect = new layerGraphicsItemRect(info);
    rect->setPos(pos);
    rect->setPaintCounts(2);
    rect->setRunSpeed(3000);
    rect->setLaserPowerPercent(50);
    window.getScene()->addItem(rect);
    return rect;
}

} // namespace

void tst_LayoutWindow::onlyTheLaserMarkerGivesNothing()
{
    layerMainWindow window;
    ToGcodeImage earlier;
    // The odd speed marks the planted entry, so the last check can tell it from one made by a
    // generation.
    earlier.speed = 1234;
    window.toGcodeImageList = {earlier};
    QVERIFY(window.savePicToGcode().isEmpty());
    // The generator was never reached: the entries of the last run stay.
    QCOMPARE(window.toGcodeImageList.size(), 1);
    QCOMPARE(window.toGcodeImageList.first().speed, 1234);
}

void tst_LayoutWindow::lineOnlyRectangleFromTheCanvas()
{
    layerMainWindow window;
    addRectangle(window, {30, -20}, true);
    const QList<QString> job = window.savePicToGcode();
    QCOMPARE(job.size(), 37);
    // Index 5 is the first frame line, after five header lines. It names the lower left corner: 30
    // - 10 = 20 and 20 - 5 = 15.
    QCOMPARE(job.at(5), QStringLiteral(";G1 X20.00 Y15.00 S0"));
    QCOMPARE(job.mid(11, 6), slashed(QStringLiteral("M4S0 / M5 / M3S0 / ;paintCounts|2 / ;paintCount|1 / F6000")));
    QVERIFY(window.getScene()->selectedItems().isEmpty());
    // An outline alone leaves no picture entry, unlike the filled rectangles of
    // entriesOfTheLastGeneration().
    QVERIFY(window.toGcodeImageList.isEmpty());
}

void tst_LayoutWindow::entriesOfTheLastGeneration()
{
    layerMainWindow window;
    addRectangle(window, {30, -20}, false)->setZValue(1);
    addRectangle(window, {60, -20}, false)->setZValue(2);
    const QList<QString> job = window.savePicToGcode();
    QCOMPARE(job.count(QStringLiteral("F6000")), 2);
    QCOMPARE(window.toGcodeImageList.size(), 2);
    // The item with the higher Z value comes first, although it was added last.
    QCOMPARE(window.toGcodeImageList.at(0).pos, QPointF(60, -20));
    // The 20 x 10 mm fill is drawn at 10 pixels per mm.
    QCOMPARE(window.toGcodeImageList.at(1).image.size(), QSize(200, 100));
}

// Nothing is made, the box names the item, and the callers learn that the
// job was withheld rather than that the layout is empty.
void tst_LayoutWindow::itemOutsideTheCanvasIsRefused()
{
    layerMainWindow window;
    addRectangle(window, {30, -20}, true);
    // The left edge lies at 5 - 10 = -5. This one item withholds the whole job, although the first
    // rectangle fits.
    addRectangle(window, {5, -20}, true);
    QString text;
    answerNextModal<QMessageBox>([&text](QMessageBox *box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QVERIFY(window.savePicToGcode().isEmpty());
    QVERIFY(window.jobWithheld());
    QVERIFY2(text.startsWith(QStringLiteral("The layout item rectangle (X -5.00, Y 25.00) reaches beyond the "
                                            "machine's travel")),
             qPrintable(text));
}

void tst_LayoutWindow::scalePicShowsTheProcessedPicture()
{
    layerMainWindow window;
    QImage grey(40, 20, QImage::Format_RGB32);
    grey.fill(QColor(90, 90, 90));
    auto *item = new layerGraphicsItemPic(ItemCreateInfo(), grey);
    item->setAccuracy(10);
    window.scalePic(item);
    // Grey 90 falls on the dark side of the threshold and is shown as opaque black.
    QCOMPARE(item->getDisplayImage().pixel(5, 5), qRgba(0, 0, 0, 255));
    item->setInvertColor(true);
    window.scalePic(item);
    QCOMPARE(qAlpha(item->getDisplayImage().pixel(5, 5)), 0);   // white shows the canvas through
    // The item never joined a scene, so the test still owns it.
    delete item;
}

void tst_LayoutWindow::cancellingTheProgressGivesNothing()
{
    layerMainWindow window;
    window.show();
    // A noisy 100 x 100 mm picture: a million pixels in hundreds of
    // thousands of runs, long enough to be cancelled on its way.
    QImage noise(1000, 1000, QImage::Format_RGB32);
    // The fixed seed gives the same noise, and so the same amount of work, on every run.
    QRandomGenerator random(40);
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.bounded(2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    auto *item = new layerGraphicsItemPic(ItemCreateInfo(), noise);
    item->setPos(100, -100);
    window.getScene()->addItem(item);
    QString label;
    answerNextModal<QProgressDialog>([&label](QProgressDialog *progress) {
        label = progress->labelText();
        progress->cancel();
    });
    QVERIFY(window.savePicToGcode().isEmpty());
    QCOMPARE(label, QStringLiteral("Generate file..."));
    // The editor window is application-modal itself; only the dialog went.
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(&window));
    QVERIFY(window.findChildren<QProgressDialog *>().isEmpty());
}

void tst_LayoutWindow::lowestPowerToastOverTheEditor()
{
    layerMainWindow window;
    window.show();
    QImage grey(40, 20, QImage::Format_RGB32);
    grey.fill(QColor(90, 90, 90));
    auto *item = new layerGraphicsItemPic(ItemCreateInfo(), grey);
    item->setPos(100, -100);
    item->setPictureMode(Line2lineGray);
    item->setLaserPowerPercent(30);
    item->setLaserPowerMinPercent(40);
    window.getScene()->addItem(item);
    // The toast list is shared through the singleton and may already hold entries, so only the
    // growth by one is checked.
    const int before = GlobalErrorTips::instance(&window)->toastList().size();
    // A lowest power of 40 % above the highest of 30 % costs a toast, not the job.
    QVERIFY(!window.savePicToGcode().isEmpty());
    QCOMPARE(GlobalErrorTips::instance()->toastList().size(), before + 1);
}

// A plain function instead of a QTest main macro lets a caller run this class beside others in one
// program. The result is QTest's, zero when all tests passed.
int runLayoutWindowTests(int argc, char **argv)
{
    tst_LayoutWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutwindow.moc"
