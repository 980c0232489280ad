// The power and speed test grid: its form over the canvas and the squares
// and labels it places in one undo step.
#include "appdirs.h"
#include "forminfo.h"
#include "globalerrortips.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"
#include "testenv.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

// Plain pointers into the scene, which this struct does not own. They are good only while the
// window lives, so tests that undo or redo call placedItems again instead of reusing an older
// result.
struct Placed
{
    QList<layerGraphicsItemRect *> squares;
    QList<layerGraphicsSVGItem *> labels;
};

// Sorts the scene's items by dynamic_cast and passes over items of other classes. The lists come
// in the scene's stacking order, not in grid order, so callers look items up by position or sort
// them first.
Placed placedItems(layerMainWindow &window)
{
    Placed placed;
    for (QGraphicsItem *each : window.getScene()->items()) {
        if (auto *square = dynamic_cast<layerGraphicsItemRect *>(each))
            placed.squares << square;
        else if (auto *label = dynamic_cast<layerGraphicsSVGItem *>(each))
            placed.labels << label;
    }
    return placed;
}

// Turns a percentage into the S value by way of a throwaway square that belongs to no scene.
// Expected values thus pass through the item's own conversion and follow whatever power range is
// in force, instead of repeating the formula here.
int sValueOf(int percent)
{
    layerGraphicsItemRect reference{ItemCreateInfo()};
    reference.setLaserPowerPercent(percent);
    return reference.getLaserPower();
}

// Finds the form among the view's descendants, where it exists before it is first shown. The
// result is null if there is none, and the callers use it unchecked.
formInfo *formOf(layerMainWindow &window)
{
    return window.getView()->findChild<formInfo *>();
}

// Goes through the spin boxes and not the fields, since formInfo copies each box into rows and
// cols when it changes; formFieldsAndRanges checks that link.
void setGridSize(formInfo *form, int rows, int cols)
{
    form->findChild<QSpinBox *>("spinBox_row")->setValue(rows);
    form->findChild<QSpinBox *>("spinBox_col")->setValue(cols);
}

// Label texts along one line of the grid, ordered by the other coordinate.
QStringList labelsWhere(const QList<layerGraphicsSVGItem *> &labels, bool column, double at)
{
    QList<layerGraphicsSVGItem *> line;
    // With column true the labels whose x equals `at` are kept, else those whose y does.
    // qFuzzyCompare is relative to the size of its arguments, so an `at` of exactly 0 would match
    // nothing but an exact 0.
    for (layerGraphicsSVGItem *label : labels)
        if (qFuzzyCompare(column ? label->pos().x() : label->pos().y(), at))
            line << label;
    std::sort(line.begin(), line.end(), [column](auto *a, auto *b) {
        return column ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
    });
    QStringList texts;
    for (layerGraphicsSVGItem *label : line)
        texts << label->getTextInfo().text;
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data feeds
// rows to the one it is named after. The class sits in a .cpp file with Q_OBJECT, so the moc
// output has to be included at the end of the file.
class tst_PowerSpeedMatrix : public QObject
{
    Q_OBJECT

private slots:
    void indices_data();
    void indices();
    void fallingValuesEndOnTheLastValue();
    void formFieldsAndRanges_data();
    void formFieldsAndRanges();
    void formSlidesInAndOut();
    void defaultGridInOneUndoStep();
    void unevenPowerSteps();
    void singleSquare();
    void borderModeGivesOutlines();
    void labelFilesAreNeverReused();
    void unwritableLabelsPlaceNothing();
};

// The indices run without a gap from first to last and contain 0, the square on the centre. An
// even count has no middle, so the extra square goes to the positive side: 10 gives -4 to 5, while
// 5 gives the symmetric -2 to 2.
void tst_PowerSpeedMatrix::indices_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("10") << 10 << -4 << 5;
    QTest::newRow("5") << 5 << -2 << 2;
    QTest::newRow("2") << 2 << 0 << 1;
    QTest::newRow("1") << 1 << 0 << 0;
}

void tst_PowerSpeedMatrix::indices()
{
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(PowerSpeedMatrix::firstIndex(count), first);
    QCOMPARE(PowerSpeedMatrix::lastIndex(count), last);
}

