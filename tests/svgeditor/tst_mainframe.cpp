/*
 * Checks how the main window ties documents, tabs and the property pane together, and how drawings
 * are opened and saved. The pane works both ways: UpdatePropertyPane fills its rows from the
 * selection, or from the root when nothing is selected, and an edited row writes back to the
 * document. Opening puts the content into the current document instead of replacing it, so
 * references taken before openFile stay usable. Dialog answers are queued before the call that
 * raises the dialog. Small helpers turn pane and model rows into plain name and value pairs that
 * compare directly.
 */
#include "drawingfiles.h"
#include "editorfixture.h"
#include "mainframe.h"
#include "modalanswer.h"
#include "ordinaryuser.h"
#include "panepropertytableview.h"
#include "propertyitems.h"
#include "propertyrows.h"
#include "svgroot.h"
#include "svgshape.h"
#include "svgview.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QtTest>

#include <sys/stat.h>

namespace {

using Rows = QList<QPair<QString, QString>>;

// The pane's title and its name and value rows.
QString paneTitle(CPanePropertyTableView *pane)
{
    // The title sits in row 0. A table without rows gives an empty title instead of reaching for
    // an item that is not there.
    return pane->rowCount() > 0 ? pane->item(0, 0)->text() : QString();
}

// Starts at row 1, past the title. A row whose cell holds no CTextItem is still listed, with an
// empty value, so the order and number of rows stay visible to the comparison.
Rows paneRows(CPanePropertyTableView *pane)
{
    Rows rows;
    for (int row = 1; row < pane->rowCount(); ++row) {
        auto *editor = qobject_cast<CTextItem *>(pane->cellWidget(row, 1));
        rows.append({pane->item(row, 0)->text(), editor ? editor->value() : QString()});
    }
    return rows;
}

// Brings the model's rows into the shape paneRows gives, so expectations are written the same way
// with or without a pane.
Rows plainRows(const QVector<PropertyRows::Row> &rows)
{
    Rows list;
    for (const PropertyRows::Row &row : rows)
        list.append({row.name, row.value});
    return list;
}

// The rows that hold a value: the model also lists the style names every
// shape has.
Rows withValues(const Rows &rows)
{
    Rows valued;
    for (const auto &row : rows) {
        if (!row.second.isEmpty())
            valued.append(row);
    }
    return valued;
}

// A missing file and an empty one look the same here; tests that care ask QFile::exists.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CSVGElement *element(CSVGView *view, const wchar_t *id)
{
    return view->document().GetElementById(id);
}

// Every element of the drawing with that tag, in document order.
QList<CSVGElement *> elementsTagged(CSVGDocument &document, const std::wstring &tag)
{
    // The descendants come as one flat list, so a line inside a layer's group is found as well as
    // one directly under the root.
    std::vector<CSVGElement *> all;
    document.CollectDescendants(all);
    QList<CSVGElement *> found;
    for (CSVGElement *candidate : all) {
        if (candidate->GetTagName() == tag)
            found.append(candidate);
    }
    return found;
}

// The geometry is brought up to date first, because a box asked for right after loading may not be
// worked out yet. The cast checks nothing: pass only elements that are shapes.
CSVGRect documentBox(CSVGElement *shape)
{
    shape->GetDocument()->UpdateGeometry();
    return static_cast<CSVGElementShape *>(shape)->GetDocumentBBox();
}

// A drawing of two layers: "Top" holds a dashed line rising from y 10 to 12,
// "Bottom" a solid one from y 0 to 2, further right.
QByteArray twoLayerDxf()
{
    // Each pair is a DXF group code and its value. In the DASHED line type 73 announces two
    // lengths and the 49s give them: 0.5 drawn, then a gap of 0.25, marked by the minus sign. A
    // line names its layer with 8 and its line type with 6, starts at 10/20 and ends at 11/21.
    return dxfPairs({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {0, "LTYPE"}, {2, "CONTINUOUS"},
                     {70, "0"}, {73, "0"}, {0, "LTYPE"}, {2, "DASHED"}, {70, "0"}, {73, "2"}, {49, "0.5"},
                     {49, "-0.25"}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}, {0, "LAYER"}, {2, "Top"},
                     {70, "0"}, {0, "LAYER"}, {2, "Bottom"}, {70, "0"},
                     {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {8, "Top"}, {6, "DASHED"},
                     {10, "0"}, {20, "10"}, {11, "10"}, {21, "12"}, {0, "LINE"}, {8, "Bottom"}, {10, "20"},
                     {20, "0"}, {11, "30"}, {21, "2"}, {0, "ENDSEC"}, {0, "EOF"}});
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the one named before it.
class tst_MainFrame : public QObject
{
    Q_OBJECT

private slots:
    void newFrameHasDocumentBeforeStartTab();
    void newDocumentsCountUp();
    void newDocumentTitle_data();
    void newDocumentTitle();
    void tabTitleShowsUnsavedChanges_data();
    void tabTitleShowsUnsavedChanges();
    void drawingKindFollowsSuffix_data();
    void drawingKindFollowsSuffix();
    void paneShowsCanvasSize_data();
    void paneShowsCanvasSize();
    void paneShowsSelectedElement();
    void elementRowsPutCommonNamesFirst();
    void paneEditsReachTheDocument();
    void openedSvgBecomesOneGroup();
    void picturesBecomeImages_data();
    void picturesBecomeImages();
    void dxfLayersKeepTheirPlaces();
    void unreadableDrawingIsReported_data();
    void unreadableDrawingIsReported();
    void saveWritesDeclarationAndDocument();
    void saveIntoUnwritableFolderKeepsOldFile();
    void saveAsKeepsPathUnlessSaved_data();
    void saveAsKeepsPathUnlessSaved();
    void askSaveViewFollowsAnswer_data();
    void askSaveViewFollowsAnswer();
};

void tst_MainFrame::newFrameHasDocumentBeforeStartTab()
{
    CMainFrame frame;
    CTabWidgetEx *tabs = frame.tabWidget();
    // One document and the start tab behind it. The document has to be the current tab, as
    // selecting the start tab opens another one.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("新建文件"));
    QCOMPARE(tabs->tabToolTip(0), QStringLiteral("新建文件"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("╋"));
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(frame.currentView());
    QCOMPARE(tabs->widget(0), frame.currentView());
    QVERIFY(qobject_cast<CNewFileView *>(tabs->widget(1)));
    // The start tab has no close button, so it cannot be closed away like a document.
    QVERIFY(!tabs->tabBar()->tabButton(1, QTabBar::RightSide));
    // Asks isHidden rather than isVisible: the frame is never shown in this test, so no child
    // would count as visible whatever its own state.
    QVERIFY(tabs->tabBar()->isHidden());
    QCOMPARE(frame.statusLabel()->text(), QStringLiteral("(0,0)"));
    frame.showCursorPos(QPoint(12, -3));
    QCOMPARE(frame.statusLabel()->text(), QStringLiteral("(12,-3)"));
    // Nothing is selected yet, so the pane describes the canvas.
    QCOMPARE(paneTitle(frame.propertyPane()), QStringLiteral("画布大小"));
}

void tst_MainFrame::newDocumentsCountUp()
{
    CMainFrame frame;
    CTabWidgetEx *tabs = frame.tabWidget();
    frame.fileNew();
    frame.fileNew();
    QCOMPARE(tabs->count(), 4);
    // The first document bears the bare name, so the next two are numbered 1 and 2.
    QCOMPARE(tabs->tabText(1), QStringLiteral("新建文件1"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("新建文件2"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("╋"));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->widget(2), frame.currentView());
    // The path is set directly on the view, so the tab title has to be refreshed by a call of its
    // own.
    frame.currentView()->setFilePath(QStringLiteral("/drawings/part.svg"));
    frame.updateCurrentTabTitle();
    QCOMPARE(tabs->tabText(2), QStringLiteral("part.svg"));
    frame.fileNew();
    // The count follows the title just before it. "part.svg" is not a new-document title, so
    // counting starts over with the bare name, even though tab 0 already has it.
    QCOMPARE(tabs->tabText(3), QStringLiteral("新建文件"));
    // The start tab opens one more document in front of itself.
    tabs->setCurrentIndex(4);
    // The new document takes index 4 and pushes the start tab to 5, which makes six tabs in all.
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(4), QStringLiteral("新建文件1"));
    QCOMPARE(tabs->currentIndex(), 4);
}

// The next title depends on the previous one alone. The bare name is followed by 1 and a trailing
// 7 by 8, a tail that is no number counts as none and gives 1, and any other title leads back to
// the bare name.
void tst_MainFrame::newDocumentTitle_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no document") << "" << "新建文件";
    QTest::newRow("first new") << "新建文件" << "新建文件1";
    QTest::newRow("numbered") << "新建文件7" << "新建文件8";
    QTest::newRow("no number") << "新建文件x" << "新建文件1";
    QTest::newRow("a file") << "part.svg" << "新建文件";
}

void tst_MainFrame::newDocumentTitle()
{
    QFETCH(QString, previous);
    QFETCH(QString, expected);
    QCOMPARE(nextNewDocumentTitle(previous, QStringLiteral("新建文件")), expected);
}

void tst_MainFrame::tabTitleShowsUnsavedChanges_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("expected");
    QTest::newRow("saved") << "/d/a.svg" << false << "a.svg";
    QTest::newRow("modified") << "/d/a.svg" << true << "a.svg*";
    // The title shows the suffix in lower case whatever the file is called, and keeps the case of
    // the name before it: A.SVG becomes A.svg, then the star.
    QTest::newRow("upper case") << "/d/A.SVG" << true << "A.svg*";
}

void tst_MainFrame::tabTitleShowsUnsavedChanges()
{
    QFETCH(QString, path);
    QFETCH(bool, modified);
    QFETCH(QString, expected);
    CMainFrame frame;
    frame.currentView()->setFilePath(path);
    frame.currentView()->document().SetModified(modified);
    frame.updateTabTitle(frame.currentView());
    QCOMPARE(frame.tabWidget()->tabText(0), expected);
}

void tst_MainFrame::drawingKindFollowsSuffix_data()
{
    QTest::addColumn<QString>("path");
    // The kind travels as an int, since a test column of the enum's own type would need it known
    // to Qt's type system.
    QTest::addColumn<int>("kind");
    QTest::newRow("svg") << "/d/drawing.svg" << int(DrawingKind::Svg);
    QTest::newRow("svg in capitals") << "/d/drawing.SVG" << int(DrawingKind::Svg);
    QTest::newRow("svg mixed case") << "/d/drawing.Svg" << int(DrawingKind::Svg);
    // Only the last suffix counts, so ".svg" in the middle does not make a picture a drawing.
    QTest::newRow("picture after svg") << "/d/drawing.svg.png" << int(DrawingKind::Picture);
    QTest::newRow("jpg") << "/d/photo.JPG" << int(DrawingKind::Picture);
    QTest::newRow("bmp") << "/d/photo.bmp" << int(DrawingKind::Picture);
    QTest::newRow("illustrator") << "/d/logo.AI" << int(DrawingKind::Illustrator);
    QTest::newRow("dxf") << "/d/plan.dxf" << int(DrawingKind::Dxf);
    // The dot belongs to the folder. The file "readme" has no suffix, so its kind is unknown.
    QTest::newRow("folder named svg") << "/d/x.svg/readme" << int(DrawingKind::Unknown);
    QTest::newRow("text") << "/d/notes.txt" << int(DrawingKind::Unknown);
}

void tst_MainFrame::drawingKindFollowsSuffix()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QCOMPARE(int(drawingKindOf(path)), kind);
}

