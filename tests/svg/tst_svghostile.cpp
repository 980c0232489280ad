#include "hostilefixtures.h"
#include "processmemory.h"
#include "svgdocument.h"
#include "svgroot.h"
#include "svgtestsuites.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>

// Hostile and very large files: read or refused within bounded time, memory
// and stack, and nothing of one document reaches the next.
class tst_SvgHostile : public QObject
{
    Q_OBJECT

private slots:
    void boundedMemoryAndStack_data();
    void boundedMemoryAndStack();
    void documentsDoNotShareNames();
};

namespace {

// Runs work on a thread of its own with a stack of one megabyte.
class SmallStack : public QThread
{
public:
    explicit SmallStack(std::function<void()> work) : m_work(std::move(work))
    {
        setStackSize(1024 * 1024);
    }

protected:
    void run() override { m_work(); }

private:
    std::function<void()> m_work;
};

struct Outcome
{
    bool loaded = false;
    QString error;
    qint64 cpuMs = 0;
};

qint64 ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// What a user does with a file: it is read, boxed, painted and saved.
Outcome OpenBoxPaintSave(const QByteArray &bytes)
{
    Outcome outcome;
    const qint64 start = ThreadCpuMs();
    const auto finish = qScopeGuard([&]() { outcome.cpuMs = ThreadCpuMs() - start; });
    CSVGDocument doc;
    outcome.loaded = doc.LoadFromBytes(bytes);
    outcome.error = doc.GetLastError();
    if (!outcome.loaded)
        return outcome;
    doc.GetRoot()->GetDocumentBBox();
    QImage canvas(600, 600, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    doc.GetRoot()->Paint(&painter, CSVGMatrix());
    painter.end();
    doc.SaveToBuff();
    return outcome;
}

} // namespace

void tst_SvgHostile::boundedMemoryAndStack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const auto &file : HostileFixtures::All())
        QTest::newRow(qPrintable(file.first)) << file.second;
}

void tst_SvgHostile::boundedMemoryAndStack()
{
    QFETCH(QByteArray, bytes);
    const qint64 before = ProcessMemoryBytes("VmRSS:");
    ResetPeakMemory();
    Outcome outcome;
    QElapsedTimer timer;
    timer.start();
    SmallStack thread([&]() { outcome = OpenBoxPaintSave(bytes); });
    thread.start();
    QVERIFY(thread.wait(60000));
    const qint64 ms = timer.elapsed();
    const qint64 peakMb = (ProcessMemoryBytes("VmHWM:") - before) / 1000000;
    // The time is reported, not judged: it depends on how busy the machine
    // is, and the fuzz target's time-out and the benchmarks watch for blow-ups.
    qInfo() << (outcome.loaded ? "read" : "refused:") << outcome.error << outcome.cpuMs << "ms of work,"
            << ms << "ms in all, peak" << peakMb << "MB";
    QVERIFY2(peakMb < 500, qPrintable(QString::number(peakMb)));
    QVERIFY(outcome.loaded || !outcome.error.isEmpty());
}

void tst_SvgHostile::documentsDoNotShareNames()
{
    {
        CSVGDocument crowded;
        QVERIFY(crowded.LoadFromBytes(HostileFixtures::UnknownAttributeNames(70000)));
    }
    CSVGDocument doc;
    QVERIFY(doc.LoadFromBytes(HostileFixtures::Svg(
        "<g xmlns:foo=\"urn:foo\" data-layer=\"cut\" inkscape:label=\"Layer 1\"><rect foo:bar=\"1\"/></g>")));
    const QString saved = Q(doc.SaveToBuff());
    for (const char *attribute : {"xmlns:foo=\"urn:foo\"", "data-layer=\"cut\"", "inkscape:label=\"Layer 1\"",
                                  "foo:bar=\"1\""})
        QVERIFY2(saved.contains(attribute), qPrintable(saved));
}

SVG_TEST_SUITE(tst_SvgHostile)
#include "tst_svghostile.moc"
