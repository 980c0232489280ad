// The property panel: what it shows for an item, and what its boxes,
// buttons and sliders write back into the selected items.
#include "codesymbols.h"
#include "dynamicscrollarea.h"
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "itemcommand.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layergraphicssvgitem.h"
#include "layouttools.h"
#include "mainwindowrig.h"
#include "testenv.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// A copy of the values a test compares, taken while the command is still at hand. Tests can read
// it after the undo stack has taken, changed or deleted the command itself.
struct PushedCommand
{
    int type;
    QPointF offset;
    QSizeF oldSize;
    QSizeF newSize;
};

// Records the commands the panel pushes, and answers the colour question.
class PanelWindow : public layerMainWindow
{
public:
    PanelWindow()
    {
        // The raw pointer is kept before the unique_ptr is moved into the window. From then on the
        // window owns the dialogs, and answers is valid as long as it keeps them.
        auto answering = std::make_unique<AnsweringDialogs>();
        answers = answering.get();
        setDialogs(std::move(answering));
    }
    void pushCommand(ItemCommand *command) override
    {
        // Recorded before the base class gets the command, since the pointer may no longer be
        // valid once that call returns.
        commands << PushedCommand{command->getType(), command->getOffset(), command->getOldSize(),
                                  command->getNewSize()};
        layerMainWindow::pushCommand(command);
    }
    void scalePic(layerGraphicsItemPic *item) override
    {
        // Counts recomputations and still runs the real one, so the picture changes as it would in
        // the editor.
        ++recomputed;
        layerMainWindow::scalePic(item);
    }

    // Replaces the modal colour dialog, which would block the test. It counts the questions, so a
    // test can tell "not asked" from "asked, but the answer was ignored".
    struct AnsweringDialogs : LayoutDialogs
    {
        QColor chooseColor(const QColor &) override
        {
            ++asked;
            return answer;
        }
        // Starts as an invalid QColor, which is also what Qt's colour dialog returns when the user
        // cancels.
        QColor answer;
        int asked = 0;
    };

    QList<PushedCommand> commands;
    AnsweringDialogs *answers;
    int recomputed = 0;
};

// The machine's power range for one test; a fresh machine's 0..1000 after.
class PowerRangeGuard
{
public:
    PowerRangeGuard(int highest, int lowest) { store(highest, lowest); }
    // Puts back the fixed range 0 to 1000, not the one found at construction. The mirror is one
    // instance for the whole process, so without this a changed range would reach the tests that
    // follow, even after a failed check returns early.
    ~PowerRangeGuard() { store(1000, 0); }
    static void store(int highest, int lowest)
    {
        // Takes the same way as settings reported by the machine: the lines "$30=" for the highest
        // and "$31=" for the lowest S value are parsed and then stored.
        GrblSettingsMirror &settings = GrblSettingsMirror::instance();
        settings.store(SettingReply::parse(QStringLiteral("$30=%1").arg(highest)));
        settings.store(SettingReply::parse(QStringLiteral("$31=%1").arg(lowest)));
    }
};

// Adds the shape through pushAddItem, so it arrives as an undoable command and not by a bare
// addItem. The panel then shows the new item, and many tests use its boxes right after this call.
// That push is recorded too, hence the commands.clear() before tests count commands.
template<class Item>
Item *addShape(layerMainWindow &window, const QSizeF &size, const QPointF &pos = QPointF())
{
    ItemCreateInfo info;
    info.scene = window.getScene();
    info.pos = pos;
    info.size = size;
    auto *item = new Item(info);
    window.pushAddItem(item);
    return item;
}

layerGraphicsItemPic *addPicture(layerMainWindow &window)
{
    ItemCreateInfo info;
    info.scene = window.getScene();
    // White with a black band over the left 10 of 40 columns. The picture is lopsided on purpose:
    // mirrored from left to right it must look different, which the flip test needs.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    auto *picture = new layerGraphicsItemPic(info, image);
    window.pushAddItem(picture);
    return picture;
}

// Measures the text, writes its SVG to path and then builds the item that refers to that file.
// Returns null, with nothing added to the scene, if the file cannot be written.
layerGraphicsSVGItem *addText(layerMainWindow &window, const QString &path)
{
    TextItemInfo text;
    text.text = QStringLiteral("Hello");
    text.family = QStringLiteral("DejaVu Sans");
    const QFont font = LayoutTools::textFont(text.family, text.pointSize);
    const QSizeF size = LayoutTools::measureText(text.text, font);
    if (!LayoutTools::writeTextSvg(path, text.text, font, size, LayoutTools::textAlignment(0)))
        return nullptr;
    ItemCreateInfo info;
    info.scene = window.getScene();
    // Cut to whole units, unlike the size the panel sets later: textEditsRewriteTheItem expects
    // the exact font metrics there.
    info.size = QSizeF(int(size.width()), int(size.height()));
    info.equalProportion = true;
    auto *item = new layerGraphicsSVGItem(info, path, text, KindText);
    window.pushAddItem(item);
    return item;
}

