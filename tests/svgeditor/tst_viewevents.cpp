/*
 * Feeds mouse, wheel, key, input method, drop and clipboard input to a CSVGView and checks the
 * effect on its CSVGDocument: elements, selection, tool, caret and history. Tests that depend on
 * positions build a ShownView, whose frame is sized and exposed, and translate points with
 * ViewToDoc; some others need only a CMainFrame. In a fresh shown view, widget point (100, 100) is
 * document (0, 0) at a scale of one, and many expected numbers rest on that offset. Sent events
 * are handled before the call returns, so the document can be checked at once, but the caret's
 * blinking and the menu need the event loop.
 */
#include "actionhistory.h"
#include "editorfixture.h"
#include "mainframe.h"
#include "panepropertytableview.h"
#include "modalanswer.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgview.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QtTest>

namespace {

// Gives null both when no element has the tag and when several do, so a non-null result proves
// that there is exactly one.
CSVGElement *onlyElement(CSVGDocument &document, int tag)
{
    std::vector<CSVGElement *> all;
    document.CollectDescendants(all);
    CSVGElement *found = nullptr;
    for (CSVGElement *element : all) {
        if (element->GetTagId() == tag) {
            if (found)
                return nullptr;
            found = element;
        }
    }
    return found;
}

CSVGElement *onlyImage(CSVGDocument &document)
{
    return onlyElement(document, SVGTag::Image);
}

// Mouse events as the window system delivers them, with the global position
// the view maps back and the buttons held during a drag.
void sendMouse(QWidget *view, QEvent::Type type, const QPoint &point, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, point, view->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

void drag(QWidget *view, Qt::MouseButton button, const QPoint &from, const QPoint &to)
{
    // A move carries NoButton as its cause and the pressed button as held; the release names its
    // button but no longer lists it as held. The stop halfway makes the view handle a drag in more
    // than one step, so an offset added twice would show in the result.
    sendMouse(view, QEvent::MouseButtonPress, from, button, button);
    sendMouse(view, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, button);
    sendMouse(view, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

QString attribute(CSVGElement *element, const wchar_t *name)
{
    return QString::fromStdWString(element->GetAttribute(name));
}

// Separators become "-", so a test can compare the grouping of a menu as well as its entries.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// A frame whose document view has a size, as when it is shown.
struct ShownView
{
    // The frame has to be declared before the view pointer, because members are initialised in
    // declaration order and the pointer is fetched from the frame.
    CMainFrame frame;
    CSVGView *view;

    ShownView()
        : view(frame.currentView())
    {
        frame.resize(800, 600);
        frame.show();
        // show() may return before the window is on screen, so wait until it is exposed before
        // sending points to it.
        QTest::qWaitForWindowExposed(&frame);
    }
};

// A text placed with the text tool, its caret at 0.
CSVGElement *placedCaret(ShownView &shown)
{
    // The click lands on document (50, 50). The result is null if the document already held
    // another text, so call this once, on a fresh view.
    shown.view->SetTool(ToolText);
    QTest::mouseClick(shown.view, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    return onlyElement(shown.view->document(), SVGTag::Text);
}

} // namespace

// Each test makes its own frame and document. The column types named in a _data slot must match
// those in the QFETCH lines of its test, or the fetch fails at run time.
class ViewEventTests : public QObject
{
    Q_OBJECT

private slots:
    void pictureElementText()
    {
        // The markup is compared as exact text, so attribute order and spacing count, and a
        // negative position must come through with its sign.
        QCOMPARE(QString::fromStdWString(CSVGView::PictureElementText(-3, 4, 10, 20, L"h")),
                 QStringLiteral("<image x=\"-3\" y=\"4\" width=\"10\" height=\"20\" xlink:href=\"h\"/>"));
    }

    void wheelZoomsAboutCursor()
    {
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        const QPoint cursor(200, 150);
        const QPoint other(400, 150);
        // The document distance between two fixed widget points measures the zoom: at scale one,
        // the 200 pixels between them are 200 units.
        const QPoint before = document.ViewToDoc(other) - document.ViewToDoc(cursor);
        const QPoint anchor = document.ViewToDoc(cursor);
        // A wheel event with no vertical turn, as a sideways scroll may send, must leave the scale
        // alone.
        QWheelEvent still(cursor, shown.view->mapToGlobal(cursor), QPoint(), QPoint(0, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown.view, &still);
        QCOMPARE(document.ViewToDoc(other) - document.ViewToDoc(cursor), before);
        // An angle of 120 is one notch of a common mouse wheel.
        QWheelEvent forward(cursor, shown.view->mapToGlobal(cursor), QPoint(), QPoint(0, 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(shown.view, &forward);
        const QPoint after = document.ViewToDoc(other) - document.ViewToDoc(cursor);
        // One notch enlarges by 1.2, so 200 units shrink to about 167. ViewToDoc returns whole
        // points, hence the tolerance of two here and of one for the point under the cursor.
        QVERIFY2(qAbs(after.x() * 1.2 - before.x()) <= 2, qPrintable(QString::number(after.x())));
        QVERIFY((document.ViewToDoc(cursor) - anchor).manhattanLength() <= 1);
    }

    void rightClickEndsDrawingBeforeMenu()
    {
        ShownView shown;
        shown.view->OnDrawLine();
        // With a drawing tool on, this call only puts the tool away. If it opened a menu here, the
        // test would hang, since nothing is set up yet to close it.
        shown.view->ShowContextMenu();
        QCOMPARE(shown.view->document().GetTool(), 0);
        bool menuShown = false;
        // The second call opens the menu and stays in its loop until it closes, so the closing has
        // to be scheduled beforehand.
        QTimer::singleShot(50, [&menuShown] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                menuShown = qobject_cast<QMenu *>(popup) != nullptr;
                popup->close();
            }
        });
        shown.view->ShowContextMenu();
        QVERIFY(menuShown);
    }

    // A path ended by a right click keeps no segment that never left the
    // last point, whether that point was clicked or dragged into a curve.
    void rightClickEndsPathWithoutEmptySegment_data()
    {
        QTest::addColumn<bool>("dragLast");
        QTest::newRow("clicked") << false;
        QTest::newRow("dragged") << true;
    }

    void rightClickEndsPathWithoutEmptySegment()
    {
        QFETCH(bool, dragLast);
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        shown.view->SetTool(ToolPath);
        QTest::mouseClick(shown.view, Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
        // Moving with no button held lets the segment being drawn follow the pointer, as it does
        // between two clicks of a user.
        sendMouse(shown.view, QEvent::MouseMove, QPoint(160, 120), Qt::NoButton, Qt::NoButton);
        QTest::mouseClick(shown.view, Qt::LeftButton, Qt::NoModifier, QPoint(160, 120));
        sendMouse(shown.view, QEvent::MouseMove, QPoint(160, 160), Qt::NoButton, Qt::NoButton);
        if (dragLast)
            drag(shown.view, Qt::LeftButton, QPoint(160, 160), QPoint(180, 170));
        else
            QTest::mouseClick(shown.view, Qt::LeftButton, Qt::NoModifier, QPoint(160, 160));
        // The right click falls where the pointer already is, so no further move can hide an empty
        // segment left at the end.
        QTest::mouseClick(shown.view, Qt::RightButton, Qt::NoModifier, dragLast ? QPoint(180, 170) : QPoint(160, 160));
        QCOMPARE(document.GetTool(), int(ToolArrow));
        auto *path = static_cast<CSVGElementPath *>(onlyElement(document, SVGTag::Path));
        QVERIFY(path);
        // Three placed points make three segments, the first being the start point. A fourth would
        // be the one that was still following the pointer.
        QCOMPARE(path->GetSegmentCount(), 3);
        const CSVGPathSeg *last = path->GetSegmentFromEnd(0);
        const CSVGPathSeg *before = path->GetSegmentFromEnd(1);
        QVERIFY2(last->x != before->x || last->y != before->y, qPrintable(attribute(path, L"d")));
        // Widget (160, 160) is document (60, 60). The dragged case ends there too, because the
        // drag to (180, 170) bends the curve without moving its end point.
        QCOMPARE(last->x, 60.f);
        QCOMPARE(last->y, 60.f);
    }

    // Mirrored or turned, the selection is gathered into one new group on top.
    void mirrorAndTurnRegroup_data()
    {
        QTest::addColumn<int>("command");
        // The numbers index the commands list in mirrorAndTurnRegroup, so both must keep the same
        // order.
        QTest::newRow("mirror right") << 0;
        QTest::newRow("mirror bottom") << 1;
        QTest::newRow("turn right") << 2;
        QTest::newRow("turn left") << 3;
    }

    void mirrorAndTurnRegroup()
    {
        QFETCH(int, command);
        CMainFrame frame;
        CSVGView *view = frame.currentView();
        CSVGDocument &document = view->document();
        QVERIFY(document.LoadFromBuff(L"<svg width=\"100\" height=\"100\"><rect id=\"a\" width=\"5\" height=\"5\"/>"
                                      L"<g id=\"g\"><rect id=\"b\" x=\"20\" width=\"5\" height=\"5\"/>"
                                      L"<circle id=\"c\" r=\"3\"/></g><rect id=\"d\" width=\"1\" height=\"1\"/></svg>"));
        document.SelectElement(document.GetElementById(L"a"), Qt::green);
        document.SelectElement(document.GetElementById(L"g"), Qt::green);
        const std::vector<void (CSVGView::*)()> commands = {&CSVGView::MirrorRight, &CSVGView::MirrorBottom,
                                                            &CSVGView::TurnRight, &CSVGView::TurnLeft};
        (view->*commands[size_t(command)])();
        CSVGElement *root = document.GetRoot();
        // The plain rectangle outside the selected group stays where it was.
        QCOMPARE(root->ChildCount(), 3);
        // The new group is the last child of the root, which puts it on top, because later
        // siblings are painted over earlier ones.
        CSVGElement *group = root->ChildAt(2);
        QCOMPARE(group->GetTagId(), int(SVGTag::G));
        // The selection passes to the new group, so a second command would act on the result of
        // the first.
        QCOMPARE(document.GetSelection(), std::vector<CSVGElement *>{group});
        // The children of the selected group g are taken over directly and in their old order,
        // without g between them; a is not among them although it was selected.
        QCOMPARE(group->ChildCount(), 2);
        QCOMPARE(group->ChildAt(0), document.GetElementById(L"b"));
        QCOMPARE(group->ChildAt(1), document.GetElementById(L"c"));
    }

    void replaceEntryOnlyForOneImage()
    {
        CMainFrame frame;
        CSVGDocument &document = frame.currentView()->document();
        QVERIFY(document.LoadFromBuff(L"<svg width=\"100\" height=\"100\"><rect id=\"r\" width=\"5\" height=\"5\"/>"
                                      L"<image id=\"i\" width=\"5\" height=\"5\"/></svg>"));
        // The owner passed to ContextMenuActions stays alive while the returned action pointers
        // are read.
        QObject owner;
        document.SelectElement(document.GetElementById(L"r"), Qt::green);
        QVERIFY(!texts(frame.currentView()->ContextMenuActions(&owner)).contains("替换图片"));
        // Cleared first so that the image is the whole selection, which the extra entry depends
        // on.
        document.ClearSelection();
        document.SelectElement(document.GetElementById(L"i"), Qt::green);
        QCOMPARE(texts(frame.currentView()->ContextMenuActions(&owner)),
                 QStringList({"复制", "粘贴", "删除", "-", "组合", "解除组合", "-", "替换图片"}));
    }

    void dragDrawsShape_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        // The drag runs from (20, 10) to (80, 50). A rectangle stores that as a corner and a size,
        // 60 by 40, while a line keeps the end point itself.
        QTest::newRow("rect") << int(ToolRect) << int(SVGTag::Rect) << QStringList({"x", "y", "width", "height"})
                              << QStringList({"20", "10", "60", "40"});
        QTest::newRow("line") << int(ToolLine) << int(SVGTag::Line) << QStringList({"x1", "y1", "x2", "y2"})
                              << QStringList({"20", "10", "80", "50"});
    }

    void dragDrawsShape()
    {
        QFETCH(int, tool);
        QFETCH(int, tag);
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        shown.view->SetTool(tool);
        const QPoint origin = QPoint(100, 100);
        // Checks the offset the expected values rest on: with it, origin plus a point is that same
        // point in the document.
        QCOMPARE(document.ViewToDoc(origin), QPoint(0, 0));
        drag(shown.view, Qt::LeftButton, origin + QPoint(20, 10), origin + QPoint(80, 50));
        CSVGElement *shape = onlyElement(document, tag);
        QVERIFY(shape);
        // Values are compared as numbers, so it does not matter whether 20 is written with
        // decimals.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(attribute(shape, names[i].toStdWString().c_str()).toDouble(), values[i].toDouble());
        QVERIFY(!document.IsMouseDown());
        // The drawing tool stays on after a shape, so the next drag can draw another; the text
        // tool, in contrast, gives way to the arrow after one click.
        QCOMPARE(document.GetTool(), tool);
        QCOMPARE(shown.view->cursor().shape(), Qt::BitmapCursor);
    }

    void arrowDragMovesShape()
    {
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        QVERIFY(document.LoadFromBuff(L"<svg width=\"400\" height=\"300\">"
                                      L"<rect id=\"r\" x=\"10\" y=\"10\" width=\"40\" height=\"40\" fill=\"red\"/></svg>"));
        // The user clicks what the canvas has drawn.
        shown.view->repaint();
        shown.view->SetTool(ToolArrow);
        // Document (30, 30) is the middle of the rectangle, which covers 10 to 50 both ways.
        // Nothing is selected yet, so the same press has to select the shape and start moving it.
        const QPoint inside(130, 130);
        QCOMPARE(document.ViewToDoc(inside), QPoint(30, 30));
        drag(shown.view, Qt::LeftButton, inside, inside + QPoint(25, 15));
        QCOMPARE(document.GetSelection().size(), size_t(1));
        const CSVGRect box = document.GetSelectionBBox();
        // The corner at (10, 10) moves by the dragged (25, 15) to (35, 25). The box holds
        // fractions, hence the rounding.
        QCOMPARE(qRound(box.x), 35);
        QCOMPARE(qRound(box.y), 25);
        QVERIFY(document.IsModified());
        QCOMPARE(shown.view->cursor().shape(), Qt::ArrowCursor);
    }

    void middleDragPansView()
    {
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        // A drawing tool is on to show that the middle button pans even then and draws no
        // rectangle.
        shown.view->OnDrawRect();
        const QPoint from(200, 200);
        const QPoint to(260, 230);
        const QPoint grabbed = document.ViewToDoc(from);
        drag(shown.view, Qt::MiddleButton, from, to);
        // The document point grabbed at the press stays under the pointer, so after a drag of (60,
        // 30) it is found at the release point.
        QCOMPARE(document.ViewToDoc(to), grabbed);
        QVERIFY(!document.IsPanning());
        QVERIFY(!onlyElement(document, SVGTag::Rect));
        // A move without a button after the release must not pan on; a view still panning would
        // follow the pointer back.
        sendMouse(shown.view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        QCOMPARE(document.ViewToDoc(to), grabbed);
    }

    void textClickPlacesBlinkingCaret()
    {
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        shown.view->SetTool(ToolText);
        const QPoint click(150, 150);
        sendMouse(shown.view, QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton);
        sendMouse(shown.view, QEvent::MouseButtonRelease, click, Qt::LeftButton, Qt::NoButton);
        QVERIFY(onlyElement(document, SVGTag::Text));
        // The text tool serves for one click only, but the caret it placed stays active under the
        // arrow tool.
        QCOMPARE(document.GetTool(), int(ToolArrow));
        QVERIFY(document.IsCaretActive());
        QVERIFY(document.IsCaretVisible());
        // The caret stays on while the user has just acted, then blinks.
        QTRY_VERIFY_WITH_TIMEOUT(!document.IsCaretVisible(), 20000);
        // Waiting for the caret to return tells blinking from merely going out. The macro runs the
        // event loop meanwhile, which lets timers fire, and gives up after 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(document.IsCaretVisible(), 20000);
    }

    void pastedPictureLandsAtLastClick()
    {
        ShownView shown;
        // Not deleted here, because the clipboard takes ownership of the data in setMimeData.
        auto *data = new QMimeData;
        data->setImageData(QImage::fromData(pictureBytes(8, 6)));
        QApplication::clipboard()->setMimeData(data);
        const QPoint click(120, 90);
        // The click has to come before OnPaste, which takes the position from it. The point is
        // document (20, -10), so the corner may also lie above the drawing.
        QTest::mouseClick(shown.view, Qt::LeftButton, Qt::NoModifier, click);
        shown.view->OnPaste();
        CSVGElement *image = onlyImage(shown.view->document());
        QVERIFY(image);
        const QPoint corner = shown.view->document().ViewToDoc(click);
        QCOMPARE(attribute(image, L"x").toInt(), corner.x());
        QCOMPARE(attribute(image, L"y").toInt(), corner.y());
        QCOMPARE(attribute(image, L"width"), QStringLiteral("8"));
        // The picture is embedded in the element as PNG data, so the drawing does not depend on
        // the clipboard or a file.
        QVERIFY(attribute(image, L"xlink:href").startsWith(QStringLiteral("data:image/png;base64,")));
        // The clipboard is shared by all tests, so the picture is removed before a later paste can
        // find it.
        QApplication::clipboard()->clear();
    }

    void droppedBase64PictureIsCentred()
    {
        ShownView shown;
        // Must outlive both events below, which keep only a pointer to it.
        QMimeData data;
        // This format carries the picture as base64 text instead of raw image bytes.
        data.setData(QStringLiteral("textpng"), pictureBytes(10, 4).toBase64());
        const QPoint centre = shown.view->rect().center();
        // A drop follows a drag that has entered the widget, so the enter event is sent first, as
        // in a real drag.
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.view, &enter);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.view, &drop);
        CSVGElement *image = onlyImage(shown.view->document());
        QVERIFY(image);
        const QPoint docCentre = shown.view->document().ViewToDoc(centre);
        // Half of the 10 by 4 picture is taken off the drop point, 5 across and 2 down, so its
        // centre and not its corner lies under the pointer.
        QCOMPARE(attribute(image, L"x").toInt(), docCentre.x() - 5);
        QCOMPARE(attribute(image, L"y").toInt(), docCentre.y() - 2);
        // The prefix has blanks after the semicolon and the comma here, unlike the one of a pasted
        // picture; code that reads these links has to accept both.
        QVERIFY(attribute(image, L"xlink:href").startsWith(QStringLiteral("data:image/png; base64, ")));
    }

    void keysEditTheTextAtTheCaret()
    {
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        CSVGElement *text = placedCaret(shown);
        QVERIFY(text);
        // The text goes from "ab" with the caret moved back to 1, to "b" after Backspace with the
        // caret at 0, to " b" after Tab with the caret at 1. Return then leaves both the text and
        // the caret as they are.
        QTest::keyClicks(shown.view, QStringLiteral("ab"));
        QCOMPARE(QString::fromStdWString(text->GetText()), QStringLiteral("ab"));
        QTest::keyClick(shown.view, Qt::Key_Left);
        QCOMPARE(document.GetCaretIndex(), 1);
        QTest::keyClick(shown.view, Qt::Key_Backspace);
        // The property pane is there to take the focus, but Tab types a
        // blank and leaves the focus in the canvas.
        if (!shown.frame.propertyPane()->isVisible())
            shown.frame.perpertyview();
        QVERIFY(shown.frame.propertyPane()->isVisible());
        shown.view->setFocus();
        QTest::keyClick(shown.view, Qt::Key_Tab);
        QCOMPARE(shown.frame.focusWidget(), shown.view);
        QTest::keyClick(shown.view, Qt::Key_Return);
        QCOMPARE(QString::fromStdWString(text->GetText()), QStringLiteral(" b"));
        QCOMPARE(document.GetHistory().count(), 6);
        QCOMPARE(document.GetCaretIndex(), 1);
    }

    void chordsTypeNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // With Ctrl held, a key press can still carry text, the control character of its letter.
        // Inserting whatever text arrives would put these invisible characters into the drawing.
        QTest::newRow("undo") << int(Qt::Key_Z) << QStringLiteral("\x1a");
        QTest::newRow("redo") << int(Qt::Key_Y) << QStringLiteral("\x19");
        QTest::newRow("save") << int(Qt::Key_S) << QStringLiteral("\x13");
    }

    void chordsTypeNothing()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        ShownView shown;
        CSVGElement *element = placedCaret(shown);
        // Taken after the caret is placed, so the comparison below covers only what the chord
        // itself adds.
        const int records = shown.view->document().GetHistory().count();
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
        // Sent straight to the view, the press skips the lookup of window shortcuts, so it is the
        // view's own key handling that is tested.
        QApplication::sendEvent(shown.view, &press);
        QCOMPARE(QString::fromStdWString(element->GetText()), QString());
        QCOMPARE(shown.view->document().GetHistory().count(), records);
    }

    void inputMethodCommitsOnlyFinishedText()
    {
        ShownView shown;
        CSVGElement *text = placedCaret(shown);
        // This event holds only text still being composed and nothing to commit, so the element
        // must stay empty.
        QInputMethodEvent composing(QStringLiteral("ni"), {});
        QApplication::sendEvent(shown.view, &composing);
        QCOMPARE(QString::fromStdWString(text->GetText()), QString());
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("你好"));
        QApplication::sendEvent(shown.view, &committed);
        QCOMPARE(QString::fromStdWString(text->GetText()), QStringLiteral("你好"));
        // The caret moves past the whole committed string, two characters here, so the next commit
        // is appended and not put in between.
        QCOMPARE(shown.view->document().GetCaretIndex(), 2);
        // A commit that comes with the next composition is typed all the same.
        QInputMethodEvent both(QStringLiteral("ma"), {});
        both.setCommitString(QStringLiteral("们"));
        QApplication::sendEvent(shown.view, &both);
        QCOMPARE(QString::fromStdWString(text->GetText()), QStringLiteral("你好们"));
        QCOMPARE(shown.view->document().GetHistory().count(), 3);
    }

    void arrowKeysNudgeTheSelection()
    {
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        QVERIFY(document.LoadFromBuff(L"<svg width=\"100\" height=\"100\"><rect id=\"r\" x=\"10\" y=\"10\" "
                                      L"width=\"5\" height=\"5\"/></svg>"));
        document.SelectElement(document.GetElementById(L"r"), Qt::green);
        // Each press moves the selection by one unit: one Down takes y from 10 to 11, two Rights
        // take x from 10 to 12. Every press is a history record of its own, so they can be undone
        // one by one.
        QTest::keyClick(shown.view, Qt::Key_Down);
        QTest::keyClick(shown.view, Qt::Key_Right);
        QTest::keyClick(shown.view, Qt::Key_Right);
        const CSVGRect box = document.GetSelectionBBox();
        QCOMPARE(qRound(box.x), 12);
        QCOMPARE(qRound(box.y), 11);
        QCOMPARE(document.GetHistory().count(), 3);
    }

    void commandKeys()
    {
        // Declared before the frame, so it is destroyed after it and is still there when F5 reads
        // the file again.
        EditorFixture files;
        const QString path = files.svg("two.svg", squareRect() + squareRect());
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        QVERIFY(document.LoadFromFile(path));
        // The document was loaded directly, so the view is told the path here for F5 to reload
        // from.
        shown.view->setFilePath(path);
        QTest::keyClick(shown.view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(document.GetSelection().size(), size_t(2));
        QTest::keyClick(shown.view, Qt::Key_Delete);
        QCOMPARE(document.GetRoot()->ChildCount(), 0);
        QVERIFY(document.IsModified());

        // F5 on a changed drawing asks first; Cancel keeps the changes.
        answerNextMessageBox(QMessageBox::Cancel);
        QTest::keyClick(shown.view, Qt::Key_F5);
        QCOMPARE(document.GetRoot()->ChildCount(), 0);
        // The answer has to be arranged before the key press, because the message box holds up
        // keyClick until it is closed. Discarding reads the file again and brings both rectangles
        // back.
        answerNextMessageBox(QMessageBox::Discard);
        QTest::keyClick(shown.view, Qt::Key_F5);
        QCOMPARE(document.GetRoot()->ChildCount(), 2);
    }

    void continueDrawingKeepsTheLastPoint()
    {
        ShownView shown;
        CSVGDocument &document = shown.view->document();
        QVERIFY(document.LoadFromBuff(L"<svg width=\"400\" height=\"300\"><polyline id=\"p\" "
                                      L"points=\"0,0 10,0 10,10\"/><rect id=\"r\" width=\"5\" height=\"5\"/></svg>"));
        // A rectangle has no point list to go on with, so continuing leaves the arrow tool on.
        document.SelectElement(document.GetElementById(L"r"), Qt::green);
        shown.frame.drawcontinue();
        QCOMPARE(document.GetTool(), int(ToolArrow));
        document.ClearSelection();
        CSVGElement *polyline = document.GetElementById(L"p");
        document.SelectElement(polyline, Qt::green);
        shown.frame.drawcontinue();
        QCOMPARE(document.GetTool(), int(ToolPolylineDrawing));
        // Widget (100, 100) is document (0, 0).
        sendMouse(shown.view, QEvent::MouseMove, QPoint(130, 120), Qt::NoButton, Qt::NoButton);
        // The move appends a point that follows the pointer: (130, 120) becomes 30 20 after the
        // three stored points.
        QCOMPARE(attribute(polyline, L"points"), QStringLiteral("0 0 10 0 10 10 30 20"));
        QTest::mouseClick(shown.view, Qt::LeftButton, Qt::NoModifier, QPoint(130, 120));
        // The click fixed the point, and Escape drops only the one still following the pointer, so
        // the list neither loses 30 20 nor repeats it.
        QTest::keyClick(shown.view, Qt::Key_Escape);
        QCOMPARE(document.GetTool(), int(ToolArrow));
        QCOMPARE(attribute(polyline, L"points"), QStringLiteral("0 0 10 0 10 10 30 20"));

        // Continued and left at once, the shape is as it was.
        shown.frame.drawcontinue();
        // Choosing the arrow ends the drawing as Escape does and must likewise take back the point
        // added for following the pointer.
        shown.frame.arrow();
        QCOMPARE(attribute(polyline, L"points"), QStringLiteral("0 0 10 0 10 10 30 20"));
    }
};

// Like any widget test it needs a QApplication made by the caller; the result is the count of
// failures.
int runViewEventTests(int argc, char **argv)
{
    ViewEventTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_viewevents.moc"