// A lowest value above the highest is allowed and gives falling steps. Powers go from 90 to 11 in
// two steps of -39.5, so the middle 50.5 becomes 50. Speeds go from 5000 to 1000 in three steps of
// about -1333.3, giving 3666 and 2333 once the fraction is dropped.
void tst_PowerSpeedMatrix::fallingValuesEndOnTheLastValue()
{
    PowerSpeedMatrix::Settings settings;
    settings.rows = 3;
    settings.cols = 4;
    settings.minPower = 90;
    settings.maxPower = 11;
    settings.minSpeed = 5000;
    settings.maxSpeed = 1000;
    const PowerSpeedMatrix::Grid grid = PowerSpeedMatrix::gridOf(settings, {0, 0});
    QCOMPARE(grid.squares.size(), 12);
    QList<int> powers;
    QList<int> speeds;
    for (const PowerSpeedMatrix::Square &square : grid.squares) {
        // The grid is centred on (0, 0), so the column and the row with index 0 lie exactly on the
        // axes. One such column holds every power and one such row every speed, in the order
        // gridOf lists the squares.
        if (square.pos.x() == 0)
            powers << square.powerPercent;
        if (square.pos.y() == 0)
            speeds << square.speed;
    }
    QCOMPARE(powers, (QList<int>{90, 50, 11}));
    QCOMPARE(speeds, (QList<int>{5000, 3666, 2333, 1000}));
}

// The value column is what a new form starts with, and the ranges are those the boxes enforce.
// Both grid dimensions start at 1, so the form cannot ask for an empty grid.
void tst_PowerSpeedMatrix::formFieldsAndRanges_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("rows") << "spinBox_row" << 1 << 99 << 10 << "";
    QTest::newRow("columns") << "spinBox_col" << 1 << 99 << 10 << "";
    QTest::newRow("lowest power") << "spinBox_minPower" << 1 << 100 << 10 << "%";
    QTest::newRow("highest power") << "spinBox_maxPower" << 1 << 100 << 100 << "%";
    QTest::newRow("lowest speed") << "spinBox_minSpeed" << 1 << 12000 << 6000 << "(mm/min)";
    QTest::newRow("highest speed") << "spinBox_maxSpeed" << 1 << 12000 << 12000 << "(mm/min)";
    QTest::newRow("label speed") << "spinBox_textSpeed" << 1 << 12000 << 3000 << "(mm/min)";
    QTest::newRow("label power") << "spinBox_textPower" << 1 << 100 << 100 << "%";
}

void tst_PowerSpeedMatrix::formFieldsAndRanges()
{
    QFETCH(QString, box);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, suffix);
    formInfo form;
    auto *spinBox = form.findChild<QSpinBox *>(box);
    QVERIFY(spinBox);
    QCOMPARE(spinBox->minimum(), minimum);
    QCOMPARE(spinBox->maximum(), maximum);
    QCOMPARE(spinBox->value(), value);
    QCOMPARE(spinBox->suffix(), suffix);
    QCOMPARE(spinBox->palette().color(QPalette::Highlight), QColor(100, 100, 100));

    // Each field follows its box.
    const QMap<QString, int formInfo::*> fields{
        {"spinBox_row", &formInfo::rows},           {"spinBox_col", &formInfo::cols},
        {"spinBox_minPower", &formInfo::minPower},  {"spinBox_maxPower", &formInfo::maxPower},
        {"spinBox_minSpeed", &formInfo::minSpeed},  {"spinBox_maxSpeed", &formInfo::maxSpeed},
        {"spinBox_textSpeed", &formInfo::textSpeed}, {"spinBox_textPower", &formInfo::textPower}};
    QCOMPARE(form.*fields.value(box), value);
    // The new value is 2 in every row, which differs from all the starting values, so the box does
    // report a change and the field has to follow it.
    spinBox->setValue(minimum + 1);
    QCOMPARE(form.*fields.value(box), minimum + 1);
    QVERIFY(form.fill);
    form.findChild<QRadioButton *>("radioButton_border")->click();
    QVERIFY(!form.fill);
    QVERIFY(!form.findChild<QRadioButton *>("radioButton_fill")->isChecked());
}

// Visibility of a child widget depends on its parents, so the window has to be shown first. The
// form moves over time: its end positions are polled with the QTRY macros, while isVisible must
// already hold right after the toggle.
void tst_PowerSpeedMatrix::formSlidesInAndOut()
{
    layerMainWindow window;
    window.resize(1244, 770);
    window.show();
    formInfo *form = formOf(window);
    QVERIFY(form->isHidden());
    QCOMPARE(form->size(), QSize(537, 302));
    window.getView()->toggleTestMatrixForm();
    QVERIFY(form->isVisible());
    // At rest the form sits in the lower left corner of the view, its top edge 302 pixels, its own
    // height, above the bottom.
    const QRect shown(QPoint(0, window.getView()->height() - 302), QSize(537, 302));
    QTRY_COMPARE(form->geometry(), shown);

    window.getView()->toggleTestMatrixForm();
    QTRY_VERIFY(form->isHidden());
    // Hidden, it is parked exactly one form width left of the view, from where the next toggle
    // brings it back to the same place.
    QCOMPARE(form->x(), -537);

    window.getView()->toggleTestMatrixForm();
    QTRY_COMPARE(form->geometry(), shown);
    form->findChild<QPushButton *>("pushButton_cancel")->click();
    QTRY_VERIFY(form->isHidden());
}