void tst_MainFrame::paneShowsCanvasSize_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<Rows>("expected");
    // An empty root means that nothing is loaded and the drawing the frame starts with is shown.
    QTest::newRow("new drawing") << "" << Rows{{"width", "600"}, {"height", "600"}, {"pixPmm", "10"}};
    QTest::newRow("sizes of the root") << "width=\"250\" height=\"120\" pixPmm=\"10\" viewBox=\"0 0 25 12\""
                                       << Rows{{"width", "250"}, {"height", "120"}, {"pixPmm", "10"}};
    // A size of 100% is shown as the viewBox's own size, here 600 by 400, the last two of its four
    // numbers.
    QTest::newRow("percent from the viewBox") << "width=\"100%\" height=\"100%\" pixPmm=\"7\" viewBox=\"0 0 600 400\""
                                              << Rows{{"width", "600"}, {"height", "400"}, {"pixPmm", "7"}};
    // With three numbers the viewBox gives no size, so the percentage stays as written. A missing
    // pixPmm still has its row, with no value.
    QTest::newRow("three-number viewBox") << "width=\"100%\" height=\"50\" viewBox=\"0 0 600\""
                                          << Rows{{"width", "100%"}, {"height", "50"}, {"pixPmm", ""}};
}

void tst_MainFrame::paneShowsCanvasSize()
{
    QFETCH(QString, root);
    QFETCH(Rows, expected);
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    if (!root.isEmpty())
        QVERIFY(view->document().LoadFromBuff(QStringLiteral("<svg %1/>").arg(root).toStdWString()));
    // The markup went straight into the document, so the pane is told to read it again.
    view->UpdatePropertyPane();
    QCOMPARE(paneTitle(frame.propertyPane()), QStringLiteral("画布大小"));
    QCOMPARE(paneRows(frame.propertyPane()), expected);
}

