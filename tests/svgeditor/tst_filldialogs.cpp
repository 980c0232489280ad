/*
 * Checks the gradient and pattern dialogs, the definitions behind them and the colour menu that
 * opens them. Most tests change a dialog or definition, take the SVG text it produces and parse it
 * back into a flat list of elements, so attributes are compared by name and not by their place in
 * the text. Mouse input is sent straight to the preview and bar labels as events, without showing
 * a window. The last test goes through the menu and its modal dialogs, whose answers are queued
 * before each entry is triggered.
 */
#include "dlggradient.h"
#include "dlgpattern.h"
#include "gradientdefinition.h"
#include "menucolor.h"
#include "modalanswer.h"
#include "patterndefinition.h"
#include "xmlnode.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Width used to turn a stop's position into a pixel. Some tests press the dialog's own bar at
// pixels computed from it, so it has to agree with the width the dialog works with.
constexpr int BarWidth = 281;

// The elements of an SVG fragment in document order; none when it is not well formed.
struct Element
{
    QString tag;
    QXmlStreamAttributes attributes;

    QStringList values(const QStringList &names) const
    {
        QStringList found;
        for (const QString &name : names)
            found << (attributes.hasAttribute(name) ? attributes.value(name).toString() : QStringLiteral("<none>"));
        return found;
    }
};

// Nested elements are flattened into one list in document order, so the root is element 0. An
// error anywhere, even after good elements, gives an empty list; tests that read it with value(0)
// then get an element without a tag or attributes and fail on the comparison.
QVector<Element> Parsed(const std::wstring &text)
{
    QVector<Element> elements;
    QXmlStreamReader reader(QString::fromStdWString(text));
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            elements.append({reader.name().toString(), reader.attributes()});
    }
    if (reader.hasError())
        return {};
    return elements;
}

QVector<Element> Named(const QVector<Element> &elements, const QString &tag)
{
    QVector<Element> found;
    for (const Element &element : elements)
        if (element.tag == tag)
            found.append(element);
    return found;
}

QList<float> Positions(const GradientStops &stops)
{
    QList<float> positions;
    for (const GradientStop &stop : stops)
        positions << stop.position;
    return positions;
}

// The first template has black at 0, white at 0.5 and black at 1. The default direction is left to
// right.
GradientDefinition ThreeStops()
{
    GradientDefinition definition;
    definition.stops = GradientDefinition::Templates().first();
    return definition;
}

// sendEvent delivers at once, so the label's reaction is complete when this returns.
void Press(QWidget *label, Qt::MouseButton button, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
}

// In a move event no single button is the cause, so the button is NoButton and the held left
// button is given in the button state. The point may lie outside the label.
void Drag(QWidget *label, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
}

