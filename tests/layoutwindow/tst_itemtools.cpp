// The tool column: the canvas tools and their captions, the items made from
// the user's pictures and SVG files, the text and code items drawn from
// numbered files of their own, clearing the canvas and undoing it.
#include "appdirs.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"
#include "layoutdialogs.h"
#include "linesegmentokwidget.h"
#include "mainwindowrig.h"
#include "testenv.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Answers the editor's modal questions at once and keeps what was asked.
class AnsweringDialogs : public LayoutDialogs
{
public:
    // Returns the preset path at once and keeps the arguments for the test to compare. No real
    // dialog opens, so the test cannot block here.
    QString openFileName(QWidget *, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        askedCaption = caption;
        askedFolder = folder;
        askedFilter = filter;
        return path;
    }
    bool confirm(const QString &, const QString &text, const QString &, const QString &) override
    {
        confirmTexts << text;
        return confirmed;
    }

    // Empty by default, which the editor receives as a cancelled file dialog.
    QString path;
    // Agrees by default; a test sets it to false to play a user who declines.
    bool confirmed = true;
    QString askedCaption;
    QString askedFolder;
    QString askedFilter;
    QStringList confirmTexts;
};

// The window takes ownership of the dialogs. The returned pointer is for presetting answers and
// reading questions, and is valid only as long as the window keeps that object.
AnsweringDialogs *answerDialogs(layerMainWindow &window)
{
    auto dialogs = std::make_unique<AnsweringDialogs>();
    AnsweringDialogs *kept = dialogs.get();
    window.setDialogs(std::move(dialogs));
    return kept;
}

// Collects the scene's items of one type from the bottom of the stack upwards, so items of equal
// height come in the order they were added. The cast also accepts derived types: asking for
// layerGraphicsItem counts pictures as well.
template<class Item>
QList<Item *> itemsOf(layerMainWindow &window)
{
    QList<Item *> found;
    for (QGraphicsItem *each : window.getScene()->items(Qt::AscendingOrder))
        if (auto *item = dynamic_cast<Item *>(each))
            found << item;
    return found;
}

// The reader's own reason for not reading the file, as the user should see it.
QString readerError(const QString &path)
{
    QImageReader reader(path);
    // The message depends on how the reader picks its format, so it goes by content here, not by
    // the file's suffix. read() must run before errorString() has anything to report.
    reader.setDecideFormatFromContent(true);
    reader.read();
    return reader.errorString();
}

// A failing QVERIFY leaves only this helper, not the test that called it. The file is flushed and
// closed when it goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A picture 40 x 20 px, saved as PNG whatever the name says.
void writePng(const QString &path)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The explicit format overrides the suffix, so a name ending in .jpg still gets PNG content.
    QVERIFY(image.save(path, "PNG"));
}

// A picture file in a folder of its own, for one test.
struct PictureFile
{
    explicit PictureFile(const QString &name = QStringLiteral("a.png"))
        : path(folder.filePath(name))
    {
        writePng(path);
    }

    // Must stay declared before path, whose initializer asks the folder for the file's full name.
    // The folder and the picture in it are removed together with this object.
    QTemporaryDir folder;
    const QString path;
};

// The drawing is twice as wide as high, a ratio that the placed item has to keep.
const QByteArray svgDrawing = "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='40'>"
                              "<rect x='10' y='10' width='60' height='20' fill='black'/></svg>";

// The names a file dialog opened with the filter shows in the folder; a
// file "a.png" tells that the folder has been read.
QStringList namesTheFileDialogShows(const QString &folder, const QString &filter)
{
    QFileDialog dialog(nullptr, QString(), folder, filter);
    // Only Qt's own dialog has the file system model looked up below; a native one would leave
    // nothing to inspect.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *model = dialog.findChild<QFileSystemModel *>();
    if (!model)
        return {};
    QStringList names;
    // The caller compares the names; the bound only keeps a folder that is
    // never read from hanging the test.
    static_cast<void>(QTest::qWaitFor([&] {
        // The model reads folders in the background, so each poll starts over and lists the rows
        // present by then.
        names.clear();
        const QModelIndex parent = model->index(folder);
        for (int row = 0; row < model->rowCount(parent); ++row)
            names << model->index(row, 0, parent).data().toString();
        return names.contains("a.png");
    }, 10000));
    return names;
}

} // namespace

