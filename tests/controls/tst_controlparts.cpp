/*
 * Tests three helpers behind the main window's controls, each on small widgets built inside the
 * test. JogPad is driven through press and release calls, and the tests read back the summed
 * direction and the enabled state of its widgets. FormControls is asked to switch controls by
 * object name, and ServiceMenu to show and hide a menu's actions. Buttons that rest come back
 * through the event loop, so those tests wait with QTRY_VERIFY instead of checking at once.
 */
#include "formcontrols.h"
#include "jogpad.h"
#include "servicemenu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The pieces of the main window's controls that hold their own behaviour,
// each on widgets of its own.
class tst_ControlParts : public QObject
{
    Q_OBJECT

private slots:
    void jogPadSumsTheHeldButtons();
    void straightPressLocksThePadAtAStep_data();
    void straightPressLocksThePadAtAStep();
    void releasedButtonRests();
    void homeButtonTakesOneClickOfADouble();
    void formControlsSkipTheLayoutEditor();
    void serviceMenuShowsForAWhile();
};

void tst_ControlParts::jogPadSumsTheHeldButtons()
{
    QWidget pad;
    int steps = 0;
    // The first function supplies the step size, 0.0 meaning continuous jogging; the second is
    // called on each change of direction. The parent is nullptr because the object lives on the
    // stack.
    JogPad jog(&pad, [] { return 0.0; }, [&steps] { ++steps; }, nullptr);
    jog.press(QVector3D(1, 0, 0));
    jog.press(QVector3D(0, 1, 0));
    QCOMPARE(jog.jogDirection(), QVector3D(1, 1, 0));
    jog.release(QVector3D(1, 0, 0));
    QCOMPARE(jog.jogDirection(), QVector3D(0, 1, 0));
    jog.release(QVector3D(0, 1, 0));
    QVERIFY(jog.jogDirection().isNull());
    // Two presses and two releases make four calls, so the release that brings the sum back to
    // zero is reported too.
    QCOMPARE(steps, 4);
}

void tst_ControlParts::straightPressLocksThePadAtAStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("padEnabled");
    QTest::newRow("continuous") << 0.0 << true;
    // With a step set, a straight press disables the whole pad, yet the direction must still be
    // recorded.
    QTest::newRow("step of 5 mm") << 5.0 << false;
}

void tst_ControlParts::straightPressLocksThePadAtAStep()
{
    QFETCH(double, step);
    QWidget pad;
    JogPad jog(&pad, [step] { return step; }, [] {}, nullptr);
    jog.pressStraight(QVector3D(-1, 0, 0));
    QTEST(pad.isEnabled(), "padEnabled");
    QCOMPARE(jog.jogDirection(), QVector3D(-1, 0, 0));
}

void tst_ControlParts::releasedButtonRests()
{
    QWidget pad;
    auto *button = new QPushButton(&pad);
    JogPad jog(&pad, [] { return 0.0; }, [] {}, nullptr);
    jog.press(QVector3D(0, 0, 1));
    jog.releaseAndRest(button, QVector3D(0, 0, 1));
    QVERIFY(jog.jogDirection().isNull());
    // The button is disabled at once, while the direction is already back to zero. QTRY_VERIFY
    // then keeps events running until it is enabled again.
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY(button->isEnabled());
}

void tst_ControlParts::homeButtonTakesOneClickOfADouble()
{
    QWidget pad;
    auto *home = new QPushButton(&pad);
    pad.show();
    JogPad jog(&pad, [] { return 0.0; }, [] {}, nullptr);
    jog.restAfterEachClick(home);
    int homings = 0;
    connect(home, &QPushButton::clicked, home, [&homings] { ++homings; });
    QTest::mouseClick(home, Qt::LeftButton);
    // The second click lands while the button rests. A disabled button emits no clicked signal, so
    // one homing is counted.
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(homings, 1);
    QTRY_VERIFY(home->isEnabled());
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(homings, 2);
}

void tst_ControlParts::formControlsSkipTheLayoutEditor()
{
    QWidget form;
    auto *editor = new QWidget(&form);
    auto *editorButton = new QPushButton(editor);
    // Both buttons carry the same object name. Only the one outside the editor may change, or the
    // layout editor would lose its own button.
    editorButton->setObjectName(QStringLiteral("cmdFileSend"));
    auto *formButton = new QPushButton(&form);
    formButton->setObjectName(QStringLiteral("cmdFileSend"));
    auto *action = new QAction(&form);
    action->setObjectName(QStringLiteral("actFileSaveAs"));

    FormControls controls(&form);
    controls.setEnabled(QStringLiteral("cmdFileSend"), false, editor);
    controls.setEnabled(QStringLiteral("actFileSaveAs"), false, editor);
    // An unknown name has to be passed over without harm.
    controls.setEnabled(QStringLiteral("noSuchControl"), false, editor);
    QVERIFY(!formButton->isEnabled());
    QVERIFY(editorButton->isEnabled());
    QVERIFY(!action->isEnabled());
    // Found once, the control is kept.
    controls.setEnabled(QStringLiteral("cmdFileSend"), true, nullptr);
    QVERIFY(formButton->isEnabled());
}

void tst_ControlParts::serviceMenuShowsForAWhile()
{
    QMenu menu;
    QMenu previewModels;
    QAction *own = menu.addAction(QStringLiteral("own"));
    QMenu *submenu = menu.addMenu(QStringLiteral("sub"));
    // An action inside a submenu has to follow the outer menu, so hiding must reach below the top
    // level.
    auto *inner = new QAction(QStringLiteral("inner"), submenu);
    submenu->addAction(inner);
    ServiceMenu service(&menu, &previewModels, nullptr);

    service.hideUnlessInUse();
    QVERIFY(!menu.menuAction()->isVisible());
    QVERIFY(!own->isVisible());
    QVERIFY(!inner->isVisible());
    service.showForAWhile();
    QVERIFY(menu.menuAction()->isVisible());
    QVERIFY(own->isVisible() && inner->isVisible());
    QCOMPARE(service.hideTimer().interval(), ServiceMenu::kShownMs);
    QVERIFY(service.hideTimer().isActive());
    // The spy starts after the menu is shown, so it counts only what the direct hide below causes.
    // Hiding by hand stops the timer and must not emit hideDue.
    QSignalSpy due(&service, &ServiceMenu::hideDue);
    service.hideUnlessInUse();
    QVERIFY(!menu.menuAction()->isVisible());
    QVERIFY(!service.hideTimer().isActive());
    QCOMPARE(due.count(), 0);
}

// A QApplication must exist before this is called, since the tests create widgets. The return
// value is the number of failed tests, which main adds up.
int runControlPartsTests(int argc, char **argv)
{
    tst_ControlParts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controlparts.moc"