void tst_MainFrame::paneShowsSelectedElement()
{
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    CSVGDocument &document = view->document();
    QVERIFY(document.LoadFromBuff(
        L"<svg width=\"100\" height=\"100\"><rect qvx=\"1\" y=\"2\" x=\"1\" width=\"10\" id=\"r1\" height=\"5\" "
        L"fill=\"#FF0000\"/><text id=\"t1\" x=\"0\" y=\"20\">ab<tspan>cd</tspan></text></svg>"));
    document.SelectElement(element(view, L"r1"), Qt::green);
    view->UpdatePropertyPane();
    CPanePropertyTableView *pane = frame.propertyPane();
    QCOMPARE(paneTitle(pane), QStringLiteral("图形属性(rect)"));
    // The markup has its attributes in another order. The rows follow the pane's order instead:
    // id, position, size, then fill. The attribute qvx gets no row.
    QCOMPARE(withValues(paneRows(pane)), (Rows{{"id", "r1"}, {"x", "1"}, {"y", "2"}, {"width", "10"}, {"height", "5"},
                                  {"fill", "#FF0000"}}));
    // SelectElement adds to the selection, so without this both elements would be selected and the
    // pane would keep the rectangle's rows.
    document.ClearSelection();
    document.SelectElement(element(view, L"t1"), Qt::green);
    view->UpdatePropertyPane();
    QCOMPARE(paneTitle(pane), QStringLiteral("图形属性(text)"));
    // The text row comes last and joins the element's own "ab" with the "cd" of the nested tspan.
    QCOMPARE(paneRows(pane).last(), (QPair<QString, QString>("textcontent", "abcd")));
    // Two selected elements leave the rows as they were.
    const Rows textRows = paneRows(pane);
    // This time the selection is not cleared, so r1 joins t1.
    document.SelectElement(element(view, L"r1"), Qt::green);
    view->UpdatePropertyPane();
    QCOMPARE(paneRows(pane), textRows);
}