// addSvgItem returns no item here, so the new one is fetched from the selection, where it has to
// be the first entry. The result is null if the symbol cannot be saved, if nothing is selected or
// if the selected item is of another class.
layerGraphicsSVGItem *addCode(layerMainWindow &window, const QString &path)
{
    if (!CodeSymbols::saveQrCodeSvg(QStringLiteral("123456"), path))
        return nullptr;
    window.addSvgItem(path, KindCode);
    return dynamic_cast<layerGraphicsSVGItem *>(window.getScene()->selectedItems().value(0));
}

// An unreadable file gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// setValue alone reports a changed value, but the panel acts when editing is finished. That signal
// comes from Return or from losing the focus, so it is emitted by hand here and works without an
// active window.
void finishEditing(QDoubleSpinBox *box, double value)
{
    box->setValue(value);
    emit box->editingFinished();
}

} // namespace

// Each test builds its own window, so items, selection and undo steps start afresh. The machine's
// settings mirror is shared between them, which is why tests that alter it use PowerRangeGuard.
class tst_PropertyPanel : public QObject
{
    Q_OBJECT

private slots:
    void sectionsFollowTheKind_data();
    void sectionsFollowTheKind();
    void noItemEmptiesThePanel();
    void bandOfItemsShowsTheOutputOnly();
    void shownValuesAreWrittenBack();
    void showingOneItemLeavesTheOthersAlone();
    void powerSlidersShowWholePercent();
    void equalPowerRangeShowsNothingAndKeepsS();
    void lowestPowerFollowsTheHighestDown();
    void positionBoxesMoveTheCentre();
    void sizeBoxes_data();
    void sizeBoxes();
    void angleBoxRotatesWithUndo();
    void placementButtons();
    void polylineFollowsTheSizeBoxes();
    void spiralEmptiesTheOverscanControls();
    void colourGoesToTheSelectedShape();
    void penWidthAndFill();
    void flipTwiceRestoresThePicture();
    void outlineModeHasNoClarityNorScanOrder();
    void textEditsRewriteTheItem();
    void typefaceShowsTheItemsFamily();
    void codeTypeAndText();
    void codeTextsTheSymbolCannotHold_data();
    void codeTextsTheSymbolCannotHold();
    void positionModeLocksTheTools();
    void screenshot();
};

// Each row names widgets that must be visible and widgets that must be hidden for one kind of
// item. Text and codes share the picture mode section with pictures but go without the gray
// button.
void tst_PropertyPanel::sectionsFollowTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("rectangle") << int(KindRect) << QStringList{"comboBox_fillMode", "widget_color", "widget_lineSize"}
                               << QStringList{"widget_picMode", "widget_text", "widget_qrCode", "widget_attributes"};
    QTest::newRow("picture") << int(KindPic) << QStringList{"widget_picMode", "toolBtnGray", "widget_attributes"}
                             << QStringList{"comboBox_fillMode", "widget_text", "widget_qrCode", "widget_color"};
    QTest::newRow("text") << int(KindText) << QStringList{"widget_picMode", "widget_text"}
                          << QStringList{"toolBtnGray", "toolBtnOriginGray", "widget_qrCode", "comboBox_fillMode"};
    QTest::newRow("code") << int(KindCode) << QStringList{"widget_picMode", "widget_qrCode"}
                          << QStringList{"toolBtnGray", "widget_text", "comboBox_fillMode"};
}

void tst_PropertyPanel::sectionsFollowTheKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    const TestDataDir data;
    PanelWindow window;
    const QString file = data.path() + "/item.svg";
    layerGraphicsItem *item = nullptr;
    // The default branch stands for KindCode, the one kind in the data without a case of its own.
    switch (kind) {
    case KindRect:
        item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
        break;
    case KindPic:
        item = addPicture(window);
        break;
    case KindText:
        item = addText(window, file);
        break;
    default:
        item = addCode(window, file);
        break;
    }
    QVERIFY(item);
    window.updateAttribute(item);
    // The window is never shown here, so isVisible would be false throughout. isHidden tells
    // whether the child itself was hidden, which is what the panel decides.
    for (const QString &name : shown)
        QVERIFY2(!control<QWidget>(&window, name.toLatin1())->isHidden(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(control<QWidget>(&window, name.toLatin1())->isHidden(), qPrintable(name));
    QVERIFY(!control<QWidget>(&window, "widget_argsSet")->isHidden());
    QVERIFY(control<QWidget>(&window, "widget_location")->isEnabled());
}

void tst_PropertyPanel::noItemEmptiesThePanel()
{
    PanelWindow window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *panel = control<DynamicScrollArea>(&window, "scrollArea");
    // Attached before the item is added, so that the signal sent when the panel fills is caught as
    // well as the one sent when it empties.
    QSignalSpy preview(&window, &layerMainWindow::preViewBtnEnable);
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10), QPointF(30, -30));
    QVERIFY(panel->isExpanded());
    QCOMPARE(preview.last().at(0).toBool(), true);

    window.updateAttribute(nullptr);
    // Checks the text and not the value: a spin box still has a number when its text has been
    // cleared.
    for (const char *name : {"doubleSpinBox_x", "doubleSpinBox_y", "doubleSpinBox_w", "doubleSpinBox_h",
                             "doubleSpinBox_angle"})
        QVERIFY2(control<QDoubleSpinBox>(&window, name)->text().isEmpty(), name);
    QVERIFY(control<QWidget>(&window, "widget_argsSet")->isHidden());
    QVERIFY(control<QWidget>(&window, "widget_outputSet")->isHidden());
    QVERIFY(!control<QWidget>(&window, "widget_location")->isEnabled());
    QVERIFY(!panel->isExpanded());
    QCOMPARE(preview.last().at(0).toBool(), false);
    // Emptying the panel must leave the item itself on the canvas.
    QVERIFY(item->scene());
}

