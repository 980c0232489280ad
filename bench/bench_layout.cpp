// Turns a 100 x 100 mm photo at 10 px per mm (1000 x 1000 px, drawn by the
// program from a fixed seed: gradients, shapes, noise) into layout job lines,
// in threshold, grey and dither modes, each by rows, by the spiral from the
// centre and by the spiral from the corner: from the raster entry to the
// finished job, as Send and Save run it. Each case runs several times, is
// rated by its median run and checks that every run gave the same bytes. The figures are set beside the
// goal of 1,000,000 lines/s and the 40,000 lines/s of a peer desktop laser
// program.
//
//   bench_layout [runs]
#include "benchclock.h"
#include "layoutgcode.h"
#include "layergraphicsitem.h"
#include "layergraphicsitempic.h"
#include "utils.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr double goalLinesPerSecond = 1000000;
constexpr double peerLinesPerSecond = 40000;

QImage makePhoto()
{
    QImage photo(1000, 1000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 1000, 1000);
    sky.setColorAt(0, QColor(20, 30, 60));
    sky.setColorAt(0.5, QColor(200, 180, 150));
    sky.setColorAt(1, QColor(240, 240, 240));
    painter.fillRect(photo.rect(), sky);
    QRandomGenerator random(2024);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        QRadialGradient spot(random.bounded(1000), random.bounded(1000), 20 + random.bounded(120));
        spot.setColorAt(0, QColor::fromHsv(random.bounded(360), 200, random.bounded(256)));
        spot.setColorAt(1, Qt::transparent);
        painter.setBrush(spot);
        painter.setPen(QPen(QColor(random.bounded(256), random.bounded(256), random.bounded(256)), 3));
        const QRect box(random.bounded(900), random.bounded(900), 40 + random.bounded(200), 40 + random.bounded(200));
        if (i % 2)
            painter.drawEllipse(box);
        else
            painter.drawRect(box);
    }
    painter.end();
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int noise = random.bounded(41) - 20;
            const auto clamp = [noise](int v) { return std::clamp(v + noise, 0, 255); };
            line[x] = qRgb(clamp(qRed(line[x])), clamp(qGreen(line[x])), clamp(qBlue(line[x])));
        }
    }
    return photo;
}

struct Mode
{
    const char *name;
    int mode;
    QImage picture;
};

struct Method
{
    const char *name;
    int method;
};

struct Result
{
    int lines = 0;
    QVector<double> seconds;
    bool identical = true;

    double median() const
    {
        QVector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(sorted.size() / 2);
    }
};

Result run(const ToGcodeImage &entry, int runs)
{
    Result result;
    QByteArray firstDigest;
    for (int i = 0; i < runs; ++i) {
        LayoutJobInput input;
        input.entries = {entry};
        // A bed wide enough for the picture and its overscan.
        input.sceneRect = QRectF(-1000, -1000, 2000, 2000);
        input.sceneItemCount = 2;
        LayoutJobCallbacks callbacks;
        QElapsedTimer timer;
        timer.start();
        const QList<QString> job = LayoutGcodeGenerator(input, callbacks).generate();
        result.seconds << timer.nsecsElapsed() / 1e9;
        result.lines = job.size();
        QCryptographicHash digest(QCryptographicHash::Sha256);
        for (const QString &line : job) {
            digest.addData(line.toLatin1());
            digest.addData("\n", 1);
        }
        if (i == 0)
            firstDigest = digest.result();
        else
            result.identical = result.identical && digest.result() == firstDigest;
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    QApplication application(argc, argv);
    const int runs = quick ? 2 : argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    const QImage photo = makePhoto();
    const Utils *utils = Utils::getInstance();
    const Mode modes[] = {
        {"threshold", BlackWhite, utils->toBlackWhite(photo)},
        {"grey", Line2lineGray, utils->toGrayImage(photo)},
        {"dither", GrayScale, utils->ditherImage(photo)},
    };
    bool allIdentical = true;
    const Method methods[] = {{"rows", EngravingRows}, {"centre", EngravingInsideOut}, {"corner", EngravingOutsideIn}};
    out << "1000 x 1000 px photo, 100 x 100 mm at 10 px/mm, " << runs << " runs a case\n";
    out << "goal 1,000,000 lines/s; a peer desktop laser program about 40,000 lines/s\n";
    for (const Mode &mode : modes) {
        for (const Method &method : methods) {
            ToGcodeImage entry;
            entry.image = mode.picture;
            entry.mode = mode.mode;
            entry.method = method.method;
            entry.pos = QPointF(100, -100);
            entry.accuracy = 10;
            entry.overscan = true;
            entry.overscanMM = 5;
            entry.speed = 6000;
            entry.power = 1000;
            entry.minPower = 100;
            const Result result = run(entry, runs);
            // The median run: the first of a case also pays for fresh memory.
            const double perSecond = result.lines / result.median();
            const auto [fastest, slowest] = std::minmax_element(result.seconds.cbegin(), result.seconds.cend());
            out << QStringLiteral("%1 %2: %3 lines, %4-%5 s, x%6 of the goal, x%7 of the peer, %8 lines/s %9\n")
                       .arg(QString::fromLatin1(mode.name), -9)
                       .arg(QString::fromLatin1(method.name), -6)
                       .arg(result.lines, 8)
                       .arg(*fastest, 0, 'f', 3)
                       .arg(*slowest, 0, 'f', 3)
                       .arg(perSecond / goalLinesPerSecond, 0, 'f', 2)
                       .arg(perSecond / peerLinesPerSecond, 0, 'f', 1)
                       .arg(qRound64(perSecond))
                       .arg(result.identical ? "identical" : "DIFFERENT");
            out.flush();
            allIdentical = allIdentical && result.identical && result.lines > 0;
        }
    }
    return allIdentical ? 0 : 1;
}