void tst_MainFrame::elementRowsPutCommonNamesFirst()
{
    CSVGDocument document;
    QVERIFY(document.LoadFromBuff(L"<svg><circle style=\"fill:red\" class=\"c\" stroke-width=\"2\" r=\"4\" "
                                  L"cy=\"3\" id=\"c1\" qvlock=\"1\" cx=\"2\"/></svg>"));
    // Asks the model directly, without a window. Here too the order in the markup does not matter:
    // id and geometry lead, then stroke-width, class and style. The attribute qvlock is left out,
    // as qvx is in the pane.
    QCOMPARE(withValues(plainRows(PropertyRows::elementRows(document.GetElementById(L"c1")))),
             (Rows{{"id", "c1"}, {"cx", "2"}, {"cy", "3"}, {"r", "4"}, {"stroke-width", "2"}, {"class", "c"},
                   {"style", "fill:red"}}));
}

void tst_MainFrame::paneEditsReachTheDocument()
{
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    CSVGDocument &document = view->document();
    CPanePropertyTableView *pane = frame.propertyPane();
    // With nothing selected the rows belong to the canvas, so the edit lands on the root element.
    QVERIFY(pane->UpdateItem("width", "250"));
    QCOMPARE(document.GetRoot()->GetAttribute(L"width"), std::wstring(L"250"));
    QVERIFY(document.LoadFromBuff(L"<svg width=\"100\" height=\"100\"><rect id=\"r1\" x=\"1\" y=\"2\" "
                                  L"width=\"10\" height=\"5\"/></svg>"));
    document.SelectElement(element(view, L"r1"), Qt::green);
    view->UpdatePropertyPane();
    // Setting the text from code does not emit editingFinished, which is the signal that carries
    // the value on. It is emitted by hand, as leaving the field would do.
    pane->editorOf("x")->editor()->setText("7");
    emit pane->editorOf("x")->editor()->editingFinished();
    QCOMPARE(element(view, L"r1")->GetAttribute(L"x"), std::wstring(L"7"));
    QVERIFY(document.IsModified());
    // Refilling the pane writes nothing back.
    document.SetModified(false);
    view->UpdatePropertyPane();
    // The flag was cleared just before, so a write caused by filling the editors would have set it
    // again.
    QVERIFY(!document.IsModified());
}