void tst_PropertyPanel::bandOfItemsShowsTheOutputOnly()
{
    PanelWindow window;
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    // Group mode decides this, not the number of selected items: one rectangle alone is enough to
    // hide the shape section while the output section stays.
    window.getScene()->setGroupMode(true);
    window.updateAttribute(item);
    QVERIFY(control<QWidget>(&window, "widget_argsSet")->isHidden());
    QVERIFY(!control<QWidget>(&window, "widget_outputSet")->isHidden());
}

// As the panel always did: the values it shows go back into the item, so a
// new item's speed becomes the slider's highest.
void tst_PropertyPanel::shownValuesAreWrittenBack()
{
    PanelWindow window;
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    QCOMPARE(item->getRunSpeed(), 11999);
    QCOMPARE(control<QSlider>(&window, "runSpeed")->value(), 11999);
}

// Selecting a band of items shows the first; the others keep their own
// speeds and powers until the user moves a slider, which then sets them all.
void tst_PropertyPanel::showingOneItemLeavesTheOthersAlone()
{
    PanelWindow window;
    layerGraphicsItemRect *slow = addShape<layerGraphicsItemRect>(window, QSizeF(7, 7));
    layerGraphicsItemRect *fast = addShape<layerGraphicsItemRect>(window, QSizeF(7, 7), QPointF(10, 0));
    // Set on the items directly, past the panel, so that the two differ before either is shown.
    slow->setRunSpeed(6000);
    slow->setLaserPowerPercent(10);
    fast->setRunSpeed(9000);
    fast->setLaserPowerPercent(80);
    const int fastPower = fast->getLaserPower();
    slow->setSelected(true);
    fast->setSelected(true);
    // Showing the slow item moves the sliders, and moving a slider normally writes to the whole
    // selection. While the panel fills, those writes must not reach the fast item.
    window.updateAttribute(slow);
    QCOMPARE(control<QSlider>(&window, "runSpeed")->value(), 6000);
    QCOMPARE(fast->getRunSpeed(), 9000);
    QCOMPARE(fast->getLaserPower(), fastPower);

    control<QSlider>(&window, "runSpeed")->setValue(7000);
    QCOMPARE(slow->getRunSpeed(), 7000);
    QCOMPARE(fast->getRunSpeed(), 7000);
}

void tst_PropertyPanel::powerSlidersShowWholePercent()
{
    // With S from 10 to 1000, one percent is 9.9. 33 % gives 10 + 326.7 = 336.7, kept as 336; on
    // the way back (336 - 10) / 990 is 32.9 %, shown as 32. Both directions drop the fraction, so
    // a shown value may be one lower than the one set.
    const PowerRangeGuard range(1000, 10);
    PanelWindow window;
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    auto *power = control<QSlider>(&window, "laserPower");

    power->setValue(33);
    QCOMPARE(item->getLaserPower(), 336);
    window.updateAttribute(item);
    QCOMPARE(power->value(), 32);
    QCOMPARE(control<QLabel>(&window, "label_laser")->text(), QStringLiteral("最高激光功率(%): 32"));

    power->setValue(100);
    QCOMPARE(item->getLaserPower(), 1000);
    window.updateAttribute(item);
    QCOMPARE(power->value(), 100);

    // 1 % gives 10 + 9.9, kept as 19. Reading it back yields 0.9 %, cut to 0, and the slider
    // stands at its minimum. The item must keep its 19, or merely showing it would change its
    // power.
    power->setValue(1);
    QCOMPARE(item->getLaserPower(), 19);
    window.updateAttribute(item);
    QCOMPARE(item->getLaserPower(), 19);
    QCOMPARE(power->value(), power->minimum());
}