// Returns null when no entry has exactly this text. The callers use the result without checking,
// so the texts must match those of the menu.
QAction *Entry(QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class FillDialogTests : public QObject
{
    Q_OBJECT

private slots:
    void elementTextClosesEveryTagAndKeepsLastValue()
    {
        CXmlNode root(L"g");
        root.SetAttribute(L"a", L"1");
        // This attribute is expected to leave no trace in the text, unlike its neighbours.
        root.SetAttribute(L"boxx", L"4");
        root.SetAttribute(L"b", L"2");
        // Setting a name again replaces its value and moves it to the end: "a" was set first, yet
        // it is written after "b" with the value 3.
        root.SetAttribute(L"a", L"3");
        root.AddChild(CXmlNode(L"rect"));
        // An element without children still gets its own closing tag on a separate line, not the
        // short "/>" form.
        QCOMPARE(QString::fromStdWString(root.ToString()),
                 QStringLiteral("<g b=\"2\" a=\"3\">\n<rect>\n</rect>\n</g>\n"));
    }

    void freshGradientIsFirstTemplateLeftToRight()
    {
        CDlgGradient dialog;
        const QVector<Element> elements = Parsed(dialog.GetGradientText());
        QVERIFY(!elements.isEmpty());
        QCOMPARE(elements[0].tag, QStringLiteral("linearGradient"));
        QCOMPARE(elements[0].values({"x1", "y1", "x2", "y2"}), QStringList({"0", "0", "1", "0"}));
        const QVector<Element> stops = Named(elements, QStringLiteral("stop"));
        QCOMPARE(stops.size(), 3);
        // Colour, opacity and offset of each stop. The offsets at the ends are written as plain
        // "0" and "1", the one between them with six decimals, and the comparison is on the text.
        const QStringList expected[] = {{"#000000", "1", "0"}, {"#FFFFFF", "1", "0.500000"}, {"#000000", "1", "1"}};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(stops[i].values({"stop-color", "stop-opacity", "offset"}), expected[i]);
        QCOMPARE(dialog.findChild<QSlider *>()->value(), 100);
        QCOMPARE(dialog.findChild<QPushButton *>("pushButtonColorPick")->property("color").value<QColor>(),
                 QColor(Qt::blue));
    }

    void gradientDirections_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("ends");
        // Each row gives x1, y1, x2, y2. In SVG y grows downwards, so the direction from bottom
        // left to top right starts at y1 = 1 and ends at y2 = 0. Direction 0 is not listed because
        // the fresh dialog above covers it.
        QTest::newRow("top to bottom") << 1 << QStringList({"0", "0", "0", "1"});
        QTest::newRow("top-left to bottom-right") << 2 << QStringList({"0", "0", "1", "1"});
        QTest::newRow("bottom-left to top-right") << 3 << QStringList({"0", "1", "1", "0"});
    }

    void gradientDirections()
    {
        QFETCH(int, direction);
        QFETCH(QStringList, ends);
        GradientDefinition definition = ThreeStops();
        definition.direction = direction;
        QCOMPARE(Parsed(definition.GradientText()).value(0).values({"x1", "y1", "x2", "y2"}), ends);
    }

    void radialFocusFollowsDrag()
    {
        CDlgGradient dialog;
        dialog.findChild<QPushButton *>("pushButtonRadient")->click();
        // A new radial gradient has its focus in the centre. Only the focus is written with six
        // decimals.
        QCOMPARE(Parsed(dialog.GetGradientText()).value(0).values({"cx", "cy", "r", "fx", "fy"}),
                 QStringList({"0.5", "0.5", "0.5", "0.500000", "0.500000"}));
        auto *preview = dialog.findChild<QLabel *>("LabelPeView");
        Press(preview, Qt::LeftButton, QPoint(103, 98));
        // The focus follows the pointer itself, not the distance moved since the press, at 200
        // pixels to the unit: 250 / 200 = 1.25 and -10 / 200 = -0.05. Points outside the preview
        // are not pulled back to the range 0 to 1.
        Drag(preview, QPoint(250, -10));
        const Element root = Parsed(dialog.GetGradientText()).value(0);
        QCOMPARE(root.tag, QStringLiteral("radialGradient"));
        QCOMPARE(root.values({"fx", "fy"}), QStringList({"1.250000", "-0.050000"}));
    }

    void headToTailMirrorsStops()
    {
        GradientDefinition definition;
        definition.stops = {{Qt::red, 0, false}, {Qt::green, 0.25f, false}, {Qt::blue, 1, false}};
        definition.HeadToTail();
        // Each position p becomes 1 - p and the order is reversed to keep the list ascending: 0.25
        // moves to 0.75, and red goes from the start to the end.
        QCOMPARE(Positions(definition.stops), QList<float>({0, 0.75f, 1}));
        QCOMPARE(definition.stops[0].color, QColor(Qt::blue));
        QCOMPARE(definition.stops[2].color, QColor(Qt::red));
    }

    void barPressSelectsOrInserts_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("count");
        const int middle = GradientDefinition::BarX(0.5f, BarWidth);
        // A press 7 pixels beside a stop still selects it and adds nothing.
        QTest::newRow("near the middle stop") << middle + 7 << 1 << 3;
        // 40 pixels away is too far to hit the middle stop, so a new stop goes in after it as
        // index 2 and the count rises from 3 to 4.
        QTest::newRow("between two stops") << middle + 40 << 2 << 4;
        // Presses outside the bar are moved to its nearer end, where they hit the stop that
        // already stands there.
        QTest::newRow("left of the bar acts at its start") << 2 << 0 << 3;
        QTest::newRow("right of the bar acts at its end") << BarWidth << 2 << 3;
    }

    void barPressSelectsOrInserts()
    {
        QFETCH(int, x);
        QFETCH(int, selected);
        QFETCH(int, count);
        GradientDefinition definition = ThreeStops();
        definition.Press(x, BarWidth, Qt::red);
        QCOMPARE(definition.stops.size(), count);
        // Exactly one stop may be selected after a press; an old selection left behind would fail
        // here.
        for (int i = 0; i < count; ++i)
            QCOMPARE(definition.stops[i].selected, i == selected);
        // Four stops mean that one was inserted, and it takes the colour given to Press.
        if (count == 4)
            QCOMPARE(definition.stops[selected].color, QColor(Qt::red));
    }

    void rightPressRemovesOnlyInnerStops()
    {
        CDlgGradient dialog;
        auto *bar = dialog.findChild<QLabel *>("LabelMultiColor");
        // The first and last stops stay, so the gradient keeps its colours at 0 and 1.
        Press(bar, Qt::RightButton, QPoint(GradientDefinition::BarX(0, BarWidth), 45));
        Press(bar, Qt::RightButton, QPoint(GradientDefinition::BarX(1, BarWidth), 45));
        QCOMPARE(dialog.Definition().stops.size(), 3);
        // Three pixels off the stop is still close enough to remove it.
        Press(bar, Qt::RightButton, QPoint(GradientDefinition::BarX(0.5f, BarWidth) + 3, 45));
        QCOMPARE(Positions(dialog.Definition().stops), QList<float>({0, 1}));
    }

    void draggingFirstStopLeavesOneAtTheStart()
    {
        GradientDefinition definition = ThreeStops();
        // The press selects the first stop, which DragSelected then moves.
        definition.Press(GradientDefinition::BarX(0, BarWidth), BarWidth, Qt::red);
        definition.DragSelected(GradientDefinition::BarX(0.4f, BarWidth), BarWidth);
        // The start may not be left empty: a black stop takes the old place at 0, unselected, and
        // the dragged stop becomes index 1. That makes four stops out of three.
        QCOMPARE(definition.stops.size(), 4);
        QCOMPARE(definition.stops[0].position, 0.f);
        QCOMPARE(definition.stops[0].color, QColor(Qt::black));
        QVERIFY(!definition.stops[0].selected);
        QVERIFY(definition.stops[1].selected);
    }

    void transparentColourAndSliderReachSelectedStop()
    {
        CDlgGradient dialog;
        // Selects the middle stop first, because the colour and the slider below act on the
        // selected stop.
        Press(dialog.findChild<QLabel *>("LabelMultiColor"), Qt::LeftButton,
              QPoint(GradientDefinition::BarX(0.5f, BarWidth), 45));
        dialog.OnColor(Qt::transparent);
        QCOMPARE(Named(Parsed(dialog.GetGradientText()), "stop").value(1).values({"stop-opacity"}), QStringList("0"));
        dialog.findChild<QSlider *>()->setValue(50);
        // The slider is in percent and the result is cut, not rounded: 255 * 50 / 100 = 127.5
        // gives 127.
        QCOMPARE(dialog.Definition().stops[1].color.alpha(), 127);
        // An index of -1 stands for no history entry, and the three stops must still be there
        // afterwards.
        dialog.OncurrentHistoryIndexChanged(-1);
        QCOMPARE(dialog.Definition().stops.size(), 3);
    }

    void freshPatternText()
    {
        CDlgPattern dialog;
        const QString text = QString::fromStdWString(dialog.GetPatternText());
        // Compared as raw text because this also pins the order of the attributes, which a
        // comparison by name would not notice.
        QVERIFY(text.startsWith(QStringLiteral("<pattern patternUnits=\"userSpaceOnUse\" "
                                               "patternContentUnits=\"userSpaceOnUse\" height=\"10\" width=\"10\">\n")));
        QVERIFY(text.endsWith(QStringLiteral("</pattern>\n")));
        const QVector<Element> elements = Parsed(dialog.GetPatternText());
        QCOMPARE(Named(elements, "rect").value(0).values({"fill", "fill-opacity"}), QStringList({"#FFFFFF", "1"}));
        const QVector<Element> lines = Named(elements, QStringLiteral("line"));
        QCOMPARE(lines.size(), 1);
        // The fresh pattern has a single mark, one unit long, in the top left corner of its 10 by
        // 10 tile.
        QCOMPARE(lines[0].values({"x1", "x2", "y1", "y2", "stroke", "stroke-opacity"}),
                 QStringList({"0", "1", "0", "0", "#000000", "1"}));
    }

    void gridPatternPutsVerticalMarkFirst()
    {
        CDlgPattern dialog;
        dialog.findChild<QPushButton *>("pushButton9")->click();
        const QVector<Element> lines = Named(Parsed(dialog.GetPatternText()), QStringLiteral("line"));
        QCOMPARE(lines.size(), 2);
        // The vertical mark runs down the left edge and the horizontal one along the top, each 10
        // units long. The test pins this order as well as the coordinates.
        QCOMPARE(lines[0].values({"x1", "x2", "y1", "y2"}), QStringList({"0", "0", "0", "10"}));
        QCOMPARE(lines[1].values({"x1", "x2", "y1", "y2"}), QStringList({"0", "10", "0", "0"}));
    }

    void transparentForegroundIsOpaqueBlack()
    {
        CDlgPattern dialog;
        // Qt::transparent is black with zero alpha. The pattern drops alpha, so the foreground
        // turns into opaque black and the background's alpha of 40 becomes an opacity of 1.
        dialog.OnMenuForeColor(Qt::transparent);
        dialog.OnMenuBackColor(QColor(255, 0, 0, 40));
        const QVector<Element> elements = Parsed(dialog.GetPatternText());
        QCOMPARE(Named(elements, "rect").value(0).values({"fill", "fill-opacity"}), QStringList({"#FF0000", "1"}));
        QCOMPARE(Named(elements, "line").value(0).values({"stroke", "stroke-opacity"}), QStringList({"#000000", "1"}));
        // The same rule holds for the tile picture: in tile 0 the pixel at (0, 0) belongs to the
        // mark and takes the foreground, and the one beside it takes the background.
        const QImage tile = PatternDefinition::RecolouredTile(QImage(":/images/pattern.png"), 0, Qt::transparent,
                                                              Qt::red);
        QCOMPARE(tile.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(tile.pixelColor(1, 0), QColor(Qt::red));
    }

    void patternSheetIsBlackOnWhite()
    {
        const QImage sheet(QStringLiteral(":/images/pattern.png"));
        // Twelve tiles of 32 by 32 pixels, one below the other, make a sheet 384 pixels high.
        QCOMPARE(sheet.size(), QSize(32, 32 * 12));
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) {
                // The mask removes the alpha byte, so only red, green and blue are compared. A
                // pixel that is neither black nor white, for instance from a smoothed edge, fails
                // and is named in the message.
                const QRgb rgb = sheet.pixel(x, y) & 0xFFFFFF;
                QVERIFY2(rgb == 0 || rgb == 0xFFFFFF, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void colourMenuEmitsAcceptedFillsOnly()
    {
        CMenuColor menu(1, nullptr);
        QStringList gradients;
        QStringList patterns;
        connect(&menu, &CMenuColor::colorSelectedRadient, this,
                [&](std::wstring text) { gradients << QString::fromStdWString(text); });
        connect(&menu, &CMenuColor::colorSelectedPattern, this,
                [&](std::wstring text) { patterns << QString::fromStdWString(text); });
        // One answer is queued for each dialog, just before the entry that opens it.
        answerNextModal<CDlgGradient>([](CDlgGradient *dialog) { dialog->OnOk(); });
        Entry(menu, QStringLiteral("渐变色填充"))->trigger();
        QCOMPARE(gradients.size(), 1);
        QVERIFY(gradients[0].startsWith(QStringLiteral("<linearGradient")));
        // The cancelled pattern comes before the accepted one, so the list must still be empty in
        // between and then hold exactly one text.
        answerNextModal<CDlgPattern>([](CDlgPattern *dialog) { dialog->OnCancel(); });
        Entry(menu, QStringLiteral("网纹填充"))->trigger();
        QCOMPARE(patterns.size(), 0);
        answerNextModal<CDlgPattern>([](CDlgPattern *dialog) { dialog->OnOK(); });
        Entry(menu, QStringLiteral("网纹填充"))->trigger();
        QCOMPARE(patterns.size(), 1);
    }
};

// Returns the result of qExec, which is nonzero when a test failed.
int runFillDialogTests(int argc, char **argv)
{
    FillDialogTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_filldialogs.moc"
