#include "caisa.h"
#include "commandlinejob.h"
#include "dropfixture.h"
#include "dxffixture.h"
#include "dxfparmeter.h"
#include "frmmain.h"
#include "jobfiles.h"
#include "layermainwindow.h"
#include "librarybrowser.h"
#include "mainframe.h"
#include "mainwindowrig.h"
#include "processmemory.h"
#include "simulation.h"
#include "svgeditwindow.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Files named like jobs or drawings that are none a window could take, each
// taken down every road that opens one: each is refused with a message that
// names it and says why, the job on show stays, and the memory stays bounded.
// (How long each takes is measured by hand, not here.)
class tst_HostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jobRoads_data();
    void jobRoads();
    void drawingRoads_data();
    void drawingRoads();

private:
    QString file(const QString &name) const { return m_files.filePath(name); }

    std::unique_ptr<MainWindowRig> m_rig;
    frmMain *m_window = nullptr;
    QTemporaryDir m_files;
    QString m_latin1Name;    // as a file dialog would give it: the byte decoded to U+FFFD
};

namespace {

const QList<QString> kKeptJob{"G0X1Y1", "G1X2Y2S500F1000"};
const QByteArray kLatin1Name = "lat\xe9.nc";
const qint64 kMemoryBound = qint64(300) << 20;

// A file of `bytes` made of `unit` again and again, without a line end at its end.
bool writeRepeated(const QString &path, const QByteArray &start, const QByteArray &unit, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(start) != start.size())
        return false;
    QByteArray block;
    while (block.size() < (1 << 20))
        block += unit;
    for (qint64 written = start.size(); written < bytes; written += block.size()) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

QByteArray enciphered(const QList<QString> &lines)
{
    QByteArray bytes;
    CaiSa::instance()->caesarEncryptLines(lines, bytes, 5);
    return bytes;
}

enum class Road { FileOpen, CommandLine, Drop, EncipheredOpen, LibraryDoubleClick, SimulationEnciphered, SimulationPlain };

enum class DrawingRoad { FileOpen, OpenSvg, LayoutPicture, Editor, ImportPanel };

// A file that no drawing road may read: it would never end, or end far
// beyond what any drawing holds.
bool makeHostile(const QString &kind, const QString &path)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return true;
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    QFile sparse(path);
    return sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30);
}

bool opensEnciphered(Road road)
{
    return road == Road::EncipheredOpen || road == Road::LibraryDoubleClick || road == Road::SimulationEnciphered;
}

bool inSimulation(Road road)
{
    return road == Road::SimulationEnciphered || road == Road::SimulationPlain;
}

} // namespace

void tst_HostileFiles::initTestCase()
{
    QVERIFY(m_files.isValid());
    QCOMPARE(::mkfifo(QFile::encodeName(file("fifo.nc")).constData(), 0600), 0);
    QVERIFY(QDir(m_files.path()).mkdir("folder.nc"));
    QVERIFY(QFile::link("/dev/zero", file("zero.nc")));
    QFile sparse(file("sparse.nc"));
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30));
    sparse.close();
    QVERIFY(writeRepeated(file("gcode-line.nc"), "", "G1 X1 Y1 ", 100 << 20));
    QVERIFY(writeRepeated(file("comment-line.nc"), "G1 X1 Y1 S1 F1000\n;", "a comment that runs on ", 100 << 20));
    QVERIFY(writeRepeated(file("blank-line.nc"), "", " ", 100 << 20));
    QVERIFY(writeRepeated(file("blank-lines.nc"), "G1 X1 Y1 S1 F1000\n", "\n", 200 << 20));
    QVERIFY(DxfFixture::write(file("kept.nc"), "G0 X1 Y1\nG1 X2 Y2 S500 F1000\n"));
    QVERIFY(DxfFixture::write(file("letter.nc"), "Dear John,\n\nthe film for the phone is ready.\nRegards, Ann\n"));
    QVERIFY(DxfFixture::write(file("plain.nc"), "G90\nG1 X10 Y10 S100 F1000\nM5\n"));
    const QByteArray job = enciphered({"G90", "G1 X10 Y10 S100 F1000", "M5"});
    QVERIFY(DxfFixture::write(file("truncated.nc"), job.left(job.size() - 4)));
    // A job named by bytes: its decoded name finds no file.
    const QByteArray latin1Path = QFile::encodeName(m_files.path()) + '/' + kLatin1Name;
    const int latin1File = ::creat(latin1Path.constData(), 0600);
    QVERIFY(latin1File >= 0);
    QCOMPARE(::write(latin1File, "G1 X1 Y1 F9\n", 12), ssize_t(12));
    QCOMPARE(::close(latin1File), 0);
    m_latin1Name = QFile::decodeName(latin1Path);
    QVERIFY(!QFile::exists(m_latin1Name));
}

void tst_HostileFiles::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
}