void tst_MainFrame::openedSvgBecomesOneGroup()
{
    EditorFixture files;
    const QString path = files.svg("two.Svg", "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
                                              "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\"/>");
    CMainFrame frame;
    CSVGDocument &document = frame.currentView()->document();
    frame.openFile(path);
    // The two rectangles arrive wrapped in one new group, which is left as the only selection, so
    // they can be moved as one piece.
    QCOMPARE(int(document.GetSelection().size()), 1);
    CSVGElement *group = document.GetSelection().front();
    QCOMPARE(group->GetTagName(), std::wstring(L"g"));
    QCOMPARE(group->ChildCount(), 2);
    QCOMPARE(paneTitle(frame.propertyPane()), QStringLiteral("图形属性(g)"));
    // The content is a valid drawing but the suffix is not. The suffix decides, so nothing is
    // added and the root keeps its one group.
    frame.openFile(files.svg("notes.txt", squareRect()));
    QCOMPARE(document.GetRoot()->ChildCount(), 1);
}

void tst_MainFrame::picturesBecomeImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<bool>("inserted");
    QTest::newRow("png in capitals") << "photo.PNG" << false << true;
    QTest::newRow("png after svg") << "drawing.svg.png" << false << true;
    QTest::newRow("missing") << "missing.png" << false << false;
    // Opening a pipe that nobody writes to would block for good, so it has to be refused before
    // any attempt to read it.
    QTest::newRow("fifo") << "pipe.png" << true << false;
}

void tst_MainFrame::picturesBecomeImages()
{
    QFETCH(QString, name);
    QFETCH(bool, fifo);
    QFETCH(bool, inserted);
    EditorFixture files;
    QString path = files.filePath(name);
    if (fifo)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (inserted)
        files.write(name, pictureBytes(4, 3));
    CMainFrame frame;
    CSVGDocument &document = frame.currentView()->document();
    QString said;
    // A box is expected only where the picture is refused. An answer queued for a row that
    // succeeds would stay behind for a later dialog.
    if (!inserted)
        answerNextMessageBox(QMessageBox::Ok, &said);
    frame.openFile(path);
    const QList<CSVGElement *> images = elementsTagged(document, L"image");
    QCOMPARE(images.size(), inserted ? 1 : 0);
    if (!inserted) {
        QVERIFY2(said.contains(path), qPrintable(said));
        // Nothing was inserted, so the list is empty and first() below must not be reached.
        return;
    }
    // The element takes the picture's own size in pixels, 4 by 3 as written above.
    QCOMPARE(images.first()->GetAttribute(L"width"), std::wstring(L"4"));
    QCOMPARE(images.first()->GetAttribute(L"height"), std::wstring(L"3"));
    // The picture is embedded in the drawing as data instead of being linked by its path, so the
    // drawing no longer depends on the file.
    QVERIFY(QString::fromStdWString(images.first()->GetAttribute(L"xlink:href")).startsWith("data:image/png;base64,"));
}

