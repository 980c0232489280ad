// The editing operations of the SVG model on large drawings, each beside the
// plain read of the same drawing in the same run: the drawing is opened as
// the editor opens a file (read into a document of its own, moved in as one
// undoable step), then selected whole, grouped, ungrouped, moved, mirrored
// (and regrouped, as the canvas does), every step undone and redone, and
// saved. A user's drawing that reads in a fraction of a second must not take
// minutes to edit: every operation should stay within 2 times the read, and
// ten times the paths should take at most 12 times as long.
//
//   bench_svgedit [--quick] [paths...]
//
// Each drawing runs three times, a smaller one more often (steps of a few
// milliseconds vary most from run to run), and every step shows its median.
// The quick
// form runs a small drawing once, for the test suite: it checks that every
// step leaves the drawing as it should and fails otherwise.
#include "benchdrawing.h"
#include "svgdocument.h"
#include "svgroot.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QTextStream &Out()
{
    static QTextStream out(stdout);
    return out;
}

struct Step
{
    QString name;
    std::function<bool(CSVGDocument &)> run;
    // Whether the step leaves an undo record.
    bool recorded = true;
};

// What the drawing holds after each step: the number of elements right below
// the root, and how many of them are selected.
struct Shape
{
    int rootChildren;
    int selected;
};

Shape ShapeOf(CSVGDocument &document)
{
    return {document.GetRoot() ? document.GetRoot()->ChildCount() : -1, int(document.GetSelection().size())};
}

double Seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// Seconds of each step, by name, in the order run.
using Timings = std::vector<std::pair<QString, double>>;

Timings RunSteps(const QString &path, const QString &savePath, int paths, bool *ok)
{
    CSVGDocument document;
    const Shape all{paths, paths}, grouped{1, 1};
    // Each step with the shape of the drawing it must leave.
    const std::vector<std::pair<Step, Shape>> steps = {
        {{"open", [&](CSVGDocument &d) { return d.ImportFromFile(path); }}, all},
        {{"select all", [](CSVGDocument &d) { d.SelectAll(); return true; }, false}, all},
        {{"group", [](CSVGDocument &d) { d.GroupSelection(); return true; }}, grouped},
        {{"ungroup", [](CSVGDocument &d) { d.UngroupSelection(); return true; }}, all},
        {{"move", [](CSVGDocument &d) { d.MoveSelectionBy(10, 10); return true; }}, all},
        {{"mirror", [](CSVGDocument &d) { d.MirrorHorizontal(); return true; }}, all},
        // The canvas regroups what it mirrored.
        {{"regroup", [](CSVGDocument &d) {
              d.UngroupSelection();
              d.GroupSelection();
              return true;
          }}, grouped},
    };
    Timings timings;
    *ok = true;
    const auto check = [&](const QString &name, const Shape &expected) {
        const Shape shape = ShapeOf(document);
        if (shape.rootChildren == expected.rootChildren && shape.selected == expected.selected)
            return;
        Out() << "  " << name << " left " << shape.rootChildren << " elements below the root, "
              << shape.selected << " selected; expected " << expected.rootChildren << " and "
              << expected.selected << "\n";
        *ok = false;
    };
    for (const auto &step : steps) {
        bool done = false;
        timings.push_back({step.first.name, Seconds([&] { done = step.first.run(document); })});
        if (!done) {
            Out() << "  " << step.first.name << " failed: " << document.GetLastError() << "\n";
            *ok = false;
        }
        check(step.first.name, step.second);
    }
    // Undone newest first: each undo leaves what the step before it left.
    for (size_t i = steps.size(); i-- > 0;) {
        if (!steps[i].first.recorded)
            continue;
        const QString name = "undo " + steps[i].first.name;
        timings.push_back({name, Seconds([&] { document.Undo(); })});
        check(name, i > 0 ? steps[i - 1].second : Shape{0, 0});
    }
    for (const auto &step : steps) {
        if (!step.first.recorded)
            continue;
        const QString name = "redo " + step.first.name;
        timings.push_back({name, Seconds([&] { document.Redo(); })});
        check(name, step.second);
    }
    bool saved = false;
    timings.push_back({"save", Seconds([&] { saved = document.SaveToFile(savePath); })});
    if (!saved) {
        Out() << "  save failed: " << document.GetLastError() << "\n";
        *ok = false;
    }
    return timings;
}