void tst_HostileFiles::cleanup()
{
    dropPendingAnswers();
    m_rig.reset();
    m_window = nullptr;
}

void tst_HostileFiles::jobRoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("said");   // what the message says, as a pattern; empty: the file loads
    const QString notEnciphered = QStringLiteral("not an enciphered job|不是为本机加密的作业");
    struct Input
    {
        const char *row;
        const char *name;
        QString plain;
        QString enciphered;
    };
    const QList<Input> inputs{
        {"FIFO", "fifo.nc", "it is not a regular file", "it is not a regular file"},
        {"folder", "folder.nc", "it is not a regular file", "it is not a regular file"},
        {"/dev/zero", "zero.nc", "it is not a regular file", "it is not a regular file"},
        {"missing", "missing.nc", "there is no such file", "there is no such file"},
        {"2 GB sparse", "sparse.nc", "at 2048 MB it is larger than the 256 MB", "at 2048 MB it is larger than the 256 MB"},
        {"100 MB one line of G-code", "gcode-line.nc", QStringLiteral("第 1 行的字符数超过"), notEnciphered},
        {"100 MB one comment line", "comment-line.nc", "line 2 holds more than the 126 characters", notEnciphered},
        {"100 MB one line of blanks", "blank-line.nc", QStringLiteral("没有一行是 G 代码"), notEnciphered},
        {"200 MB of blank lines", "blank-lines.nc", "holds more than the 10000000 lines", notEnciphered},
        {"letter", "letter.nc", QStringLiteral("没有一行是 G 代码"), notEnciphered},
        {"plain job", "plain.nc", QString(), "is not an enciphered job: it is a plain G-code job"},
        {"truncated enciphered job", "truncated.nc", QStringLiteral("binary data|不是 G 代码文件"), QStringLiteral("截断")},
        {"Latin-1 name", "", "its name holds bytes that are no text", "its name holds bytes that are no text"},
    };
    const QList<QPair<const char *, Road>> roads{
        {"File, Open", Road::FileOpen},
        {"command line", Road::CommandLine},
        {"drop", Road::Drop},
        {"open encrypted job", Road::EncipheredOpen},
        {"library double-click", Road::LibraryDoubleClick},
        {"simulation, enciphered", Road::SimulationEnciphered},
        {"simulation, plain", Road::SimulationPlain},
    };
    for (const Input &input : inputs) {
        for (const auto &road : roads) {
            QString said = opensEnciphered(road.second) ? input.enciphered : input.plain;
            if (QByteArray(input.row) == "Latin-1 name" && road.second == Road::CommandLine)
                said = QStringLiteral("文件名中有不属于本系统编码的字节");
            QTest::addRow("%s, %s", input.row, road.first) << QString::fromLatin1(input.name) << int(road.second)
                                                           << said;
        }
    }
}

void tst_HostileFiles::jobRoads()
{
    QFETCH(QString, name);
    QFETCH(int, road);
    QFETCH(QString, said);
    const Road way = Road(road);
    const QString path = name.isEmpty() ? m_latin1Name : file(name);
    QVERIFY(m_window->openGcodeFile(file("kept.nc")));
    const QStringList recent = m_window->jobFiles().recentFiles();
    const QString title = m_window->windowTitle();
    simulation *window = nullptr;
    if (inSimulation(way)) {
        window = new simulation(m_window, m_window->getSettingsFilePath());
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        window->setGcode(kKeptJob);
    }

    QString message;
    if (!said.isEmpty())
        answerNextMessageBox(QMessageBox::Ok, &message);
    ResetPeakMemory();
    const qint64 before = ProcessMemoryBytes("VmRSS:");
    switch (way) {
    case Road::FileOpen:
        m_window->jobFiles().openChosenFile(0, path);
        break;
    case Road::CommandLine:
        m_window->jobFiles().openCommandLineJob(CommandLineJob::fromArguments(
            {"Fenlow", name.isEmpty() ? QFile::encodeName(m_files.path()) + '/' + kLatin1Name : QFile::encodeName(path)}));
        break;
    case Road::Drop:
        DropFixture::Drag(DropFixture::urls({QUrl::fromLocalFile(path)})).dropOn(m_window);
        break;
    case Road::EncipheredOpen:
        m_window->soltDoubleClickFile(path);
        break;
    case Road::LibraryDoubleClick:
        emit m_window->findChild<LibraryBrowser *>()->fileChosen(path);
        break;
    case Road::SimulationEnciphered:
        window->openEncryptedGcodeFile(path);
        break;
    case Road::SimulationPlain:
        window->openPlainGcodeFile(path);
        break;
    }
    if (!said.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 20000);
    const qint64 taken = ProcessMemoryBytes("VmHWM:") - before;
    QVERIFY2(taken < kMemoryBound, qPrintable(QString::number(taken)));

    const QList<QString> shown = window ? QList<QString>(window->sourceLines()) : m_window->programLines();
    if (said.isEmpty()) {
        QCOMPARE(shown, QList<QString>({"G90", "G1X10Y10S100F1000", "M5"}));
        delete window;
        return;
    }
    const QString named = way == Road::CommandLine && name.isEmpty() ? QStringLiteral("lat\\xE9.nc") : path;
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY2(message.contains(QRegularExpression(said)), qPrintable(message));
    QCOMPARE(shown, kKeptJob);
    delete window;
    QCOMPARE(m_window->programLines(), kKeptJob);
    QCOMPARE(m_window->findChild<QLabel *>("rowsLabel")->text(), QStringLiteral("rows 2"));
    QCOMPARE(m_window->windowTitle(), title);
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);
}