void tst_MainFrame::dxfLayersKeepTheirPlaces()
{
    EditorFixture files;
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    frame.openFile(files.write("plan.DXF", twoLayerDxf()));
    CSVGDocument &document = view->document();
    QCOMPARE(int(document.GetSelection().size()), 1);
    const QList<CSVGElement *> lines = elementsTagged(document, L"line");
    QCOMPARE(lines.size(), 2);
    // The order of the layers in the document is not relied on: the Top line is known by its start
    // at x 0, the Bottom one starts at 20.
    CSVGElement *top = lines.at(0)->GetAttribute(L"x1") == L"0" ? lines.at(0) : lines.at(1);
    CSVGElement *bottom = top == lines.at(0) ? lines.at(1) : lines.at(0);
    // y grows downwards in the document: what lies above has the smaller y.
    // The drawing turns over about its own middle, so it keeps its box.
    const float tolerance = 1.0f;
    // In the DXF y grows upwards and the drawing spans 0 to 12. Turned over within that box, y
    // becomes 12 - y: Top's 10 to 12 turns into 0 to 2, and Bottom's 0 to 2 into 10 to 12. Hence
    // the upper edges 0 and 10.
    QVERIFY2(qAbs(documentBox(top).y - 0) < tolerance && qAbs(documentBox(bottom).y - 10) < tolerance,
             qPrintable(QStringLiteral("%1 %2").arg(documentBox(top).y).arg(documentBox(bottom).y)));
    // Only y is turned over; left and right keep their order.
    QVERIFY(documentBox(top).x < documentBox(bottom).x);
    // Negative gaps come as the drawing has them, and the canvas still paints.
    QCOMPARE(top->GetAttribute(L"stroke-dasharray"), std::wstring(L"0.500000,-0.250000"));
    // grab paints the view although the window is not shown, so the drawing code really runs with
    // the negative dash length.
    view->resize(300, 200);
    QVERIFY(!view->grab().isNull());
}

void tst_MainFrame::unreadableDrawingIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing dxf") << "missing.dxf" << QByteArray();
    // The length is given because the bytes end in a zero, which a plain C string would drop: 18
    // letters and spaces, line end, 0x1a and the zero make 22.
    QTest::newRow("binary dxf") << "binary.dxf" << QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22);
    QTest::newRow("missing ai") << "missing.ai" << QByteArray();
}

void tst_MainFrame::unreadableDrawingIsReported()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    EditorFixture files;
    // Empty bytes stand for a file that is not created at all.
    const QString path = bytes.isEmpty() ? files.filePath(name) : files.write(name, bytes);
    CMainFrame frame;
    CSVGDocument &document = frame.currentView()->document();
    QString message;
    answerNextMessageBox(QMessageBox::Ok, &message);
    frame.openFile(path);
    QVERIFY(!message.isEmpty());
    // A failed opening leaves no trace: nothing is added and the document does not count as
    // changed.
    QCOMPARE(document.GetRoot()->ChildCount(), 0);
    QVERIFY(!document.IsModified());
}