void tst_PropertyPanel::equalPowerRangeShowsNothingAndKeepsS()
{
    PanelWindow window;
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    const int highest = item->getLaserPower();
    const int lowest = item->getLaserPowerMin();
    // Set after the item was created, so its S values still come from the range 0 to 1000. With
    // both ends at 500 the range is 0 wide and no percentage can be worked out: the labels show 0,
    // the sliders stay within their limits and the item keeps its values.
    const PowerRangeGuard range(500, 500);
    window.updateAttribute(item);
    QCOMPARE(item->getLaserPower(), highest);
    QCOMPARE(item->getLaserPowerMin(), lowest);
    for (const char *name : {"laserPower", "laserPower_Min"}) {
        auto *slider = control<QSlider>(&window, name);
        QVERIFY(slider->value() >= slider->minimum() && slider->value() <= slider->maximum());
    }
    QCOMPARE(control<QLabel>(&window, "label_laser")->text(), QStringLiteral("最高激光功率(%): 0"));
    QCOMPARE(control<QLabel>(&window, "label_laser_Min")->text(), QStringLiteral("最低激光功率(%): 0"));
}

void tst_PropertyPanel::lowestPowerFollowsTheHighestDown()
{
    PanelWindow window;
    auto *highest = control<QSlider>(&window, "laserPower");
    auto *lowest = control<QSlider>(&window, "laserPower_Min");

    // Without an item the two sliders are independent: the lowest stays at 50 although the highest
    // drops to 30.
    highest->setValue(80);
    lowest->setValue(50);
    highest->setValue(30);
    QCOMPARE(lowest->value(), 50);

    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    highest->setValue(80);
    lowest->setValue(50);
    QCOMPARE(item->getLaserPowerMin(), 500);
    // With an item shown, the lowest slider and its label are pulled down to 30 along with the
    // highest. This is a change of display: the item gets its new highest value, 300, while its
    // stored lowest value stays at the 500 set before.
    highest->setValue(30);
    QCOMPARE(lowest->value(), 30);
    QCOMPARE(control<QLabel>(&window, "label_laser_Min")->text(), QStringLiteral("最低激光功率(%): 30"));
    QCOMPARE(item->getLaserPower(), 300);
    QCOMPARE(item->getLaserPowerMin(), 500);
}

void tst_PropertyPanel::positionBoxesMoveTheCentre()
{
    PanelWindow window;
    window.show();
    // Keyboard focus is given only within an active window, and this test needs real key presses
    // and a real loss of focus.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(30, 40), QPointF(25, 0));
    auto *x = control<QDoubleSpinBox>(&window, "doubleSpinBox_x");
    auto *y = control<QDoubleSpinBox>(&window, "doubleSpinBox_y");
    // The x box shows the left edge, not the centre: 25 - 30 / 2 = 10. The y box shows half the
    // height, 40 / 2 = 20, for an item centred at y 0.
    QCOMPARE(x->value(), 10.0);
    QCOMPARE(y->value(), 20.0);

    window.commands.clear();
    // Finishing with the value already shown must not move the item.
    finishEditing(y, 20);
    QCOMPARE(item->pos(), QPointF(25, 0));

    window.commands.clear();
    x->setFocus();
    QVERIFY(x->hasFocus());
    // Selected first, so that the typed 0 replaces the old text instead of being inserted into it.
    x->selectAll();
    QTest::keyClicks(x, "0");
    QTest::keyClick(x, Qt::Key_Return);
    QCOMPARE(item->pos(), QPointF(15, 0));
    QVERIFY(!x->hasFocus());
    // Return finishes the editing and then the box gives up the focus, which finishes it a second
    // time. One typed value must still make one undo step. The left edge goes from 10 to 0, so the
    // centre moves by -10, from 25 to 15.
    QCOMPARE(window.commands.size(), 1);
    QCOMPARE(window.commands.first().type, int(CommandMove));
    QCOMPARE(window.commands.first().offset, QPointF(-10, 0));
    QCOMPARE(x->value(), 0.0);

    window.handleUndo();
    QCOMPARE(item->pos(), QPointF(25, 0));
}

// With the proportions locked the other side follows: 40 x 20 set to width 60 becomes 60 x 30.
// Unlocked, it stays, and a width of 0.4 is raised to 1. A circle keeps both sides equal even
// though its rows leave the lock off.
void tst_PropertyPanel::sizeBoxes_data()
{
    QTest::addColumn<bool>("circle");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QSizeF>("start");
    QTest::addColumn<bool>("widthBox");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QSizeF>("result");
    QTest::newRow("locked width") << false << true << QSizeF(40, 20) << true << 60.0 << QSizeF(60, 30);
    QTest::newRow("locked height") << false << true << QSizeF(40, 20) << false << 10.0 << QSizeF(20, 10);
    QTest::newRow("free width below 1") << false << false << QSizeF(40, 20) << true << 0.4 << QSizeF(1, 20);
    QTest::newRow("free height") << false << false << QSizeF(40, 20) << false << 7.0 << QSizeF(40, 7);
    QTest::newRow("circle width") << true << false << QSizeF(20, 20) << true << 30.0 << QSizeF(30, 30);
    QTest::newRow("circle height") << true << false << QSizeF(20, 20) << false << 12.0 << QSizeF(12, 12);
}

