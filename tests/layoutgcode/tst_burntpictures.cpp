#include "burnback.h"
#include "jobfixture.h"
#include "layergraphicsitem.h"
#include "layergraphicsitempic.h"
#include "utils.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

// Every raster scan burns exactly the picture it was given: the job drawn
// back from its G-code alone holds each pixel's power on that pixel, every
// burn runs along the middle of its pixel row or column, and the moves stay
// on the picture (plus the overscan of the rows).
class tst_BurntPictures : public QObject
{
    Q_OBJECT

private slots:
    void scansBurnThePicture_data();
    void scansBurnThePicture();
};

namespace {

QImage gradient(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const int level = (c * 255 / qMax(1, width - 1) + r * 40 / qMax(1, height - 1)) % 256;
            picture.setPixel(c, r, qRgb(level, level, 255 - level / 2));
        }
    }
    return picture;
}

QImage text()
{
    QImage picture(320, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(56);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Fenlow 57g"));
    return picture;
}

// Light and dark patches with noise on top, from a fixed seed.
QImage photoLike(int width, int height, quint32 seed)
{
    QImage picture = gradient(width, height);
    QRandomGenerator random(seed);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 30; ++i) {
            painter.setBrush(QColor::fromHsv(random.bounded(360), 180, random.bounded(256)));
            painter.setPen(Qt::NoPen);
            const int w = 1 + random.bounded(qMax(1, width / 3));
            const int h = 1 + random.bounded(qMax(1, height / 3));
            painter.drawEllipse(QRect(random.bounded(width), random.bounded(height), w, h));
        }
    }
    for (int r = 0; r < height; ++r) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(r));
        for (int c = 0; c < width; ++c) {
            const int noise = random.bounded(61) - 30;
            const auto moved = [noise](int v) { return qBound(0, v + noise, 255); };
            line[c] = qRgb(moved(qRed(line[c])), moved(qGreen(line[c])), moved(qBlue(line[c])));
        }
    }
    return picture;
}

QImage onePixel()
{
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(QColor(90, 90, 90));
    return picture;
}

QImage processed(const QImage &source, int mode)
{
    const Utils *utils = Utils::getInstance();
    switch (mode) {
    case BlackWhite:
        return utils->toBlackWhite(source);
    case Line2lineGray:
        return utils->toGrayImage(source);
    default:
        return utils->ditherImage(source);
    }
}

// The power each pixel of the processed picture is to get, as the scan's
// mode reads it: threshold pictures by their red, grey ones by their level
// (the rows between the lowest power 0 and the highest, the spirals by
// their own rule).
int expectedPower(const QImage &picture, int c, int r, int mode, int method, int power)
{
    const QRgb pixel = picture.pixel(c, r);
    if (mode != Line2lineGray)
        return qRed(pixel) == 255 ? 0 : power;
    const int level = qGray(pixel);
    if (method == EngravingRows)
        return int(power - (power * level) / 255.0);
    return power - (power * level) / 255;
}

} // namespace

void tst_BurntPictures::scansBurnThePicture_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("method");
    const struct
    {
        const char *name;
        QImage source;
        int accuracy;
    } pictures[] = {
        {"gradient", gradient(240, 90), 10},
        {"text", text(), 7},
        {"photo-like", photoLike(200, 150, 57), 3},
        {"1 x 1", onePixel(), 10},
        {"3000 x 3", photoLike(3000, 3, 3), 10},
        {"2 x 700", photoLike(2, 700, 2), 5},
        {"1000 x 1000", photoLike(1000, 1000, 1000), 10},
    };
    const struct
    {
        const char *name;
        int mode;
    } modes[] = {{"black-white", BlackWhite}, {"grey", Line2lineGray}, {"dither", GrayScale}};
    const struct
    {
        const char *name;
        int method;
    } methods[] = {{"rows", EngravingRows}, {"centre spiral", EngravingInsideOut}, {"corner spiral", EngravingOutsideIn}};
    for (const auto &picture : pictures) {
        for (const auto &mode : modes) {
            for (const auto &method : methods) {
                QTest::addRow("%s, %s, %s", picture.name, mode.name, method.name)
                    << picture.source << picture.accuracy << mode.mode << method.method;
            }
        }
    }
}

void tst_BurntPictures::scansBurnThePicture()
{
    QFETCH(QImage, source);
    QFETCH(int, accuracy);
    QFETCH(int, mode);
    QFETCH(int, method);
    const QImage picture = processed(source, mode);
    ToGcodeImage entry;
    entry.image = picture;
    entry.mode = mode;
    entry.method = method;
    entry.accuracy = accuracy;
    entry.pos = QPointF(37.3, -61.7);   // neither on a pixel's edge nor a whole millimetre
    entry.overscan = true;
    entry.overscanMM = 2;
    entry.speed = 3000;
    entry.power = 1000;
    // Without the speed compensation, which shifts runs on purpose.
    const QStringList lines = scanLines(jobOfEntries({entry}, true));
    QVERIFY(!lines.isEmpty());

    const QSizeF mm(double(picture.width()) / accuracy, double(picture.height()) / accuracy);
    const QPointF topLeft(entry.pos.x() - mm.width() / 2, -entry.pos.y() + mm.height() / 2);
    BurnBack burnt(topLeft, picture.size(), accuracy);
    burnt.draw(lines);
    QVERIFY2(burnt.faultCount() == 0,
             qPrintable(QStringLiteral("%1 faults: %2").arg(burnt.faultCount()).arg(burnt.firstFaults())));

    int wrong = 0;
    QString firstWrong;
    for (int r = 0; r < picture.height(); ++r) {
        for (int c = 0; c < picture.width(); ++c) {
            const int expected = expectedPower(picture, c, r, mode, method, entry.power);
            if (burnt.powerAt(c, r) == expected)
                continue;
            if (wrong++ == 0)
                firstWrong = QStringLiteral("pixel %1, %2: %3 instead of %4")
                                 .arg(c).arg(r).arg(burnt.powerAt(c, r)).arg(expected);
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels wrong, first %2").arg(wrong).arg(firstWrong)));

    // Two decimals: half a hundredth either way.
    const double overscan = method == EngravingRows ? entry.overscanMM : 0;
    const QRectF frame = QRectF(topLeft.x() - overscan, topLeft.y() - mm.height(), mm.width() + 2 * overscan,
                                mm.height())
                             .adjusted(-0.005, -0.005, 0.005, 0.005);
    const QRectF reach = burnt.reach();
    // (A rectangle without height holds nothing for QRectF::contains.)
    const bool inside = reach.left() >= frame.left() && reach.right() <= frame.right()
                        && reach.top() >= frame.top() && reach.bottom() <= frame.bottom();
    QVERIFY2(inside,
             qPrintable(QStringLiteral("moves reach x %1..%2, y %3..%4 beyond x %5..%6, y %7..%8")
                            .arg(reach.left()).arg(reach.right()).arg(reach.top()).arg(reach.bottom())
                            .arg(frame.left()).arg(frame.right()).arg(frame.top()).arg(frame.bottom())));
}

int runBurntPicturesTests(int argc, char **argv)
{
    tst_BurntPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_burntpictures.moc"