class tst_ItemTools : public QObject
{
    Q_OBJECT

private slots:
    // First: the numbered files count from 1 in this process.
    void textAndCodeItemsHaveFilesOfTheirOwn();
    void toolsSetTheCanvasTool_data();
    void toolsSetTheCanvasTool();
    void penToolLeavesOnlyTheDrawingReachable();
    void pictureDialogShowsUpperCaseNames();
    void pictureDialogCancelledMakesNothing();
    void pictureIsReadByItsContent();
    void unreadablePictureIsToldAndMakesNothing_data();
    void unreadablePictureIsToldAndMakesNothing();
    void pictureFolderIsRemembered_data();
    void pictureFolderIsRemembered();
    void svgToolPlacesTheFile();
    void unreadableSvgIsToldAndMakesNothing();
    void clearingRemovesEverythingInOneStep();
    void clearingAnEmptyCanvasIsStillOneStep();
    void clearingCancelledChangesNothing();
    void ctrlZWithoutPenStrokesChangesNothing();
    void dragsAreLetThrough();
    void screenshot();
};

void tst_ItemTools::textAndCodeItemsHaveFilesOfTheirOwn()
{
    const TestDataDir data;
    layerMainWindow window;
    control<QComboBox>(&window, "typeface")->setCurrentText("DejaVu Sans");
    QToolButton *text = control<QToolButton>(&window, "toolButtonText");
    text->click();
    text->click();
    control<QToolButton>(&window, "toolButtonQRCode")->click();

    const QString folder = AppDirs::workingDir();
    const QList<layerGraphicsSVGItem *> items = itemsOf<layerGraphicsSVGItem>(window);
    QCOMPARE(items.size(), 3);
    // Texts and codes are numbered separately: the second text gets svg_2, while the first code
    // starts again at 1. Two texts sharing a file would overwrite each other's drawing.
    const QStringList expected{folder + "/svg_1.svg", folder + "/svg_2.svg", folder + "/svg_code_1.svg"};
    QStringList paths;
    for (layerGraphicsSVGItem *item : items)
        paths << item->getSvgPath();
    QCOMPARE(paths, expected);
    // The path alone is not enough; each item's drawing must really have been written.
    for (const QString &path : expected)
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    QCOMPARE(items.at(0)->getKind(), int(KindText));
    QCOMPARE(items.at(0)->getPictureMode(), int(BlackWhite));
    QCOMPARE(items.at(2)->getKind(), int(KindCode));
    QCOMPARE(items.at(2)->getCodeText(), QString("123456"));
    QCOMPARE(items.at(2)->getPictureMode(), int(BlackWhite));
    // Three additions, each its own undo step.
    control<QToolButton>(&window, "toolButton_undo")->click();
    QCOMPARE(itemsOf<layerGraphicsSVGItem>(window).size(), 2);
}

void tst_ItemTools::toolsSetTheCanvasTool_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("caption");
    // Tells whether the shape panel is open after the click. The three shapes belong to it, the
    // pen does not.
    QTest::addColumn<bool>("flyout");
    QTest::newRow("rectangle")
        << "toolButtonRectangle" << int(ToolRectangle)
        << "Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)" << true;
    QTest::newRow("triangle") << "toolButtonTriangle" << int(ToolTriangle)
                              << "三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)" << true;
    QTest::newRow("circle") << "toolButtonCircular" << int(ToolEllipse)
                            << "圆形 [鼠标左键按下并拖动一定距离](只支持正圆)" << true;
    QTest::newRow("pen") << "toolButtonLineSegment" << int(ToolPen) << "线段 [鼠标点击获取点,自动连线]" << false;
}

// Each tool names itself in the status line; back to the select tool the
// arrow, the cursor button and a closed shape fly-out return.
void tst_ItemTools::toolsSetTheCanvasTool()
{
    QFETCH(QString, button);
    QFETCH(int, tool);
    QFETCH(QString, caption);
    QFETCH(bool, flyout);
    layerMainWindow window;
    // The spy has to exist before the click, or the caption would be sent unrecorded. The test
    // reads the last message, so earlier ones do not disturb it.
    QSignalSpy status(&window, &layerMainWindow::updateStatusBar);
    auto *flyoutPanel = control<QWidget>(&window, "widget_vector");

    control<QToolButton>(&window, qPrintable(button))->click();
    QCOMPARE(window.getToolState(), tool);
    QCOMPARE(status.last().first().toString(), caption);
    // The window is never shown, so isVisible() would be false for each child. isHidden() reports
    // the panel's own state regardless of its parents.
    QCOMPARE(!flyoutPanel->isHidden(), flyout);

    // Leaving a tool must undo everything the button set: the tool state, the caption, the checked
    // button, the panel and the cursor.
    window.resetToSelectMode();
    QCOMPARE(window.getToolState(), int(ToolSelect));
    QCOMPARE(status.last().first().toString(), QString("选择"));
    QVERIFY(control<QToolButton>(&window, "toolButtonCursor")->isChecked());
    QVERIFY(flyoutPanel->isHidden());
    QCOMPARE(window.getView()->viewport()->cursor().shape(), Qt::ArrowCursor);
}

