/*
 * Checks the editor's menus and tool buttons by triggering their actions and controls directly and
 * watching the signals with QSignalSpy. The palette table, the grid built from it and the colour a
 * grid button reports are checked against each other. The rotation menu is tested through a
 * receiver object that records each step, including the one sent when the menu is destroyed. Where
 * an entry opens a modal colour dialog, the answer is queued before the entry is triggered.
 * Several tests take an entry by its position, so they depend on the order that colourMenuEntries
 * checks.
 */
#include "colorpalette.h"
#include "dlginputname.h"
#include "editortoolbuttons.h"
#include "menucolor.h"
#include "menurotate.h"
#include "modalanswer.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

using RotationSteps = QList<QPair<int, bool>>;

namespace {

// Stands for a canvas view: keeps the rotation steps it is sent.
class RotationReceiver : public QObject
{
    Q_OBJECT

public:
    // Kept in the order of arrival, because the tests compare the whole sequence and not just the
    // final angle.
    RotationSteps steps;

public slots:
    void OnRotate(int nValue, bool bFinish) { steps.append({nValue, bFinish}); }
};

// The entries of a menu as their texts; "-" for a separator, "[grid]" for the palette.
QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else if (qobject_cast<QWidgetAction *>(action))
            texts << QStringLiteral("[grid]");
        else
            texts << action->text();
    }
    return texts;
}

// The colour carried by the first emission. With no emission it is an invalid QColor, which does
// not compare equal to a real colour, so a signal that did not come shows up as a failed
// comparison.
QColor emittedColour(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QColor() : spy.first().first().value<QColor>();
}

} // namespace

class tst_EditorMenus : public QObject
{
    Q_OBJECT

private slots:
    void paletteFollowsItsTable();
    void colourMenuEntries_data();
    void colourMenuEntries();
    void paletteButtonReportsItsColour();
    void transparentEntryReportsNoColour();
    void moreColoursAsksTheColourDialog_data();
    void moreColoursAsksTheColourDialog();
    void rotationMenuSendsSteps_data();
    void rotationMenuSendsSteps();
    void inputNameEndsWithSuffixOnce_data();
    void inputNameEndsWithSuffixOnce();
    void comboMenuReportsIndex();
    void lineButtonsShowTheirBand_data();
    void lineButtonsShowTheirBand();
    void colourButtonPaintsItsColour();
};

void tst_EditorMenus::paletteFollowsItsTable()
{
    // Six rows of eight colours; a colour's index is row * 8 + column. For example 1 * 8 + 3 = 11
    // is the fourth colour of the second row, and index 7 is the last of the first row.
    QCOMPARE(int(g_colorPalette.size()), 48);
    QCOMPARE(g_colorPalette[7], QColor(170, 250, 0));
    QCOMPARE(g_colorPalette[0], QColor(0, 0, 0));
    QCOMPARE(g_colorPalette[1 * 8 + 3], QColor(170, 85, 127));
    QCOMPARE(g_colorPalette[3 * 8 + 1], QColor(255, 0, 0));
    QCOMPARE(g_colorPalette[4 * 8 + 6], QColor(85, 255, 127));
    QCOMPARE(g_colorPalette[47], QColor(255, 255, 255));
    // All table colours are opaque, so none of them can be mistaken for the zero alpha that the
    // transparent entry reports.
    for (const QColor &colour : g_colorPalette)
        QCOMPARE(colour.alpha(), 255);
}

void tst_EditorMenus::colourMenuEntries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");
    const QStringList common = {"transparent", "-", "[grid]", "-", "更多颜色"};
    QTest::newRow("plain") << 0 << common;
    // Type 1 adds its two fill entries after the common ones. With type 0 the colour dialog entry
    // is therefore the last one, which moreColoursAsksTheColourDialog relies on.
    QTest::newRow("with fills") << 1 << common + QStringList{"-", "渐变色填充", "-", "网纹填充"};
}