void tst_PropertyPanel::sizeBoxes()
{
    QFETCH(bool, circle);
    QFETCH(bool, locked);
    QFETCH(QSizeF, start);
    QFETCH(bool, widthBox);
    QFETCH(double, typed);
    QFETCH(QSizeF, result);
    PanelWindow window;
    // The two branches give unrelated pointer types, so one is cast to the common base class to
    // let the conditional compile.
    layerGraphicsItem *item = circle ? static_cast<layerGraphicsItem *>(addShape<layerGraphicsItemCircular>(window, start))
                                     : addShape<layerGraphicsItemRect>(window, start);
    item->setEqualProportion(locked);
    // The lock was set on the item directly, so the panel has to read the item again before a box
    // is edited.
    window.updateAttribute(item);
    window.commands.clear();
    auto *w = control<QDoubleSpinBox>(&window, "doubleSpinBox_w");
    auto *h = control<QDoubleSpinBox>(&window, "doubleSpinBox_h");

    finishEditing(widthBox ? w : h, typed);
    QCOMPARE(item->getSize(), result);
    // Both boxes must show the final size, including the one that was not edited and a typed value
    // that was raised to the minimum.
    QCOMPARE(QSizeF(w->value(), h->value()), result);
    QCOMPARE(window.commands.size(), 1);
    QCOMPARE(window.commands.first().type, int(CommandResize));
    QCOMPARE(window.commands.first().oldSize, start);
    QCOMPARE(window.commands.first().newSize, result);
    window.handleUndo();
    QCOMPARE(item->getSize(), start);
}

void tst_PropertyPanel::angleBoxRotatesWithUndo()
{
    PanelWindow window;
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(30, 10));
    window.commands.clear();
    finishEditing(control<QDoubleSpinBox>(&window, "doubleSpinBox_angle"), 30);
    // The command list was cleared after the item was added, so the one entry expected below is
    // the rotation itself.
    QCOMPARE(item->getRotateAngle(), 30.0);
    QCOMPARE(window.commands.size(), 1);
    QCOMPARE(window.commands.first().type, int(CommandRotate));
    window.handleUndo();
    QCOMPARE(item->getRotateAngle(), 0.0);
}

void tst_PropertyPanel::placementButtons()
{
    PanelWindow window;
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(30, 10), QPointF(3, -4));
    // Starts at (3, -4), away from both targets, so each button has to move the item to pass.
    control<QToolButton>(&window, "toolButton_center")->click();
    QCOMPARE(item->pos(), window.getScene()->sceneRect().center());
    control<QToolButton>(&window, "toolButton_origin")->click();
    QCOMPARE(item->pos(), QPointF(0, 0));
    // With the centre on the origin the boxes show half the size, -15 for the width of 30 and 5
    // for the height of 10.
    QCOMPARE(control<QDoubleSpinBox>(&window, "doubleSpinBox_x")->value(), -15.0);
    QCOMPARE(control<QDoubleSpinBox>(&window, "doubleSpinBox_y")->value(), 5.0);
}

void tst_PropertyPanel::polylineFollowsTheSizeBoxes()
{
    PanelWindow window;
    LayerGraphicsItemLineSegment *polyline =
        createLineSegment(window.getScene(), {{QPointF(0, 0), QPointF(10, 0), QPointF(10, 20)}});
    QVERIFY(polyline);
    window.pushAddItem(polyline);
    finishEditing(control<QDoubleSpinBox>(&window, "doubleSpinBox_w"), 20);
    QCOMPARE(polyline->currentWidth, 20.0);
    // The stroke is scaled about its middle, not about its first point: with the centre at x = 5
    // and the width doubled, 10 becomes 5 + 2 * 5 = 15. Its y stays 0, so the height is left
    // alone.
    QCOMPARE(polyline->scaledStrokes.first().at(1), QPointF(15, 0));
    QVERIFY(control<QWidget>(&window, "widget_engravingMethod")->isHidden());
    QVERIFY(!control<QWidget>(&window, "widget_paint")->isHidden());
    control<QSpinBox>(&window, "paintCounts")->setValue(3);
    QCOMPARE(polyline->getPaintCounts(), 3);
}