void tst_MainFrame::saveWritesDeclarationAndDocument()
{
    EditorFixture files;
    const QString path = files.write("a.svg", "old");
    // The old file is left with read permissions only, and Save must still be able to replace its
    // content.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    view->setFilePath(path);
    view->document().SetModified(true);
    QString name;
    QVERIFY(view->Save(name));
    QVERIFY(!view->IsModified());
    const QString text = QString::fromUtf8(contents(path));
    const QString declaration = QString::fromWCharArray(CSVGDocument::XmlDeclaration);
    // Pins the length of the declaration, so a change to the constant is noticed here and not only
    // in saved files.
    QCOMPARE(declaration.size(), 54);
    QCOMPARE(text, declaration + "\n" + QString::fromStdWString(view->document().SaveToBuff()));
    // Hidden files are listed as well, so a temporary file left beside the drawing would show up.
    QCOMPARE(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.svg"});
}

void tst_MainFrame::saveIntoUnwritableFolderKeepsOldFile()
{
    EditorFixture files;
    const QString path = files.write("a.svg", "old");
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    view->setFilePath(path);
    view->document().SetModified(true);
    // Starts as true, so only a Save that really reports failure can satisfy the check below.
    bool saved = true;
    {
        // Permission bits do not stop root, so the block runs as an ordinary user. The braces end
        // that role before the results are checked.
        const OrdinaryUser user(files.path());
        const auto writable = QFile::permissions(files.path());
        // Read and execute without write: the folder can be entered, but no file can be created or
        // replaced in it.
        QVERIFY(QFile::setPermissions(files.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QString name;
        saved = view->Save(name);
        // The folder gets its permissions back whatever Save returned, so that it can be cleaned
        // up afterwards.
        QFile::setPermissions(files.path(), writable);
    }
    QVERIFY(!saved);
    QVERIFY(view->IsModified());
    QCOMPARE(contents(path), QByteArray("old"));
}

void tst_MainFrame::saveAsKeepsPathUnlessSaved_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("cancelled") << false;
    QTest::newRow("chosen") << true;
}

void tst_MainFrame::saveAsKeepsPathUnlessSaved()
{
    QFETCH(bool, choose);
    EditorFixture files;
    const QString old = files.filePath("old.svg");
    const QString chosen = files.filePath("new.svg");
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    view->setFilePath(old);
    view->document().SetModified(true);
    if (choose)
        chooseInNextFileDialog(chosen);
    else
        answerNextModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QString name;
    QCOMPARE(view->SaveAs(name), choose);
    // The view takes the new path only when the file was written. After a cancel it keeps the old
    // path, the changes still count as unsaved and no name is handed back.
    QCOMPARE(view->filePath(), choose ? chosen : old);
    // The name handed back is the file name alone, without its folder.
    QCOMPARE(name, choose ? QStringLiteral("new.svg") : QString());
    QCOMPARE(QFile::exists(chosen), choose);
    QCOMPARE(view->IsModified(), !choose);
}

void tst_MainFrame::askSaveViewFollowsAnswer_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("mayClose");
    QTest::addColumn<bool>("written");
    // The answer 0 means that no question is expected. None is queued, and the view may close at
    // once.
    QTest::newRow("unmodified") << false << 0 << true << false;
    QTest::newRow("save") << true << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << true << int(QMessageBox::Discard) << true << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
}

void tst_MainFrame::askSaveViewFollowsAnswer()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, mayClose);
    QFETCH(bool, written);
    EditorFixture files;
    CMainFrame frame;
    CSVGView *view = frame.currentView();
    view->setFilePath(files.filePath("a.svg"));
    view->document().SetModified(modified);
    QString question;
    if (answer)
        answerNextMessageBox(QMessageBox::StandardButton(answer), &question);
    QCOMPARE(frame.askSaveView(view), mayClose);
    // The question opens with the full path, so the user can tell which document is meant.
    if (answer)
        QCOMPARE(question, files.filePath("a.svg") + QStringLiteral("文件已经修改,是否保存?"));
    // The file does not exist beforehand, so finding it proves that a save took place. Discard
    // lets the view close without one.
    QCOMPARE(QFile::exists(files.filePath("a.svg")), written);
    // No view means nothing to save, so closing may go on.
    QVERIFY(frame.askSaveView(nullptr));
}

// Hands the arguments to Qt Test and returns its result, which is 0 when all tests passed.
int runMainFrameTests(int argc, char **argv)
{
    tst_MainFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainframe.moc"