void tst_EditorMenus::colourMenuEntries()
{
    QFETCH(int, type);
    QFETCH(QStringList, expected);
    CMenuColor menu(type, nullptr);
    QCOMPARE(entries(menu), expected);
    QCOMPARE(menu.colorGrid()->count(), 48);
}

void tst_EditorMenus::paletteButtonReportsItsColour()
{
    CMenuColor menu(0, nullptr);
    // The menu has to be visible first, or the check at the end that it was closed would pass
    // without proving anything.
    menu.show();
    QSignalSpy chosen(&menu, &CMenuColor::colorSelected);
    // Row 0, column 7 of the grid is index 7 of the table, hence the (170, 250, 0) expected below.
    auto *button = qobject_cast<QToolButton *>(menu.colorGrid()->itemAtPosition(0, 7)->widget());
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(20, 20));
    button->defaultAction()->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(emittedColour(chosen), QColor(170, 250, 0));
    QVERIFY(!menu.isVisible());
}

void tst_EditorMenus::transparentEntryReportsNoColour()
{
    CMenuColor menu(0, nullptr);
    QSignalSpy chosen(&menu, &CMenuColor::colorSelected);
    menu.actions().first()->trigger();
    QCOMPARE(chosen.count(), 1);
    // Only alpha is compared, since that is what marks the choice as "no colour".
    QCOMPARE(emittedColour(chosen).alpha(), 0);
}

void tst_EditorMenus::moreColoursAsksTheColourDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_EditorMenus::moreColoursAsksTheColourDialog()
{
    QFETCH(bool, accept);
    CMenuColor menu(0, nullptr);
    menu.show();
    QSignalSpy chosen(&menu, &CMenuColor::colorSelected);
    // Queued before the trigger, which does not return until the dialog is closed. The colour is
    // set in both rows, so the cancelled one shows that a colour picked and then rejected is not
    // reported.
    answerNextModal<QColorDialog>([accept](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(12, 34, 56));
        accept ? dialog->accept() : dialog->reject();
    });
    menu.actions().last()->trigger();
    QVERIFY(!menu.isVisible());
    QCOMPARE(chosen.count(), accept ? 1 : 0);
    if (accept)
        QCOMPARE(emittedColour(chosen), QColor(12, 34, 56));
}

void tst_EditorMenus::rotationMenuSendsSteps_data()
{
    QTest::addColumn<QList<int>>("sliderMoves");
    QTest::addColumn<int>("spinValue");
    QTest::addColumn<RotationSteps>("expected");
    using Steps = RotationSteps;
    // Even a menu that was not used sends the closing {0, true} step.
    QTest::newRow("untouched") << QList<int>{} << 0 << Steps{{0, true}};
    // The steps are differences and not angles: moving to 30 sends 30, and moving on to 45 sends
    // 45 - 30 = 15.
    QTest::newRow("slider 30 then 45") << QList<int>{30, 45} << 0
                                       << Steps{{30, false}, {15, false}, {0, true}};
    // The slider cannot go below 0: it stops there and sends 0 back first.
    QTest::newRow("spin box below the slider") << QList<int>{10} << -30
                                               << Steps{{10, false}, {-10, false}, {-30, false}, {0, true}};
}

void tst_EditorMenus::rotationMenuSendsSteps()
{
    QFETCH(QList<int>, sliderMoves);
    QFETCH(int, spinValue);
    QFETCH(RotationSteps, expected);
    // Declared before the menu so that it outlives it: the last step arrives while the menu is
    // being destroyed.
    RotationReceiver view;
    auto menu = std::make_unique<CMenuRotate>(&view);
    auto *slider = menu->slider()->findChild<QSlider *>("horizontalSlider");
    auto *spinBox = menu->slider()->findChild<QSpinBox *>("spinBox");
    QCOMPARE(slider->maximum(), 360);
    QCOMPARE(spinBox->minimum(), -360);
    for (int value : sliderMoves)
        slider->setValue(value);
    // A spin value of 0 means the row leaves the spin box alone.
    if (spinValue) {
        spinBox->setValue(spinValue);
        // The slider's stop at 0 was written back to the spin box, so the -30 just set is no
        // longer there.
        QCOMPARE(spinBox->value(), 0);
        QCOMPARE(slider->value(), 0);
    }
    // Destroying the menu is what sends the finishing step, so it must happen before the
    // comparison.
    menu.reset();
    QCOMPARE(view.steps, expected);
}