// 10 x 10 from 10 to 100 % and 6000 to 12000 mm/min, filled: 100 squares,
// 10 power labels, 10 speed labels and "P/S", all undone in one step.
void tst_PowerSpeedMatrix::defaultGridInOneUndoStep()
{
    // Declared before the window so that it is destroyed after it; the window's labels have their
    // SVG files in the working folder.
    const TestDataDir data;
    layerMainWindow window;
    control<QComboBox>(&window, "typeface")->setCurrentText("DejaVu Sans");
    formInfo *form = formOf(window);
    // Shown first, so that the isHidden check after the click proves that OK closed the form.
    // Unlike cancel after a toggle, this is checked without waiting.
    form->show();
    form->findChild<QPushButton *>("pushButton_ok")->click();
    QVERIFY(form->isHidden());

    const Placed placed = placedItems(window);
    QCOMPARE(placed.squares.size(), 100);
    QCOMPARE(placed.labels.size(), 21);
    const QPointF centre = window.getScene()->sceneRect().center();
    // Keyed by the offset from the centre, so the maps come out ordered from left to right and
    // from top to bottom. Squares of one column share a key and the last one visited supplies the
    // speed; rows work the same way for power.
    std::map<double, int> speedOfColumn;
    std::map<double, int> powerOfRow;
    for (layerGraphicsItemRect *square : placed.squares) {
        QCOMPARE(square->getSize(), QSizeF(7, 7));
        QVERIFY(square->getFill() && !square->getLineOnly());
        speedOfColumn[square->pos().x() - centre.x()] = square->getRunSpeed();
        powerOfRow[square->pos().y() - centre.y()] = square->getLaserPower();
    }
    QList<double> columns;
    QList<int> speeds;
    for (const auto &column : speedOfColumn) {
        columns << column.first;
        speeds << column.second;
    }
    QCOMPARE(columns, (QList<double>{-40, -30, -20, -10, 0, 10, 20, 30, 40, 50}));
    // Nine steps of 666.67 lead from 6000 to 12000. The squares drop the fraction, so the second
    // is 6666 and the fifth 8666, while the labels checked below round to 6667 and 8667.
    QCOMPARE(speeds, (QList<int>{6000, 6666, 7333, 8000, 8666, 9333, 10000, 10666, 11333, 12000}));
    QList<int> powers;
    for (const auto &row : powerOfRow)
        powers << row.second;
    QList<int> expectedPowers;
    for (int percent = 10; percent <= 100; percent += 10)
        expectedPowers << sValueOf(percent);
    QCOMPARE(powers, expectedPowers);

    // Power labels stand one step of 10 left of the first column at -40, and speed labels 7 above
    // the first row at -40. "P/S" sits in the corner where both lines meet, so it leads both
    // lists.
    QCOMPARE(labelsWhere(placed.labels, true, centre.x() - 50),
             (QStringList{"P/S", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    QCOMPARE(labelsWhere(placed.labels, false, centre.y() - 47),
             (QStringList{"P/S", "6000", "6667", "7333", "8000", "8667", "9333", "10000", "10667", "11333",
                          "12000"}));
    // The labels are engraved too, with the form's own label speed of 3000 and label power of 100
    // %, whatever square they stand beside.
    for (layerGraphicsSVGItem *label : placed.labels) {
        QCOMPARE(label->getKind(), int(KindText));
        QCOMPARE(label->getRunSpeed(), 3000);
        QCOMPARE(label->getLaserPower(), sValueOf(100));
        QCOMPARE(label->getPictureMode(), int(BlackWhite));
    }
    QCOMPARE(window.getToolState(), int(ToolSelect));

    QVERIFY(control<QToolButton>(&window, "toolButton_undo")->isEnabled());
    // A single undo has to remove all 121 items and a single redo has to bring them back, so the
    // squares and labels must share one undo step.
    window.handleUndo();
    QCOMPARE(placedItems(window).squares.size() + placedItems(window).labels.size(), 0);
    window.handleRedo();
    QCOMPARE(placedItems(window).squares.size() + placedItems(window).labels.size(), 121);
}

// The square drops the fraction of its power, the label rounds it.
void tst_PowerSpeedMatrix::unevenPowerSteps()
{
    const TestDataDir data;
    layerMainWindow window;
    formInfo *form = formOf(window);
    form->findChild<QSpinBox *>("spinBox_row")->setValue(8);
    // Called directly with the form, as the OK button is not under test here. Eight rows from 10
    // to 100 % are 90 / 7 = 12.86 apart, so the second row is 22.86 %: 22 for the square and 23 on
    // its label.
    window.createPowerSpeedMatrix(form);
    const Placed placed = placedItems(window);
    const QPointF centre = window.getScene()->sceneRect().center();
    const double secondRow = centre.y() + 10 * (PowerSpeedMatrix::firstIndex(8) + 1);
    for (layerGraphicsItemRect *square : placed.squares)
        if (qFuzzyCompare(square->pos().y(), secondRow))
            QCOMPARE(square->getLaserPower(), sValueOf(22));
    QCOMPARE(labelsWhere(placed.labels, false, secondRow), QStringList{"23"});
}

void tst_PowerSpeedMatrix::singleSquare()
{
    const TestDataDir data;
    layerMainWindow window;
    control<QComboBox>(&window, "typeface")->setCurrentText("DejaVu Sans");
    formInfo *form = formOf(window);
    // With one row and one column there is no step between values, so the lowest power and the
    // lowest speed apply and the square lies on the centre. This also guards the division by count
    // - 1.
    setGridSize(form, 1, 1);
    window.createPowerSpeedMatrix(form);
    const Placed placed = placedItems(window);
    QCOMPARE(placed.squares.size(), 1);
    QCOMPARE(placed.squares.at(0)->pos(), window.getScene()->sceneRect().center());
    QCOMPARE(placed.squares.at(0)->getRunSpeed(), 6000);
    QCOMPARE(placed.squares.at(0)->getLaserPower(), sValueOf(10));
    QStringList texts;
    for (layerGraphicsSVGItem *label : placed.labels)
        texts << label->getTextInfo().text;
    // The sort compares strings, which puts "10" before "6000" and both before "P/S".
    texts.sort();
    QCOMPARE(texts, (QStringList{"10", "6000", "P/S"}));

    // The labels are drawn in the typeface chosen in the editor.
    for (layerGraphicsSVGItem *label : placed.labels) {
        QFile file(label->getSvgPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // The SVG text itself is the failure message, so a wrong font family can be read straight
        // from the test log.
        QVERIFY2(svg.contains("font-family=\"DejaVu Sans\""), svg.constData());
        QVERIFY(svg.contains(label->getTextInfo().text.toUtf8()));
    }
}

void tst_PowerSpeedMatrix::borderModeGivesOutlines()
{
    const TestDataDir data;
    layerMainWindow window;
    formInfo *form = formOf(window);
    setGridSize(form, 2, 3);
    form->findChild<QRadioButton *>("radioButton_border")->click();
    window.createPowerSpeedMatrix(form);
    const Placed placed = placedItems(window);
    QCOMPARE(placed.squares.size(), 6);
    for (layerGraphicsItemRect *square : placed.squares)
        QVERIFY(square->getLineOnly() && !square->getFill());
}

void tst_PowerSpeedMatrix::labelFilesAreNeverReused()
{
    const TestDataDir data;
    layerMainWindow window;
    formInfo *form = formOf(window);
    setGridSize(form, 2, 2);
    window.createPowerSpeedMatrix(form);
    // A 2 x 2 grid has two power labels, two speed labels and "P/S", hence 5 files. The second run
    // leaves the first grid on the canvas, so 10 different paths must be in use; a shared path
    // would let the later text overwrite an earlier label's file.
    QSet<QString> first;
    for (layerGraphicsSVGItem *label : placedItems(window).labels)
        first << label->getSvgPath();
    window.createPowerSpeedMatrix(form);
    QSet<QString> all;
    for (layerGraphicsSVGItem *label : placedItems(window).labels) {
        QVERIFY(label->getSvgPath().startsWith(AppDirs::workingDir() + "/svg_R"));
        all << label->getSvgPath();
    }
    QCOMPARE(first.size(), 5);
    QCOMPARE(all.size(), 10);
}

// A working folder that cannot be made: a toast, and no half grid on the canvas.
void tst_PowerSpeedMatrix::unwritableLabelsPlaceNothing()
{
    const TestDataDir data;
    // A plain file at the folder's path keeps the folder from being created, which makes writing
    // the labels fail.
    QFile blocker(AppDirs::workingDir());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    layerMainWindow window;
    // The toast list is shared by the whole process and may hold toasts from earlier tests, so the
    // test counts the increase and not the total.
    const int before = GlobalErrorTips::instance(&window)->toastList().size();
    window.createPowerSpeedMatrix(formOf(window));
    QCOMPARE(GlobalErrorTips::instance()->toastList().size(), before + 1);
    QCOMPARE(placedItems(window).squares.size() + placedItems(window).labels.size(), 0);
    // A disabled undo button shows that the failed run left no empty step behind.
    QVERIFY(!control<QToolButton>(&window, "toolButton_undo")->isEnabled());
}

// Returns what qExec returns, the number of failed tests, so 0 means that all passed.
int runPowerSpeedMatrixTests(int argc, char **argv)
{
    tst_PowerSpeedMatrix test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_powerspeedmatrix.moc"
