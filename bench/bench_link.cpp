// Streams a raster-style job through the main window to the GRBL stand-in and
// reports how fast it goes: first with a machine that answers at once (the
// program's own cost per line), then with the machine taking bytes at the
// pace of 115200 baud (how close the program comes to the line's limit).
// Then it aborts a streaming job twice and reports how long the window's
// event loop was kept from its events: with a machine in check mode and
// with one that has stopped reading while the line is full.
//   bench_link [lines answered at once] [lines at 115200 baud]
#include "commandqueue.h"
#include "dialogconnectcomlist.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "grblprotocol.h"
#include "grblstandin.h"
#include "mainwindowrig.h"
#include "serialportlister.h"
#include "testenv.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kBaudBytesPerSecond = 11520;   // 115200 baud, 10 bits a byte

// Rows of a picture scanned left to right and back, power per pixel run.
QStringList rasterJob(int lines)
{
    QStringList job{QStringLiteral("G90"), QStringLiteral("G21"), QStringLiteral("M4 S0"),
                    QStringLiteral("G0 X0 Y0 F6000"), QStringLiteral("G1 F3000")};
    int row = 0;
    while (job.size() < lines - 2) {
        job << QStringLiteral("G0 X0 Y%1").arg(row * 0.1, 0, 'f', 3);
        for (int run = 0; run < 40 && job.size() < lines - 2; ++run)
            job << QStringLiteral("G1 X%1 S%2").arg(run * 1.25 + (row % 7) * 0.013, 0, 'f', 3)
                       .arg((run * 37 + row * 11) % 1000);
        ++row;
    }
    job << QStringLiteral("M5") << QStringLiteral("G0 X0 Y0");
    return job;
}

qint64 programBytes(const QStringList &job)
{
    qint64 bytes = 0;
    for (const QString &line : job)
        bytes += line.size() + 1;
    return bytes;
}

struct Run
{
    int lines = 0;
    qint64 bytes = 0;
    double seconds = 0;        // Send to the last acknowledgement
    double cpuSeconds = 0;     // the program's own thread over the same span
    double longestStallMs = 0; // the longest the event loop was kept from a 10 ms timer
};