// While a pen drawing is open the tools that would leave it unfinished are
// off; the SVG and code tools stay on.
void tst_ItemTools::penToolLeavesOnlyTheDrawingReachable()
{
    layerMainWindow window;
    control<QToolButton>(&window, "toolButtonLineSegment")->click();
    QVERIFY(window.getScene()->isPenToolActive());
    QVERIFY(!window.findChild<LineSegmentOKWidget *>()->isHidden());
    // The pen button is among those switched off, so a drawing in progress cannot be started over
    // by a second click.
    for (const char *name : {"toolButtonCursor", "toolButtonShape", "toolButtonPic", "toolButtonText",
                             "toolButton_clear", "toolButton_position", "toolButtonLineSegment"})
        QVERIFY2(!control<QToolButton>(&window, name)->isEnabled(), name);
    for (const char *name : {"toolButtonVector", "toolButtonQRCode"})
        QVERIFY2(control<QToolButton>(&window, name)->isEnabled(), name);
}

// Names written in capitals, as cameras write them, are offered too.
void tst_ItemTools::pictureDialogShowsUpperCaseNames()
{
    FakeMainWindow main;
    main.folder = "/start/here";
    // Created on the heap because its parent, the main window, deletes it at the end of the test.
    auto *window = new layerMainWindow(&main, &main);
    AnsweringDialogs *dialogs = answerDialogs(*window);
    // No path is preset, so the editor sees a cancelled dialog. Only the caption, folder and
    // filter it asked with matter here.
    control<QToolButton>(window, "toolButtonPic")->click();
    QCOMPARE(dialogs->askedCaption, QString("Open image file"));
    QCOMPARE(dialogs->askedFolder, QString("/start/here"));

    QTemporaryDir folder;
    writePng(folder.filePath("a.png"));
    // The content does not matter to a name filter, so PNG data under a camera-like name will do.
    writePng(folder.filePath("IMG_0001.JPG"));
    writeFile(folder.filePath("notes.txt"), "x");
    // The filter is tried in a real Qt file dialog instead of being compared as text, since what
    // counts is which names it lets through. notes.txt makes sure that it does not let through
    // everything.
    const QStringList shown = namesTheFileDialogShows(folder.path(), dialogs->askedFilter);
    QVERIFY2(shown.contains("IMG_0001.JPG"), qPrintable(shown.join(',')));
    QVERIFY(!shown.contains("notes.txt"));
}

void tst_ItemTools::pictureDialogCancelledMakesNothing()
{
    layerMainWindow window;
    answerDialogs(window);
    control<QToolButton>(&window, "toolButtonPic")->click();
    QVERIFY(itemsOf<layerGraphicsItemPic>(window).isEmpty());
    // A cancelled dialog must leave the select tool active and no undo step behind.
    QCOMPARE(window.getToolState(), int(ToolSelect));
    QVERIFY(!control<QToolButton>(&window, "toolButton_undo")->isEnabled());
}

void tst_ItemTools::pictureIsReadByItsContent()
{
    // PNG data under a .jpg name: a reader that trusted the suffix would fail on it.
    const PictureFile picture("photo.jpg");
    layerMainWindow window;
    answerDialogs(window)->path = picture.path;
    control<QToolButton>(&window, "toolButtonPic")->click();

    const QList<layerGraphicsItemPic *> pictures = itemsOf<layerGraphicsItemPic>(window);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first()->objectName(), QString("photo.jpg"));
    QCOMPARE(pictures.first()->getKind(), int(KindPic));
    // A new picture is placed at the centre of the scene and named after its file, without the
    // folder.
    QCOMPARE(pictures.first()->pos(), window.getScene()->sceneRect().center());
    // The new picture is selected, with the select tool back.
    QVERIFY(pictures.first()->isSelected());
    QCOMPARE(window.getToolState(), int(ToolSelect));
    QVERIFY(control<QToolButton>(&window, "toolButton_undo")->isEnabled());
}