void tst_HostileFiles::drawingRoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("road");
    QTest::addColumn<QString>("said");
    const QString notAFile = QStringLiteral("不是普通文件");
    const QList<QPair<const char *, QString>> inputs{
        {"fifo", notAFile}, {"folder", notAFile}, {"zero", notAFile}, {"sparse", QStringLiteral("大于 \\d+ MB")}};
    const QList<std::tuple<const char *, DrawingRoad, const char *>> roads{
        {"File, Open, SVG", DrawingRoad::FileOpen, "svg"},
        {"File, Open, DXF", DrawingRoad::FileOpen, "dxf"},
        {"Open svg onto the layout", DrawingRoad::OpenSvg, "svg"},
        {"layout picture", DrawingRoad::LayoutPicture, "png"},
        {"SVG editor, SVG", DrawingRoad::Editor, "svg"},
        {"SVG editor, picture", DrawingRoad::Editor, "png"},
        {"SVG editor, Illustrator", DrawingRoad::Editor, "ai"},
        {"SVG editor, DXF", DrawingRoad::Editor, "dxf"},
        {"import panel, SVG", DrawingRoad::ImportPanel, "svg"},
        {"import panel, picture", DrawingRoad::ImportPanel, "png"},
    };
    for (const auto &input : inputs) {
        for (const auto &road : roads) {
            QTest::addRow("%s, %s", input.first, std::get<0>(road))
                << QStringLiteral("%1.%2").arg(QLatin1String(input.first), QLatin1String(std::get<2>(road)))
                << int(std::get<1>(road)) << input.second;
        }
    }
}

void tst_HostileFiles::drawingRoads()
{
    QFETCH(QString, name);
    QFETCH(int, road);
    QFETCH(QString, said);
    const QString path = file(name);
    QVERIFY(makeHostile(name.section('.', 0, 0), path));
    QVERIFY(m_window->openGcodeFile(file("kept.nc")));
    const QStringList recent = m_window->jobFiles().recentFiles();

    QString message;
    const bool toast = road == int(DrawingRoad::OpenSvg) || road == int(DrawingRoad::LayoutPicture)
                       || (road == int(DrawingRoad::FileOpen) && path.endsWith(".dxf"));
    if (!toast)
        answerNextMessageBox(QMessageBox::Ok, &message);
    ResetPeakMemory();
    const qint64 before = ProcessMemoryBytes("VmRSS:");
    std::unique_ptr<QWidget> window;
    switch (DrawingRoad(road)) {
    case DrawingRoad::FileOpen:
        m_window->jobFiles().openChosenFile(path.endsWith(".dxf") ? 1 : 0, path);
        break;
    case DrawingRoad::OpenSvg:
        m_window->jobFiles().openChosenFile(2, path);
        break;
    case DrawingRoad::LayoutPicture:
        m_window->findChild<layerMainWindow *>()->addPicItem(path);
        break;
    case DrawingRoad::Editor: {
        auto *frame = new CMainFrame;
        window.reset(frame);
        frame->openFile(path);
        break;
    }
    case DrawingRoad::ImportPanel: {
        auto *panel = new SvgEditWindow;
        window.reset(panel);
        panel->openDrawing(path);
        break;
    }
    }
    if (toast) {
        QTRY_VERIFY_WITH_TIMEOUT(!toastTexts().filter(path).isEmpty(), 20000);
        message = toastTexts().filter(path).first();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 20000);
    const qint64 taken = ProcessMemoryBytes("VmHWM:") - before;
    QVERIFY2(taken < kMemoryBound, qPrintable(QString::number(taken)));
    QVERIFY2(message.contains(path) && message.contains(QRegularExpression(said)), qPrintable(message));
    QCOMPARE(m_window->programLines(), kKeptJob);
    QCOMPARE(m_window->jobFiles().recentFiles(), recent);
    QCOMPARE(m_window->findChild<layerMainWindow *>()->layoutItemCount(), 0);
}

int runHostileFilesTests(int argc, char **argv)
{
    tst_HostileFiles tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_hostilefiles.moc"