Run streamJob(int lines, int bytesPerSecond)
{
    TestDataDir data;
    GrblStandIn machine;
    machine.setBytesPerSecond(bytesPerSecond);
    {
        QSettings settings(data.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        settings.setValue(SerialPortLister::settingsKey(), QString::fromLatin1(machine.slavePath()));
    }
    frmMain window;
    window.show();
    window.findChild<DialogConnectComList *>()->reflashCom();
    emit window.findChild<DialogConnectComList *>()->wiredConnection();
    CommandQueue &queue = window.connection().queue();
    machine.waitFor([&] { return queue.resetCompleted(); }, 10000);

    const QStringList job = rasterJob(lines);
    window.loadGcodeLines(job);
    machine.clearRecord();

    // The job-done box: closed as soon as it shows.
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    boxCloser.start(20);

    Run run;
    run.lines = job.size();
    run.bytes = programBytes(job);
    QElapsedTimer clock;
    StallWatch stalls;

    QEventLoop loop;
    QObject::connect(&queue, &CommandQueue::bufferChanged, &loop, [&](int booked) {
        if (booked == 0 && queue.nextLine() == job.size() && clock.isValid() && run.seconds == 0) {
            run.seconds = clock.nsecsElapsed() / 1e9;
            run.cpuSeconds = threadCpuSeconds() - run.cpuSeconds;
        }
    });
    QObject::connect(&queue, &CommandQueue::jobDone, &loop, &QEventLoop::quit, Qt::QueuedConnection);

    run.cpuSeconds = threadCpuSeconds();
    clock.start();
    stalls.start();
    QMetaObject::invokeMethod(&window, "on_cmdFileSend_clicked");
    loop.exec();
    run.longestStallMs = stalls.longestMs();
    return run;
}

// The abort's watch runs from the answer on: the abort's own work, not the
// making of the question box.
struct Abort
{
    bool ended = false;          // the hold and the reset reached the machine
    double longestStallMs = 0;
};

// Sends a job of `lines` lines with the machine reporting `state`.
void startJob(frmMain &window, GrblStandIn &machine, int lines, const QByteArray &state)
{
    machine.setStatusReport("<" + state + "|MPos:0.000,0.000,0.000|FS:0,0>");
    const int wanted = GrblProtocol::stateIndex(QString::fromLatin1(state));
    machine.waitFor([&] { return window.connection().queue().machineState() == wanted; }, 10000);
    window.loadGcodeLines(rasterJob(lines));
    QMetaObject::invokeMethod(&window, "on_cmdFileSend_clicked");
}

// In check mode the machine's report ends the job with a reset.
Abort abortInCheckMode()
{
    MainWindowRig rig;
    frmMain &window = rig.open();
    window.findChild<frmSettings *>()->setQueryStateTime(20);
    GrblStandIn machine;
    Abort abort;
    if (!rig.connectSerial(machine))
        return abort;
    machine.setReplyDelay(20);   // the job is still streaming when it is aborted
    startJob(window, machine, 400, "Check");
    StallWatch stalls;
    MessageBoxWatch boxes([&](QMessageBox *box) {
        stalls.start();
        MessageBoxWatch::answer(box, QMessageBox::Yes);
    });
    QMetaObject::invokeMethod(&window, "on_cmdFileAbort_clicked");
    abort.ended = machine.waitFor([&] { return machine.realtimeCount(GrblProtocol::kFeedHold) >= 1; }, 10000)
                  && machine.waitFor([&] { return !window.connection().queue().sending(); }, 10000);
    abort.longestStallMs = stalls.longestMs();
    return abort;
}

// The window does not wait for a machine that does not read; watched for
// 300 ms after the answer, then the machine reads again.
Abort abortWhileTheMachineDoesNotRead()
{
    MainWindowRig rig;
    frmMain &window = rig.open();
    GrblStandIn machine;
    Abort abort;
    if (!rig.connectSerial(machine))
        return abort;
    machine.holdAcknowledgements(true);
    startJob(window, machine, 200, "Run");
    machine.setReading(false);
    window.writeSerial(QByteArray(512 * 1024, '\n'));   // more than the line holds
    StallWatch stalls;
    MessageBoxWatch boxes([&](QMessageBox *box) {
        stalls.start();
        MessageBoxWatch::answer(box, QMessageBox::Yes);
    });
    QMetaObject::invokeMethod(&window, "on_cmdFileAbort_clicked");
    QTest::qWait(300);
    abort.longestStallMs = stalls.longestMs();
    machine.setReading(true);
    abort.ended = machine.waitFor([&] { return machine.realtimeCount(GrblProtocol::kFeedHold) == 1; }, 10000)
                  && machine.waitFor([&] { return machine.realtimeCount(GrblProtocol::kSoftReset) == 2; }, 10000);
    return abort;
}

} // namespace

int main(int argc, char **argv)
{
    const WindowBench bench(argc, argv);
    const bool quick = bench.quick;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const int fastLines = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : quick ? 3000 : 200000;
    const int pacedLines = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : quick ? 200 : 10000;

    const Run fast = streamJob(fastLines, 0);
    std::printf("Machine answering at once: %d lines (%lld bytes) in %.2f s\n", fast.lines,
                fast.bytes, fast.seconds);
    std::printf("  %.0f lines/s; program's own time per line %.1f us (GUI thread CPU)\n",
                fast.lines / fast.seconds, fast.cpuSeconds * 1e6 / fast.lines);
    std::printf("  longest event-loop stall %.1f ms\n", fast.longestStallMs);

    const Run paced = streamJob(pacedLines, kBaudBytesPerSecond);
    const double throughput = paced.bytes / paced.seconds;
    std::printf("Machine at 115200 baud (%d bytes/s): %d lines (%lld bytes) in %.2f s\n",
                kBaudBytesPerSecond, paced.lines, paced.bytes, paced.seconds);
    std::printf("  %.0f bytes/s = %.1f %% of the line's limit; %.0f lines/s\n", throughput,
                100.0 * throughput / kBaudBytesPerSecond, paced.lines / paced.seconds);
    std::printf("  longest event-loop stall %.1f ms\n", paced.longestStallMs);

    const Abort checkMode = abortInCheckMode();
    std::printf("Abort, machine in check mode: longest event-loop stall from the answer to the job's end %.1f ms%s\n",
                checkMode.longestStallMs, checkMode.ended ? "" : " (the job did not end)");
    const Abort notReading = abortWhileTheMachineDoesNotRead();
    std::printf("Abort, machine not reading, line full: longest event-loop stall in the 300 ms after the answer "
                "%.1f ms%s\n",
                notReading.longestStallMs, notReading.ended ? "" : " (the hold and the reset never arrived)");
    return fast.lines == fastLines && paced.lines == pacedLines && checkMode.ended && notReading.ended ? 0 : 1;
}