void tst_ItemTools::unreadablePictureIsToldAndMakesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not a picture") << "broken.png" << QByteArray("this is no picture");
    // The explicit length keeps the two trailing NUL bytes, which a QByteArray made from the bare
    // literal would cut off.
    QTest::newRow("cut short") << "short.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    // Empty content means that the file is not created at all.
    QTest::newRow("missing") << "missing.png" << QByteArray();
}

// The picture reader says what is wrong with a file, the guard of drawings
// that there is none.
void tst_ItemTools::unreadablePictureIsToldAndMakesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (!content.isEmpty())
        writeFile(path, content);
    // A missing file is reported in the editor's own words with the path filled in, an unreadable
    // one in the words of the image reader.
    const QString reason =
        content.isEmpty() ? QStringLiteral("Cannot read file %1:\nNo such file or directory.").arg(path) : readerError(path);
    // An empty reason would make the toast count below meaningless.
    QVERIFY(!reason.isEmpty());

    layerMainWindow window;
    // The same text may already be listed from an earlier step, so the test looks for exactly one
    // more, not for exactly one.
    const int toldBefore = toastTexts().count(reason);
    window.addPicItem(path);
    QCOMPARE(toastTexts().count(reason), toldBefore + 1);
    QVERIFY(itemsOf<layerGraphicsItemPic>(window).isEmpty());
    QVERIFY(!control<QToolButton>(&window, "toolButton_undo")->isEnabled());
    // After a failed load the picture tool stays set, whereas a successful one ends in the select
    // tool.
    QCOMPARE(window.getToolState(), int(ToolPicture));
}

void tst_ItemTools::pictureFolderIsRemembered_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("slashes") << "D:/pics/a.png" << "D:/pics";
    // The path is cut at the last separator and the doubled slash before the name goes too, while
    // the backslash further left stays as it was typed.
    QTest::newRow("mixed and doubled") << "D:\\pics//a.png" << "D:\\pics";
    // A bare name holds no folder, so the remembered one must not be replaced by an empty string.
    QTest::newRow("no folder keeps the last one") << "a.png" << "/before";
}

// Remembered even when the picture cannot be read (here: none exists).
void tst_ItemTools::pictureFolderIsRemembered()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    FakeMainWindow main;
    main.folder = "/before";
    auto *window = new layerMainWindow(&main, &main);
    // Nothing exists under these names, so the folder must be stored whether or not the load
    // succeeds.
    window->addPicItem(path);
    QCOMPARE(main.folder, folder);
}

void tst_ItemTools::svgToolPlacesTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("logo.svg");
    writeFile(path, svgDrawing);
    FakeMainWindow main;
    main.folder = "/before";
    auto *window = new layerMainWindow(&main, &main);
    AnsweringDialogs *dialogs = answerDialogs(*window);
    dialogs->path = path;
    control<QToolButton>(window, "toolButtonVector")->click();

    QCOMPARE(dialogs->askedCaption, QString("Open svg file"));
    QCOMPARE(dialogs->askedFilter, QString("files (*.svg *.SVG)"));
    const QList<layerGraphicsSVGItem *> items = itemsOf<layerGraphicsSVGItem>(*window);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->getKind(), int(KindSvgFile));
    // A drawing from a file starts as an outline, unlike the generated text and code items, which
    // start as black and white.
    QCOMPARE(items.first()->getPictureMode(), int(Outline));
    // The 80 x 40 drawing arrives as 50 x 25, so its ratio of 2 to 1 is kept.
    QCOMPARE(items.first()->getSize(), QSizeF(50, 25));
    // Only pictures move the remembered folder.
    QCOMPARE(main.folder, QString("/before"));
}

void tst_ItemTools::unreadableSvgIsToldAndMakesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.svg");
    // The markup breaks off inside a tag, so the reader finds the file but cannot parse it.
    writeFile(path, "<svg xmlns='http://www.w3.org/2000/svg'><rect");
    const QString reason = readerError(path);
    layerMainWindow window;
    const int toldBefore = toastTexts().count(reason);
    window.addSvgItem(path, KindSvgFile);
    QCOMPARE(toastTexts().count(reason), toldBefore + 1);
    QVERIFY(itemsOf<layerGraphicsSVGItem>(window).isEmpty());
}

