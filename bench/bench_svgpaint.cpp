// Paints the drawing of bench_svg (100,000 paths) in an 800 x 600 view as the
// editor's canvas does, fitted to the page and zoomed in to about 10 pixels
// per unit, beside Qt SVG's renderer drawing the same file into the same view.
// Cold paint starts without cached tiles; a warm repaint finds them all.
//
//   bench_svgpaint [paths] [rounds]
#include "benchclock.h"
#include "benchdrawing.h"
#include "svgdocument.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kViewWidth = 800;
constexpr int kViewHeight = 600;

double Milliseconds(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

double Median(int rounds, const std::function<double()> &measure)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(measure());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The page fitted into the view as a user does it: the standard view, one
// step out, then the page dragged to the middle.
void FitPage(CSVGDocument &document)
{
    document.ZoomRestore();
    document.WheelZoom(QPoint(100, 100), -1);
    const CSVGMatrix view = document.GetViewMatrix();
    const float side = 600 * view.a;
    document.PanStart(QPoint(0, 0));
    document.PanTo(QPoint(int((kViewWidth - side) / 2 - view.e), int((kViewHeight - side) / 2 - view.f)));
    document.PanEnd();
}

void ZoomIn(CSVGDocument &document, int steps)
{
    for (int i = 0; i < steps; ++i)
        document.WheelZoom(QPoint(kViewWidth / 2, kViewHeight / 2), 1);
}

QRectF PageInView(const CSVGMatrix &view)
{
    return QRectF(view.e, view.f, 600 * view.a, 600 * view.d);
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenDisplay();
    const bool quick = takeQuickFlag(argc, argv);
    QGuiApplication app(argc, argv);
    const int paths = argc > 1 ? QString(argv[1]).toInt() : quick ? 1000 : 100000;
    const int rounds = quick ? 1 : std::max(1, argc > 2 ? QString(argv[2]).toInt() : 5);
    const QString text = MakeBenchDrawing(paths);
    QTextStream out(stdout);
    out << "drawing: " << paths << " paths; view " << kViewWidth << " x " << kViewHeight
        << "; median of " << rounds << " rounds\n";

    CSVGDocument document;
    if (!document.LoadFromBuff(text.toStdWString())) {
        out << "refused: " << document.GetLastError() << "\n";
        return 1;
    }
    QSvgRenderer renderer(text.toUtf8());
    QImage widget(kViewWidth, kViewHeight, QImage::Format_RGB32);
    const auto paint = [&document, &widget]() {
        QPainter painter(&widget);
        document.Paint(&painter);
    };
    document.SetViewSize(kViewWidth, kViewHeight);
    FitPage(document);
    const double geometry = Milliseconds([&]() { document.UpdateGeometry(); });
    out << "first show: outlines and tile grid " << geometry << " ms, then paint " << Milliseconds(paint)
        << " ms\n";

    const auto report = [&](const char *name) {
        const double cold = Median(rounds, [&]() {
            document.DropTileImages();
            return Milliseconds(paint);
        });
        const double warm = Median(rounds, [&]() { return Milliseconds(paint); });
        const QRectF page = PageInView(document.GetViewMatrix());
        const double qt = Median(rounds, [&]() {
            QImage target(kViewWidth, kViewHeight, QImage::Format_RGB32);
            target.fill(Qt::white);
            return Milliseconds([&]() {
                QPainter painter(&target);
                renderer.render(&painter, page);
            });
        });
        out << name << " (" << document.GetViewMatrix().a << " px per unit): cold paint " << cold
            << " ms, warm repaint " << warm << " ms, Qt SVG render " << qt << " ms; cold / Qt SVG "
            << cold / qt << "\n";
    };
    report("fitted");
    ZoomIn(document, 14);
    report("zoomed");
    return 0;
}