double PlainRead(const QString &path)
{
    CSVGDocument document;
    return Seconds([&] { document.LoadFromFile(path); });
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs one drawing a number of times: the median seconds of each step, the
// plain read first, in the order run.
Timings RunDrawing(int paths, int rounds, const QTemporaryDir &folder, bool *ok)
{
    const QString path = folder.filePath(QStringLiteral("drawing-%1.svg").arg(paths));
    const QByteArray text = MakeBenchDrawing(paths).toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
        Out() << "cannot write " << path << ": " << file.errorString() << "\n";
        *ok = false;
        return {};
    }
    file.close();
    // Read once before the rounds: the first read of a run also sets up the
    // model's tables.
    PlainRead(path);
    std::vector<std::vector<double>> samples;
    Timings timings;
    for (int round = 0; round < rounds; ++round) {
        timings = {{"read", PlainRead(path)}};
        const Timings steps = RunSteps(path, folder.filePath("saved.svg"), paths, ok);
        timings.insert(timings.end(), steps.begin(), steps.end());
        samples.resize(timings.size());
        for (size_t i = 0; i < timings.size(); ++i)
            samples[i].push_back(timings[i].second);
    }
    for (size_t i = 0; i < timings.size(); ++i)
        timings[i].second = Median(samples[i]);
    const double read = timings.front().second;
    Out() << "drawing: " << paths << " paths, " << text.size() / 1e6 << " MB, median of " << rounds
          << (rounds == 1 ? " run\n" : " runs\n");
    for (const auto &timing : timings) {
        Out() << QStringLiteral("  %1 %2 s  %3 x read\n")
                     .arg(timing.first, -22)
                     .arg(timing.second, 0, 'f', 3)
                     .arg(timing.second / read, 0, 'f', 2);
    }
    return timings;
}

// How much longer each step took on the larger drawing, and the worst.
void PrintGrowth(int smaller, const Timings &from, int larger, const Timings &to)
{
    if (from.size() != to.size())
        return;
    Out() << "growth from " << smaller << " to " << larger << " paths (" << double(larger) / smaller
          << " times the paths):\n";
    double worst = 0;
    QString worstName;
    for (size_t i = 0; i < to.size(); ++i) {
        if (!(from[i].second > 0))
            continue;
        const double growth = to[i].second / from[i].second;
        Out() << QStringLiteral("  %1 %2 x\n").arg(to[i].first, -22).arg(growth, 0, 'f', 1);
        if (growth > worst) {
            worst = growth;
            worstName = to[i].first;
        }
    }
    Out() << "  worst: " << worstName << " " << QString::number(worst, 'f', 1) << " x\n";
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenDisplay();
    QGuiApplication app(argc, argv);
    std::vector<int> sizes;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--quick"))
            quick = true;
        else if (argument.toInt() > 0)
            sizes.push_back(argument.toInt());
    }
    if (sizes.empty())
        sizes = quick ? std::vector<int>{1000} : std::vector<int>{1000, 10000, 100000};
    QTemporaryDir folder;
    bool ok = folder.isValid();
    std::vector<Timings> results;
    for (int paths : sizes) {
        // About as many paths edited in all for every size, three runs at least.
        const int rounds = quick ? 1 : std::clamp((300000 / paths) | 1, 3, 31);
        bool drawingOk = true;
        results.push_back(RunDrawing(paths, rounds, folder, &drawingOk));
        ok = ok && drawingOk;
    }
    for (size_t i = 1; i < sizes.size(); ++i)
        PrintGrowth(sizes[i - 1], results[i - 1], sizes[i], results[i]);
    Out().flush();
    return ok ? 0 : 1;
}
