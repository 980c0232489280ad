/*
 * Drives the main window's commands as a user would and checks what they leave in the document,
 * the tabs, the clipboard and on disk. A typical test builds its own CMainFrame, loads markup into
 * the current view's document, calls one command and compares the result. Commands that open a
 * modal dialog do not return until it is closed, so its answer has to be queued before the command
 * is called. Export tests also look into AppDirs::workingDir() for leftovers. runFrameCommandTests
 * starts the whole set.
 */
#include "editorfixture.h"
#include "mainframe.h"
#include "modalanswer.h"
#include "ncsetdialog.h"
#include "smalldisk.h"
#include "svglimits.h"
#include "svgroot.h"
#include "svgview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeData>
#include <QtTest>

namespace {

// Carries fill and stroke but no opacity and no dash list, so such a value found later was put
// there by the command under test.
const wchar_t *const RedSquare =
    L"<svg width=\"100\" height=\"100\"><rect id=\"r1\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" "
    L"fill=\"#FF0000\" stroke=\"#000000\"/></svg>";

// Loads RedSquare into the frame's current document and selects r1, which is what the colour, dash
// and copy commands act on. Null means the markup was not accepted. The pointer is good only while
// that document keeps the element.
CSVGElement *selectedSquare(CMainFrame &frame)
{
    CSVGDocument &document = frame.currentView()->document();
    if (!document.LoadFromBuff(RedSquare))
        return nullptr;
    CSVGElement *square = document.GetElementById(L"r1");
    document.SelectElement(square, Qt::green);
    return square;
}

QString attribute(CSVGElement *element, const wchar_t *name)
{
    return QString::fromStdWString(element->GetAttribute(name));
}

// Gives empty bytes for an empty file and for one that cannot be opened alike. Tests that need a
// file to be absent therefore ask QFileInfo::exists.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets the flag without touching the drawing, which is enough to make a close ask about saving.
void makeModified(CSVGView *view)
{
    view->document().SetModified(true);
}

// Separators become "-", so a single list comparison covers the entries, their order and the place
// of the dividing line.
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Takes the addresses the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices finds this slot by its name and passes the address as its one argument, so
    // name and signature have to match the setUrlHandler call.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class FrameCommandTests : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on both ends of the table and just outside it: 1 and 14 have a pattern, while
    // 0, 15 and -3 lie beyond.
    void dashTypes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("dashes");
        QTest::newRow("first") << 1 << "18 8 10 10";
        QTest::newRow("last") << 14 << "1 2";
        QTest::newRow("none") << 0 << "";
        QTest::newRow("beyond the table") << 15 << "";
        QTest::newRow("negative") << -3 << "";
    }

    void dashTypes()
    {
        QFETCH(int, index);
        QFETCH(QString, dashes);
        CMainFrame frame;
        CSVGElement *square = selectedSquare(frame);
        QVERIFY(square);
        // Type 5 goes in first, so the second call has an earlier dash list to replace and cannot
        // pass by doing nothing.
        frame.OnStrokeDashType(5);
        frame.OnStrokeDashType(index);
        QCOMPARE(attribute(square, L"stroke-dasharray"), dashes);
    }

    void transparentFillOnlyHidesIt()
    {
        CMainFrame frame;
        CSVGElement *square = selectedSquare(frame);
        QVERIFY(square);
        // Transparency goes into fill-opacity alone. The fill stays #FF0000, so the colour is not
        // lost while it is hidden.
        frame.OnFillColor(Qt::transparent);
        QCOMPARE(attribute(square, L"fill-opacity"), QStringLiteral("0"));
        QCOMPARE(attribute(square, L"fill"), QStringLiteral("#FF0000"));
        // An opaque colour writes two attributes, the colour and an opacity of 1.
        frame.OnStrokeColor(Qt::blue);
        QCOMPARE(attribute(square, L"stroke"), QStringLiteral("#0000FF"));
        QCOMPARE(attribute(square, L"stroke-opacity"), QStringLiteral("1"));
    }

    void closingOnlyDocumentLeavesFreshOne()
    {
        CMainFrame frame;
        CSVGView *first = frame.currentView();
        makeModified(first);
        answerNextMessageBox(QMessageBox::Discard);
        frame.tabClose(0);
        // The two tabs are the fresh document and the start tab.
        QCOMPARE(frame.tabWidget()->count(), 2);
        QVERIFY(frame.currentView());
        // Only the address of first is compared, as the closed view must not be dereferenced any
        // more.
        QVERIFY(frame.currentView() != first);
        QVERIFY(frame.tabWidget()->tabText(0).startsWith(QStringLiteral("新建文件")));
    }

    void cancelledCloseKeepsLastDocument()
    {
        CMainFrame frame;
        frame.fileNew();
        CSVGView *last = frame.currentView();
        makeModified(last);
        answerNextMessageBox(QMessageBox::Cancel);
        frame.tabClose(1);
        // Two documents plus the start tab: the cancelled close removed nothing.
        QCOMPARE(frame.tabWidget()->count(), 3);
        QCOMPARE(frame.currentView(), last);
        // Switching tabs must still move currentView, so the cancelled close has not tied the
        // window to the view it nearly closed.
        frame.tabWidget()->setCurrentIndex(0);
        QCOMPARE(frame.currentView(), qobject_cast<CSVGView *>(frame.tabWidget()->widget(0)));
    }

    void closingLastTabShowsItsNeighbour()
    {
        CMainFrame frame;
        CSVGView *first = frame.currentView();
        frame.fileNew();
        // Tab 1 is the last document, with only the start tab behind it. If the start tab became
        // current it would open another document, and the count would be 3 instead of 2.
        frame.tabClose(1);
        QCOMPARE(frame.tabWidget()->count(), 2);
        QCOMPARE(frame.currentView(), first);
        QCOMPARE(frame.tabWidget()->currentIndex(), 0);
    }

    void closingTabBehindCurrentKeepsCommandsOnShownDocument()
    {
        CMainFrame frame;
        frame.fileNew();
        frame.fileNew();
        CSVGView *shown = frame.currentView();
        // The shown document moves from index 2 to 1 when tab 0 goes, so an index remembered from
        // before the close would point at the wrong tab.
        frame.tabClose(0);
        QCOMPARE(frame.currentView(), shown);
        QCOMPARE(frame.tabWidget()->currentWidget(), shown);
    }

    void windowCloseStopsAtFirstCancel()
    {
        CMainFrame frame;
        makeModified(frame.currentView());
        frame.fileNew();
        makeModified(frame.currentView());
        QString question;
        answerNextMessageBox(QMessageBox::Cancel, &question);
        // Both documents are modified but only one answer is queued: the first cancel has to end
        // the closing without a second question.
        QVERIFY(!frame.close());
        QVERIFY(question.startsWith(QStringLiteral("新建文件")));
        QCOMPARE(frame.tabWidget()->count(), 3);
    }

    void tabMenuOffersFileEntriesForSavedDocuments()
    {
        CMainFrame frame;
        QObject owner;
        QCOMPARE(actionTexts(frame.tabMenuActions(0, &owner)),
                 QStringList({"关闭文档", "关闭所有文档", "关闭右边文档"}));
        frame.currentView()->setFilePath(QStringLiteral("/tmp/a#b?.svg"));
        const QList<QAction *> actions = frame.tabMenuActions(0, &owner);
        QCOMPARE(actionTexts(actions), QStringList({"关闭文档", "关闭所有文档", "关闭右边文档", "-", "打开目录",
                                                    "用默认程序打开", "重新加载"}));
        // Index 3 is the separator, so the file entries start at 4. The path travels as plain text
        // in the action's data.
        QCOMPARE(actions[4]->data().toString(), QStringLiteral("/tmp/a#b?.svg"));
        // Index 1 is the start tab, which has no file and so gets just the three closing entries.
        QVERIFY(frame.tabMenuActions(1, &owner).size() == 3);
    }

    void tabMenuHandsFilesToTheDesktop()
    {
        // The desktop's file handler is replaced by one that records the
        // addresses; a '#' or '?' in the name stays part of the path.
        EditorFixture files;
        const QString path = files.svg("a#b?.svg", squareRect());
        UrlRecorder recorder;
        // The handler is set for the whole application and is removed before the checks. A failing
        // QCOMPARE returns at once and would otherwise leave the handler pointing at a recorder
        // that no longer exists.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        CMainFrame frame;
        frame.currentView()->setFilePath(path);
        QObject owner;
        const QList<QAction *> actions = frame.tabMenuActions(0, &owner);
        actions[4]->trigger();
        actions[5]->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.urls,
                 QList<QUrl>({QUrl::fromLocalFile(QFileInfo(path).absolutePath()), QUrl::fromLocalFile(path)}));
        // If the name were parsed as an address, everything from '#' on would become a fragment
        // and the local file would end in "a".
        QCOMPARE(recorder.urls.last().toLocalFile(), path);
    }

    void copyAndPasteCommands()
    {
        CMainFrame frame;
        selectedSquare(frame);
        frame.copy();
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("<rect")));
        frame.paste();
        // The original rectangle and its pasted copy make 1 + 1 children.
        QCOMPARE(frame.currentView()->document().GetRoot()->ChildCount(), 2);
        // The clipboard outlives this test, so it is emptied for those that follow.
        QApplication::clipboard()->clear();
    }

    void droppedSvgOpens()
    {
        EditorFixture files;
        const QString path = files.svg("x.SVG", squareRect());
        CMainFrame frame;
        QMimeData data;
        // Two files are dropped but only the drawing may arrive, hence one child under the root.
        // The suffix in capitals must not matter.
        data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(files.write("notes.txt", "text"))});
        // A drop reaches the window that accepted the drag.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &drop);
        QCOMPARE(frame.currentView()->document().GetRoot()->ChildCount(), 1);
    }

    void ncExportLeavesNeighbouringDrawingAlone()
    {
        EditorFixture files;
        const QByteArray userDrawing = "<svg>mine</svg>";
        const QString svgPath = files.write("out.svg", userDrawing);
        // The name has two dots on purpose. Cut at the first dot it gives "out", and with .svg
        // added that is the user's own drawing, which an intermediate file of that name would
        // overwrite.
        const QString ncPath = files.filePath("out.final.nc");
        CMainFrame frame;
        CSVGView *view = frame.currentView();
        QVERIFY(view->document().LoadFromBuff(
            L"<svg width=\"100\" height=\"100\"><line x1=\"0\" y1=\"0\" x2=\"50\" y2=\"0\" stroke=\"#000000\"/></svg>"));
        chooseInNextFileDialog(ncPath);
        answerNextModal<NCSetDialog>([](NCSetDialog *dialog) { dialog->accept(); });
        frame.fileSaveAsNC();
        QCOMPARE(contents(svgPath), userDrawing);
        // Exporting is not saving: the document stays without a path, so a later save is not aimed
        // at the G-code file.
        QVERIFY(view->filePath().isEmpty());
        const QByteArray gcode = contents(ncPath);
        QVERIFY(!gcode.isEmpty());
        QVERIFY2(!gcode.contains("inf") && !gcode.contains("nan"), gcode.constData());
        // Without a scale in the drawing 10 pixels make a millimetre: the 50-pixel line ends at 5 mm.
        QVERIFY2(gcode.contains("X5"), gcode.constData());
        QVERIFY(QDir(AppDirs::workingDir()).entryList({"ncexport-*"}).isEmpty());
    }

    // Markup the reader takes leniently but that a save would turn into text
    // no longer read, or a drawing edited past what opening accepts: no road
    // writes it, and the user is told why.
    void drawingThatWouldNotReadBackIsNeverWritten_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("grownPath");   // the path "p" given this data once opened
        QTest::addColumn<QString>("reason");
        // The markup rows give no reason, and an empty string is contained in any text, so for
        // them only the path in the message is really checked.
        QTest::newRow("tag name") << QStringLiteral("<svg><a<!--b:c/><rect width=\"5\" height=\"5\"/></svg>")
                                  << QString() << QString();
        QTest::newRow("attribute list")
            << QStringLiteral("<svg><rect width=\"5\" height=\"5\" <a<?p:q/></svg>") << QString() << QString();
        QTest::newRow("root tag") << QStringLiteral("<svg<!--p:x width=\"1\"><rect/></svg<!--p:x>") << QString()
                                  << QString();
        // One move and then most copies of "L1 1" make most + 1 commands, one more than the limit.
        // The message has to quote the limit itself.
        const int most = int(SVGLimits::MaxPathSegments);
        QTest::newRow("path grown past its limit")
            << QStringLiteral("<svg><path id=\"p\" d=\"M0 0\"/></svg>")
            << "M0 0" + QStringLiteral(" L1 1").repeated(most) << QString::number(most);
    }

    void drawingThatWouldNotReadBackIsNeverWritten()
    {
        QFETCH(QString, drawing);
        QFETCH(QString, grownPath);
        QFETCH(QString, reason);
        EditorFixture files;
        const QString svgPath = files.write("kept.svg", "old");
        const QString ncPath = files.filePath("out.nc");
        CMainFrame frame;
        CSVGView *view = frame.currentView();
        QVERIFY(view->document().LoadFromBuff(drawing.toStdWString()));
        // The long path is set after loading because the document has to pass opening first. Only
        // that row has an element "p".
        if (!grownPath.isEmpty())
            view->document().GetElementById(L"p")->SetAttribute(L"d", grownPath.toStdWString(), true);
        view->setFilePath(svgPath);
        view->document().SetModified(true);
        QString told;
        answerNextMessageBox(QMessageBox::Ok, &told);
        frame.fileSave();
        QVERIFY2(told.contains(svgPath) && told.contains(reason), qPrintable(told));
        QCOMPARE(contents(svgPath), QByteArray("old"));
        // Still modified after the failed save, so the user's changes are not taken for stored.
        QVERIFY(view->IsModified());
    }

    // The G-code roads take such a drawing as the document holds it: the
    // job is written or handed over, the drawing itself is never written.
    void gcodeRoadsConvertTheDrawingAsItStands()
    {
        EditorFixture files;
        const QString ncPath = files.filePath("out.nc");
        CMainFrame frame;
        CSVGView *view = frame.currentView();
        QVERIFY(view->document().LoadFromBuff(L"<svg><a<!--b:c/><rect width=\"5\" height=\"5\"/></svg>"));
        chooseInNextFileDialog(ncPath);
        answerNextModal<NCSetDialog>([](NCSetDialog *dialog) { dialog->accept(); });
        frame.fileSaveAsNC();
        // The rectangle is 5 pixels wide and the drawing has no scale, so 5 / 10 = 0.500 mm.
        QVERIFY(contents(ncPath).contains("G1X0.500Y0.000"));
        VERTEX extents{};
        const QStringList job = frame.fileSaveAsNCWithParameter(0, 0, 10, 100, 1000, extents, true, QString());
        // Here the job comes back as a list of lines, and contains matches a whole line, not a
        // part of one.
        QVERIFY(job.contains(QStringLiteral("G1X0.500Y0.500")));
        QVERIFY(QDir(AppDirs::workingDir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(view->filePath().isEmpty());
    }

    // A job that leaves its drawing (a path whose numbers run together, read
    // as a far-away control point) or the machine's travel is never written.
    void ncExportRefusesAJobOutOfRange_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QString>("reason");
        const QString inside = QStringLiteral("<svg width=\"1000\" height=\"1000\"><path d=\"%1\" stroke=\"#000000\" "
                                              "fill=\"none\"/></svg>");
        // The line is barely longer than 1 but lies at 50000 on a canvas of 1000: position counts,
        // not length.
        QTest::newRow("a short line far away") << inside.arg("M50000 50000 L50001 50001")
                                               << QStringLiteral("图形的范围");
        // "0+449219" reads as two numbers, 0 and 449219. The curve thus still has its six values,
        // but its second control point lies 449219 below the start.
        QTest::newRow("a curve tens of metres long")
            << inside.arg("M500 500 c 0 -0.550781 0+449219 10 0") << QStringLiteral("图形的范围");
        // 40000 fits the canvas of 50000, so the range of the drawing is kept. At 10 pixels to the
        // millimetre it is 4000 mm, and the machine's travel is what refuses it.
        QTest::newRow("a drawing larger than the travel")
            << QStringLiteral("<svg width=\"50000\" height=\"1000\"><path d=\"M0 500 L40000 500\" "
                              "stroke=\"#000000\"/></svg>")
            << QStringLiteral("机器的行程");
    }

    void ncExportRefusesAJobOutOfRange()
    {
        QFETCH(QString, drawing);
        QFETCH(QString, reason);
        EditorFixture files;
        const QString ncPath = files.filePath("out.nc");
        CMainFrame frame;
        QVERIFY(frame.currentView()->document().LoadFromBuff(drawing.toStdWString()));
        chooseInNextFileDialog(ncPath);
        answerNextModal<NCSetDialog>([](NCSetDialog *dialog) { dialog->accept(); });
        QString told;
        // The refusal comes only after the file name and the settings were accepted, and it has to
        // name both the target and the reason.
        answerNextMessageBox(QMessageBox::Ok, &told);
        frame.fileSaveAsNC();
        QVERIFY2(told.contains(ncPath) && told.contains(reason), qPrintable(told));
        QVERIFY(!QFileInfo::exists(ncPath));
        QVERIFY(QDir(AppDirs::workingDir()).entryList({"ncexport-*"}).isEmpty());
    }

    // The export puts nothing down in the working folder: a full one does
    // not stop it.
    void ncExportNeedsNoRoomInTheWorkingFolder()
    {
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("a small file system needs root to mount");
        EditorFixture files;
        // The working folder gives way to a link to the small disk, so whatever is written there
        // meets a full file system. The folder has to go first, since a link cannot take a name
        // already in use.
        QVERIFY(QDir(AppDirs::workingDir()).removeRecursively());
        QVERIFY(QFile::link(disk.path(), AppDirs::workingDir()));
        disk.fill();
        const QString ncPath = files.filePath("out.nc");
        CMainFrame frame;
        QVERIFY(frame.currentView()->document().LoadFromBuff(
            L"<svg width=\"100\" height=\"100\"><line x1=\"0\" y1=\"0\" x2=\"50\" y2=\"0\" stroke=\"#000000\"/></svg>"));
        chooseInNextFileDialog(ncPath);
        answerNextModal<NCSetDialog>([](NCSetDialog *dialog) { dialog->accept(); });
        QString told;
        // Catches a failure message, if one comes. On success no box opens and the answer stays
        // queued, so dropPendingAnswers takes it back before it can reach another dialog.
        answerNextMessageBox(QMessageBox::Ok, &told);
        frame.fileSaveAsNC();
        dropPendingAnswers();
        QVERIFY2(told.isEmpty(), qPrintable(told));
        QVERIFY(contents(ncPath).contains("X5"));
        QCOMPARE(disk.entries(), QStringList{"filler"});
        VERTEX extents{};
        // The second way to make a job, which returns its lines, must not need the room either.
        QVERIFY(!frame.fileSaveAsNCWithParameter(0, 0, 10, 100, 1000, extents, true, QString()).isEmpty());
    }

    void rejectedNcSettingsWriteNothing()
    {
        EditorFixture files;
        const QString ncPath = files.filePath("out.nc");
        CMainFrame frame;
        chooseInNextFileDialog(ncPath);
        // The file name is already chosen when the settings are rejected, so the target must not
        // be created before they are accepted.
        answerNextModal<NCSetDialog>([](NCSetDialog *dialog) { dialog->reject(); });
        frame.fileSaveAsNC();
        QVERIFY(!QFileInfo::exists(ncPath));
    }
};

// Returns 0 when all tests passed, as QTest::qExec does, so a caller can combine it with other
// sets.
int runFrameCommandTests(int argc, char **argv)
{
    FrameCommandTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_framecommands.moc"