void tst_PropertyPanel::spiralEmptiesTheOverscanControls()
{
    PanelWindow window;
    auto *overscan = control<QCheckBox>(&window, "checkBox_overscan");
    auto *millimetres = control<QSpinBox>(&window, "spinBox_overscanMM");
    layerGraphicsItemRect *first = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    layerGraphicsItemRect *second = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10), QPointF(40, 0));
    // The second rectangle is still selected from being added, so this makes a selection of two,
    // and the controls below have to write to both.
    first->setSelected(true);
    overscan->setChecked(true);
    millimetres->setValue(7);
    for (layerGraphicsItem *item : {first, second}) {
        QVERIFY(item->getOverscan());
        QCOMPARE(item->getOverscanMM(), 7);
    }

    // The spiral disables and empties the overscan controls. Clearing them changes their values,
    // and those changes must not be written back: both items keep overscan on with 7 mm for the
    // time they return to rows.
    control<QToolButton>(&window, "tBtn_I2O")->click();
    QVERIFY(!overscan->isEnabled());
    QVERIFY(!overscan->isChecked());
    QVERIFY(!millimetres->isEnabled());
    QCOMPARE(millimetres->value(), 0);
    for (layerGraphicsItem *item : {first, second}) {
        QCOMPARE(item->getEngravingMethod(), int(EngravingInsideOut));
        QVERIFY(item->getOverscan());
        QCOMPARE(item->getOverscanMM(), 7);
    }

    // The controls are filled from the item again, which works because its values outlived the
    // spiral.
    control<QToolButton>(&window, "tBtn_L2L")->click();
    QVERIFY(overscan->isEnabled() && overscan->isChecked());
    QVERIFY(millimetres->isEnabled());
    QCOMPARE(millimetres->value(), 7);
    QCOMPARE(first->getEngravingMethod(), int(EngravingRows));

    // With overscan off, a new distance in the box does not reach the items, so they still hold 7.
    overscan->setChecked(false);
    millimetres->setValue(9);
    QVERIFY(!first->getOverscan());
    QCOMPARE(first->getOverscanMM(), 7);
    QCOMPARE(second->getOverscanMM(), 7);
}

void tst_PropertyPanel::colourGoesToTheSelectedShape()
{
    PanelWindow window;
    auto *colour = control<QToolButton>(&window, "color");
    // With no shape to take it, even a valid answer leaves the button's colour as it was, although
    // the question is asked.
    window.answers->answer = QColor(255, 0, 0);
    colour->click();
    QCOMPARE(window.answers->asked, 1);
    QCOMPARE(colour->toolTip(), QStringLiteral("0,0,0"));

    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    // An invalid colour stands for a cancelled question and must not replace the item's black.
    window.answers->answer = QColor();
    colour->click();
    QCOMPARE(item->getColor(), QColor(Qt::black));

    // An accepted colour goes to three places: the item, the button's tool tip as
    // "red,green,blue", and the window's current colour.
    window.answers->answer = QColor(0, 128, 255);
    colour->click();
    QCOMPARE(item->getColor(), QColor(0, 128, 255));
    QCOMPARE(colour->toolTip(), QStringLiteral("0,128,255"));
    QCOMPARE(window.getCurrentColor(), QColor(0, 128, 255));
}

void tst_PropertyPanel::penWidthAndFill()
{
    PanelWindow window;
    layerGraphicsItemRect *item = addShape<layerGraphicsItemRect>(window, QSizeF(20, 10));
    auto *penWidth = control<QComboBox>(&window, "pen_width");
    auto *fill = control<QComboBox>(&window, "comboBox_fillMode");

    penWidth->setCurrentText(QStringLiteral("0.3"));
    QCOMPARE(item->getPenWidthF(), 0.3);
    QCOMPARE(window.getCurrentPenWidth(), 0.3);
    // Text that is not a number ends as a width of 0.
    penWidth->setCurrentText(QStringLiteral("thick"));
    QCOMPARE(item->getPenWidthF(), 0.0);

    // Index 1 is filled and index 0 is outline only, and an item's two flags must be opposites
    // after either choice. The colour section goes with the filling and is hidden for an outline.
    fill->setCurrentIndex(1);
    QVERIFY(item->getFill() && !item->getLineOnly());
    QVERIFY(!control<QWidget>(&window, "widget_color")->isHidden());
    fill->setCurrentIndex(0);
    QVERIFY(!item->getFill() && item->getLineOnly());
    QVERIFY(control<QWidget>(&window, "widget_color")->isHidden());
    QVERIFY(!control<QWidget>(&window, "widget_paint")->isHidden());
    QCOMPARE(window.getFillModeIndex(), 0);
}

void tst_PropertyPanel::flipTwiceRestoresThePicture()
{
    PanelWindow window;
    layerGraphicsItemPic *picture = addPicture(window);
    const QImage before = picture->getDisplayImage();
    // Adding the picture may already have caused recomputations, so counting starts here. Two
    // clicks must then cost exactly two.
    window.recomputed = 0;
    auto *flip = control<QToolButton>(&window, "leftRightFlip");
    flip->click();
    QVERIFY(picture->getLeftRightFlip());
    // Holds because addPicture puts its black band on one side only.
    QVERIFY(picture->getDisplayImage() != before);
    flip->click();
    QVERIFY(!picture->getLeftRightFlip());
    // The second flip must restore the exact pixels, so flipping may not pile up losses from
    // repeated scaling.
    QCOMPARE(picture->getDisplayImage(), before);
    QCOMPARE(window.recomputed, 2);
}