void tst_EditorMenus::inputNameEndsWithSuffixOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("without suffix") << "drawing" << "drawing.svg";
    // Each ".svg" is taken out wherever it stands and one is put at the end: "a.svgb.svg" becomes
    // "ab", then "ab.svg".
    QTest::newRow("suffix inside and at the end") << "a.svgb.svg" << "ab.svg";
    // The search respects case, so ".SVG" counts as part of the name and stays.
    QTest::newRow("other case kept") << "a.SVG" << "a.SVG.svg";
}

void tst_EditorMenus::inputNameEndsWithSuffixOnce()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    CDlgInputName dialog;
    dialog.setName(typed);
    QCOMPARE(dialog.GetName(), expected);
}

void tst_EditorMenus::comboMenuReportsIndex()
{
    CMenuCombox menu;
    QSignalSpy selected(&menu, &CMenuCombox::OnSelect);
    QAction *numbered = menu.addAction(QStringLiteral("4"));
    numbered->setData(4);
    QAction *named = menu.addAction(QStringLiteral("x"));
    named->setData(QStringLiteral("x"));
    // Both entries go to the same slot, which has to find out for itself which one was triggered.
    for (QAction *action : {numbered, named})
        connect(action, &QAction::triggered, &menu, &CMenuCombox::OnSelected);
    numbered->trigger();
    named->trigger();
    QCOMPARE(selected.count(), 2);
    // The reported number belongs to the entry and is not its position: the first entry reports 4.
    // The second one holds no number and reports 0.
    QCOMPARE(selected.at(0).first().toInt(), 4);
    QCOMPARE(selected.at(1).first().toInt(), 0);
}

void tst_EditorMenus::lineButtonsShowTheirBand_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    QTest::newRow("width 3") << 0 << 3 << true;
    // An index outside the strip leaves the button without an icon. The last dash type that has a
    // band is 14, so 14 and 15 test both sides of the edge.
    QTest::newRow("width beyond the strip") << 0 << 40 << false;
    QTest::newRow("dash type 14") << 1 << 14 << true;
    QTest::newRow("dash type 15") << 1 << 15 << false;
    QTest::newRow("negative") << 1 << -1 << false;
}

void tst_EditorMenus::lineButtonsShowTheirBand()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(bool, shown);
    CToolButtonComboxMenu button(kind, nullptr);
    QSignalSpy selected(&button, &CToolButtonComboxMenu::OnSelected);
    button.Select(index);
    // The signal is expected for each row, with the index unchanged, even when there is no band to
    // show for it.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().toInt(), index);
    QCOMPARE(!button.icon().isNull(), shown);
    if (shown)
        QCOMPARE(button.icon().availableSizes().value(0), QSize(100, 20));
}

void tst_EditorMenus::colourButtonPaintsItsColour()
{
    CToolButtonColorMenu button(CToolButtonColorMenu::FillColor, nullptr);
    QSignalSpy selected(&button, &CToolButtonColorMenu::ColorSelected);
    button.OnColorSelect(QColor(10, 200, 30));
    QCOMPARE(selected.count(), 1);
    const QImage picture = button.icon().pixmap(32, 24).toImage();
    QCOMPARE(picture.size(), QSize(32, 24));
    // A point near the lower edge of the 32 by 24 picture, where the chosen colour is painted.
    QCOMPARE(picture.pixelColor(5, 21), QColor(10, 200, 30));
    // A kind that has no picture gives a null icon.
    QVERIFY(CToolButtonColorMenu::MakeIcon(7, Qt::red).isNull());
}

// Returns the result of qExec, which is nonzero when a test failed.
int runEditorMenuTests(int argc, char **argv)
{
    tst_EditorMenus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editormenus.moc"