void tst_ItemTools::clearingRemovesEverythingInOneStep()
{
    const PictureFile picture;
    layerMainWindow window;
    AnsweringDialogs *dialogs = answerDialogs(window);
    // The same file added twice gives two separate items, each with an undo step of its own.
    window.addPicItem(picture.path);
    window.addPicItem(picture.path);
    control<QToolButton>(&window, "toolButton_clear")->click();
    // Comparing the whole list also proves that the question was asked only once.
    QCOMPARE(dialogs->confirmTexts, QStringList{"确定清空所有图层?"});
    QVERIFY(itemsOf<layerGraphicsItem>(window).isEmpty());

    // A single undo brings both pictures back, which shows that clearing was recorded as one step
    // and not as one per item.
    control<QToolButton>(&window, "toolButton_undo")->click();
    QCOMPARE(itemsOf<layerGraphicsItem>(window).size(), 2);
    QVERIFY(control<QToolButton>(&window, "toolButton_redo")->isEnabled());
    control<QToolButton>(&window, "toolButton_redo")->click();
    QVERIFY(itemsOf<layerGraphicsItem>(window).isEmpty());
}

void tst_ItemTools::clearingAnEmptyCanvasIsStillOneStep()
{
    layerMainWindow window;
    answerDialogs(window);
    QVERIFY(!control<QToolButton>(&window, "toolButton_undo")->isEnabled());
    window.handle_clear();
    // Clearing records its step even with nothing to remove. One undo then empties the history
    // again, so there was exactly one.
    QVERIFY(control<QToolButton>(&window, "toolButton_undo")->isEnabled());
    control<QToolButton>(&window, "toolButton_undo")->click();
    QVERIFY(!control<QToolButton>(&window, "toolButton_undo")->isEnabled());
}

void tst_ItemTools::clearingCancelledChangesNothing()
{
    const PictureFile picture;
    layerMainWindow window;
    AnsweringDialogs *dialogs = answerDialogs(window);
    window.addPicItem(picture.path);
    // Declining must neither remove the picture nor add an undo step.
    dialogs->confirmed = false;
    window.handle_clear();
    QCOMPARE(itemsOf<layerGraphicsItem>(window).size(), 1);
    control<QToolButton>(&window, "toolButton_undo")->click();
    QVERIFY(itemsOf<layerGraphicsItem>(window).isEmpty());   // the one step was the addition
}

// Layout changes are undone with the undo button only.
void tst_ItemTools::ctrlZWithoutPenStrokesChangesNothing()
{
    const PictureFile picture;
    layerMainWindow window;
    window.addPicItem(picture.path);
    // Tries the undo and the redo shortcut in turn. The picture stays, undo is still offered and
    // redo is not, so the layout history has not moved.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(itemsOf<layerGraphicsItem>(window).size(), 1);
    QVERIFY(control<QToolButton>(&window, "toolButton_undo")->isEnabled());
    QVERIFY(!control<QToolButton>(&window, "toolButton_redo")->isEnabled());
}

void tst_ItemTools::dragsAreLetThrough()
{
    layerMainWindow window;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a.png")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted, so the flag is cleared first; acceptance afterwards can only come
    // from handling the event.
    enter.setAccepted(false);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
}

// A look at what the tools put on the canvas, for whoever changes them.
void tst_ItemTools::screenshot()
{
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    // Without a target folder the test is skipped, not failed, so ordinary runs write no image.
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR is not set");
    const TestDataDir data;
    const PictureFile picture;
    layerMainWindow window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    control<QComboBox>(&window, "typeface")->setCurrentText("DejaVu Sans");
    control<QToolButton>(&window, "toolButtonQRCode")->click();
    // Each new item is the selected one, so the first selected item is the one just added. The
    // items are moved apart to keep them from covering each other in the picture.
    window.getScene()->selectedItems().first()->moveBy(-60, 0);
    control<QToolButton>(&window, "toolButtonText")->click();
    window.getScene()->selectedItems().first()->moveBy(0, -60);
    window.addPicItem(picture.path);
    window.getScene()->selectedItems().first()->moveBy(60, 0);
    control<QToolButton>(&window, "toolButtonShape")->click();
    // Keeps the event loop running after the click on the shape button, so that the window can
    // repaint before it is grabbed.
    QTest::qWait(400);
    QVERIFY(window.grab().save(folder + QStringLiteral("/layout-tools.png")));
}

// Needs an existing application object, like the runners of the other test classes that open
// windows.
int runItemToolsTests(int argc, char **argv)
{
    tst_ItemTools test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_itemtools.moc"