void tst_PropertyPanel::outlineModeHasNoClarityNorScanOrder()
{
    PanelWindow window;
    auto *clarity = control<QWidget>(&window, "widget_accuracy");
    // First without any item: the mode buttons must already switch the clarity section, before a
    // picture is there to read the mode from.
    control<QToolButton>(&window, "toolBtnOutLine")->click();
    QVERIFY(!clarity->isEnabled());
    control<QToolButton>(&window, "toolBtnBw")->click();
    QVERIFY(clarity->isEnabled());

    layerGraphicsItemPic *picture = addPicture(window);
    // For a picture, outline mode also hides the scan order and disables the lowest power. The
    // line by line gray mode chosen next must bring all three back, so none of them may stay off
    // after a change of mode.
    control<QToolButton>(&window, "toolBtnOutLine")->click();
    QCOMPARE(picture->getPictureMode(), int(Outline));
    QVERIFY(!clarity->isEnabled());
    QVERIFY(control<QWidget>(&window, "widget_printMethod")->isHidden());
    QVERIFY(!control<QWidget>(&window, "laserPower_Min")->isEnabled());
    control<QToolButton>(&window, "toolBtnOriginGray")->click();
    QCOMPARE(picture->getPictureMode(), int(Line2lineGray));
    QVERIFY(clarity->isEnabled());
    QVERIFY(!control<QWidget>(&window, "widget_printMethod")->isHidden());
    QVERIFY(control<QWidget>(&window, "laserPower_Min")->isEnabled());
}

void tst_PropertyPanel::textEditsRewriteTheItem()
{
    const TestDataDir data;
    PanelWindow window;
    const QString path = data.path() + "/text.svg";
    layerGraphicsSVGItem *item = addText(window, path);
    QVERIFY(item);
    // File contents are compared because the item draws from this SVG: new text in the item alone
    // would leave the old drawing on disk.
    const QByteArray hello = fileBytes(path);

    control<QTextEdit>(&window, "text")->setPlainText(QStringLiteral("A\n"));
    control<QPushButton>(&window, "pushButton_textOK")->click();
    const QFontMetricsF metrics(LayoutTools::textFont(QStringLiteral("DejaVu Sans"), 10));
    QCOMPARE(item->getTextInfo().text, QStringLiteral("A\n"));
    // The trailing line break counts as a second, empty line, so the height is two lines of height
    // plus leading while the width is that of "A". The metrics need the item's family and size,
    // here 10 points, to match.
    QCOMPARE(item->getSize(), QSizeF(metrics.horizontalAdvance("A"), 2 * (metrics.height() + metrics.leading())));
    QVERIFY(fileBytes(path) != hello);

    const QByteArray left = fileBytes(path);
    // Changing the alignment rewrites the file at once, without a press of the OK button.
    control<QComboBox>(&window, "comboBox_align")->setCurrentIndex(1);
    QCOMPARE(item->getTextInfo().align, 1);
    QVERIFY(fileBytes(path) != left);

    // Nothing changes for an empty text: it has nothing to measure.
    const QSizeF size = item->getSize();
    const QByteArray centred = fileBytes(path);
    control<QTextEdit>(&window, "text")->setPlainText(QString());
    control<QPushButton>(&window, "pushButton_textOK")->click();
    QCOMPARE(item->getSize(), size);
    QCOMPARE(fileBytes(path), centred);
}

void tst_PropertyPanel::typefaceShowsTheItemsFamily()
{
    const TestDataDir data;
    PanelWindow window;
    layerGraphicsSVGItem *item = addText(window, data.path() + "/text.svg");
    QVERIFY(item);
    auto *typeface = control<QComboBox>(&window, "typeface");
    window.updateAttribute(item);
    QCOMPARE(typeface->currentText(), QStringLiteral("DejaVu Sans"));
    // getTextInfo gives access to the item's own data, so this changes the item. The family now
    // differs from the listed one by case alone and matches no entry: the box shows no choice, and
    // that empty choice must not be written back to the item.
    item->getTextInfo().family = QStringLiteral("dejavu sans");
    window.updateAttribute(item);
    QCOMPARE(typeface->currentIndex(), -1);
    QCOMPARE(item->getTextInfo().family, QStringLiteral("dejavu sans"));
}

void tst_PropertyPanel::codeTypeAndText()
{
    const TestDataDir data;
    PanelWindow window;
    const QString path = data.path() + "/code.svg";
    layerGraphicsSVGItem *item = addCode(window, path);
    QVERIFY(item);
    QCOMPARE(control<QLineEdit>(&window, "lineEdit_codeText")->text(), QStringLiteral("123456"));

    // Setting the line edit changes nothing yet. The new text is taken up when the type changes
    // below, so one step applies both.
    control<QLineEdit>(&window, "lineEdit_codeText")->setText(QStringLiteral("A"));
    control<QComboBox>(&window, "comboBox_qrCode")->setCurrentIndex(1);
    QCOMPARE(item->getCodeType(), qint8(1));
    QCOMPARE(item->getCodeText(), QStringLiteral("A"));
    QCOMPARE(item->getSize().width(), 100.0);
    // The width stays 100 and the height follows the symbol's view box of 920 x 300: 100 * 300 /
    // 920 = 32.61. Back as a QR code the view box is square, which gives 100 x 100.
    QVERIFY(qAbs(item->getSize().height() - 32.61) < 0.01);
    QVERIFY(item->getEqualProportion());
    QCOMPARE(QSvgRenderer(path).viewBoxF().size(), QSizeF(920, 300));

    control<QComboBox>(&window, "comboBox_qrCode")->setCurrentIndex(0);
    QCOMPARE(item->getCodeType(), qint8(0));
    QCOMPARE(item->getSize(), QSizeF(100, 100));
    QCOMPARE(QSvgRenderer(path).viewBoxF().size(), QSizeF(987, 987));
}

// One text per type that its symbol cannot encode, with the toast that has to explain it. The
// barcode row also changes the type, so it checks that the type is put back as well.
void tst_PropertyPanel::codeTextsTheSymbolCannotHold_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toast");
    QTest::newRow("barcode outside space..~")
        << 1 << QStringLiteral("价格")
        << QStringLiteral("A barcode holds only the characters from space to ~; the code was left as it was.");
    QTest::newRow("too long for a QR code") << 0 << QString(1664, QLatin1Char('x'))
                                            << QStringLiteral("The text is too long for a QR code; the code was "
                                                              "left as it was.");
}

void tst_PropertyPanel::codeTextsTheSymbolCannotHold()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, toast);
    const TestDataDir data;
    PanelWindow window;
    const QString path = data.path() + "/code.svg";
    layerGraphicsSVGItem *item = addCode(window, path);
    QVERIFY(item);
    const QSizeF size = item->getSize();
    const QByteArray before = fileBytes(path);
    // Taken along with the size and the file, so that a rejected text can be shown to leave the
    // file, the item's data and its drawing untouched.
    const QImage shown = item->getDisplayImage();
    auto *kind = control<QComboBox>(&window, "comboBox_qrCode");

    control<QLineEdit>(&window, "lineEdit_codeText")->setText(text);
    // A combo box sends no signal when it is set to the index it already has. The QR row keeps
    // type 0, so it has to go through the OK button instead.
    if (kind->currentIndex() != type)
        kind->setCurrentIndex(type);
    else
        control<QPushButton>(&window, "btn_qrCodeOK")->click();
    QVERIFY(toastTexts().contains(toast));
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(item->getSize(), size);
    QCOMPARE(item->getCodeText(), QStringLiteral("123456"));
    QCOMPARE(item->getCodeType(), qint8(0));
    QCOMPARE(item->getDisplayImage(), shown);
    // The box must return to the type the item still has, or the panel would show a barcode for a
    // QR code.
    QCOMPARE(kind->currentIndex(), 0);
}

void tst_PropertyPanel::positionModeLocksTheTools()
{
    PanelWindow window;
    QSignalSpy status(&window, &layerMainWindow::updateStatusBar);
    auto *position = control<QToolButton>(&window, "toolButton_position");
    // The button toggles: the first click enters the mode, posts a hint in the status bar and
    // disables the tool buttons, and the second undoes this. The hint is cleared with a single
    // space, not an empty string.
    position->click();
    QVERIFY(window.isPositionMode());
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("绘制区域内左键标点,超出无效"));
    for (const char *name : {"toolButtonShape", "toolButtonCursor", "toolButtonText", "toolButtonQRCode"})
        QVERIFY2(!control<QWidget>(&window, name)->isEnabled(), name);
    position->click();
    QVERIFY(!window.isPositionMode());
    QCOMPARE(status.last().at(0).toString(), QStringLiteral(" "));
    QVERIFY(control<QWidget>(&window, "toolButtonText")->isEnabled());
}

void tst_PropertyPanel::screenshot()
{
    // Runs only on request: without the variable the test is skipped and writes no files.
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR is not set");
    QDir().mkpath(folder);
    const TestDataDir data;
    PanelWindow window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Functions and not finished items, so that each item is created when its turn comes and is
    // the newest one in its own picture. Items from earlier shots stay on the canvas.
    const QList<std::pair<QString, std::function<layerGraphicsItem *()>>> shots{
        {"panel-rectangle", [&] { return addShape<layerGraphicsItemRect>(window, QSizeF(40, 20), QPointF(60, -60)); }},
        {"panel-picture", [&] { return addPicture(window); }},
        {"panel-text", [&] { return addText(window, data.path() + "/text.svg"); }},
        {"panel-code", [&] { return addCode(window, data.path() + "/code.svg"); }},
    };
    for (const auto &shot : shots) {
        window.getScene()->clearSelection();
        // Also stops the run if a text or code file could not be written, since the helper then
        // returns null.
        QVERIFY(shot.second());
        // Lets the event loop run, so that the panel has settled and been painted before the
        // window is grabbed.
        QTest::qWait(400);
        QVERIFY(window.grab().save(folder + "/" + shot.first + ".png"));
    }
}

// Lets a shared test program run this class alongside others; the result is the number of failed
// tests.
int runPropertyPanelTests(int argc, char **argv)
{
    tst_PropertyPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_propertypanel.moc"
