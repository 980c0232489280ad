// How the windows look to the user, rendered offscreen with the program's own
// font and style sheet and judged by their pixels: disabled controls, the big
// dialogs on a small screen, the arrows of spin and combo boxes, the text of
// the progress strip and the laser button.
#include "fenlowresources.h"
#include "frmmachinesettings.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "layermainwindow.h"
#include "mainwindowrig.h"
#include "myprogress.h"
#include "screenfit.h"
#include "startup.h"
#include "styledtoolbutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

// The grey value of the darkest pixel: the ink of a control's text or arrow.
int darkestInk(const QImage &image)
{
    // An image without pixels gives 255, the lightest value. Both look helpers return such images
    // when they find no control, so the check for dark enabled text then fails.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

int countPixels(const QImage &image, const std::function<bool(QRgb)> &test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

QImage shot(QWidget *widget, const QRect &area = QRect())
{
    // A null area means the whole widget. The grab renders the widget itself, so other windows may
    // cover it; RGB32 drops transparency so that the pixel tests see plain colours.
    return widget->grab(area.isNull() ? widget->rect() : area).toImage().convertToFormat(QImage::Format_RGB32);
}

void keepScreenshot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

template<typename T>
T *child(const QObject &parent, const char *name)
{
    // The search covers children at any depth and needs both the type and the object name to
    // match. A miss ends the whole test program, so callers use the result without a check.
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// A control as it looks enabled and disabled, its own state switched (its
// groups enabled, as they are with a machine connected).
struct LookPair
{
    QImage enabled;
    QImage disabled;
};

void enableWithGroups(QWidget *control)
{
    // A widget counts as enabled only when its parents are too, so the climb goes up to the
    // window; one disabled group would leave the control drawn grey.
    for (QWidget *widget = control; widget; widget = widget->parentWidget())
        widget->setEnabled(true);
}

LookPair lookOf(QWidget *control, const std::function<QImage()> &take)
{
    // take is called twice and must grab afresh each time. The parents stay enabled for the second
    // picture, so it shows the control's own disabled state; the control is left disabled.
    enableWithGroups(control);
    const QImage enabled = take();
    control->setEnabled(false);
    const QImage disabled = take();
    return {enabled, disabled};
}

} // namespace

class tst_Appearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void disabledControlsLookLighter_data();
    void disabledControlsLookLighter();
    void fittedGeometry_data();
    void fittedGeometry();
    void bigDialogsKeepTheirButtonsOnScreen_data();
    void bigDialogsKeepTheirButtonsOnScreen();
    void spinAndComboBoxesShowTheirArrows();
    void progressTextReadsOverTheBar_data();
    void progressTextReadsOverTheBar();
    void laserButtonShowsItsState();
    void layoutCanvasShowsTheWholeBed();

private:
    LookPair mainWindowLook(const QString &control);
    LookPair settingsLook(const QString &control);

    // One main window serves the tests, opened in initTestCase and closed in cleanupTestCase, so a
    // change one test makes to it is still there for the next.
    MainWindowRig m_rig;
};

void tst_Appearance::initTestCase()
{
    initFenlowResources();
    // Font and style sheet are set before the window is opened, so that its sizes and colours are
    // the program's own from the start.
    QVERIFY(Startup::initializeFont());
    QVERIFY(Startup::loadStyleSheet());
    m_rig.open();
    QVERIFY(QTest::qWaitForWindowExposed(m_rig.window()));
}

void tst_Appearance::cleanupTestCase()
{
    m_rig.close();
}

// ---- disabled controls ------------------------------------------------------

void tst_Appearance::disabledControlsLookLighter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("Job button") << "main" << "cmdFileSend";
    QTest::newRow("menu entry") << "main" << "actFileSaveAs";
    QTest::newRow("settings field") << "settings" << "txtSimplifyPrecision";
    QTest::newRow("settings caption") << "settings" << "lblSimpilyPrecision";
    QTest::newRow("settings combo box") << "settings" << "cboRestoreMode";
}

void tst_Appearance::disabledControlsLookLighter()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    const LookPair look = window == QLatin1String("main") ? mainWindowLook(control) : settingsLook(control);
    keepScreenshot(look.enabled, control + QStringLiteral("-enabled"));
    keepScreenshot(look.disabled, control + QStringLiteral("-disabled"));
    const int enabledInk = darkestInk(look.enabled);
    const int disabledInk = darkestInk(look.disabled);
    // Enabled text keeps its dark grey; disabled text is clearly lighter.
    QVERIFY2(enabledInk <= 110, qPrintable(QString::number(enabledInk)));
    // With enabled ink at 100, disabled ink has to be 150 or more.
    QVERIFY2(disabledInk - enabledInk >= 50, qPrintable(QStringLiteral("%1 / %2").arg(enabledInk).arg(disabledInk)));
}

LookPair tst_Appearance::mainWindowLook(const QString &control)
{
    frmMain *window = m_rig.window();
    // A menu entry is a QAction and not a widget, so it has no picture of its own: the menu is
    // opened and the entry's rectangle cut out of it.
    if (auto *action = window->findChild<QAction *>(control)) {
        QMenu *menu = child<QMenu>(*window, "mnuFile");
        // popup returns at once, unlike exec, which would block the test; the entry's place is
        // asked for after the menu is laid out on screen.
        menu->popup(window->mapToGlobal(QPoint(20, 20)));
        if (!QTest::qWaitForWindowExposed(menu))
            return {};
        action->setEnabled(true);
        const QImage enabled = shot(menu, menu->actionGeometry(action));
        action->setEnabled(false);
        const QImage disabled = shot(menu, menu->actionGeometry(action));
        menu->hide();
        return {enabled, disabled};
    }
    auto *widget = window->findChild<QWidget *>(control);
    if (!widget)
        return {};
    return lookOf(widget, [widget] { return shot(widget); });
}

LookPair tst_Appearance::settingsLook(const QString &control)
{
    frmSettings dialog;
    dialog.applyInitialValues();
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return {};
    auto *widget = dialog.findChild<QWidget *>(control);
    if (!widget)
        return {};
    // The dialog's own rule switches these with their check boxes.
    child<QCheckBox>(dialog, "chkSimplify")->setChecked(true);
    // Both boxes are ticked whichever control is wanted, and before lookOf, because ticking later
    // could switch the control under its pictures.
    child<QCheckBox>(dialog, "chkMoveOnRestore")->setChecked(true);
    return lookOf(widget, [widget] { return shot(widget); });
}

// ---- dialogs on small screens -------------------------------------------------

void tst_Appearance::fittedGeometry_data()
{
    // Wanted, minimum and expected leave out the window frame, while available includes room for
    // it. With the frame of 2, 24, 2 and 1 used by the test, a laptop screen of 1366 x 768 leaves
    // 1362 x 743 for the contents.
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    QTest::newRow("settings, room enough") << QRect(100, 50, 961, 846) << QSize(400, 300) << fullHd
                                           << QRect(100, 50, 961, 846);
    // Only the height is too large: it drops from 846 to 743, and the top moves from 50 to 24,
    // just below the title bar, while x stays 100.
    QTest::newRow("settings on a laptop") << QRect(100, 50, 961, 846) << QSize(400, 300) << laptop
                                          << QRect(100, 24, 961, 743);
    QTest::newRow("GRBL settings on a laptop") << QRect(0, 0, 1043, 846) << QSize(300, 200) << laptop
                                               << QRect(2, 24, 1043, 743);
    // Moved and not shrunk: 1366 - 2 - 961 gives x = 403.
    QTest::newRow("off the right edge") << QRect(1000, 100, 961, 500) << QSize(400, 300) << laptop
                                        << QRect(403, 100, 961, 500);
    QTest::newRow("wider than the screen") << QRect(0, 0, 1500, 500) << QSize(400, 300) << laptop
                                           << QRect(2, 24, 1362, 500);
    // The minimum wins over the screen: the height becomes 900 and the bottom runs off, with the
    // title bar kept in view.
    QTest::newRow("minimum larger than the screen") << QRect(0, 0, 961, 846) << QSize(400, 900) << laptop
                                                    << QRect(2, 24, 961, 900);
    // The available area starts at row 32, so y is 32 + 24 = 56 and the height 736 - 25 = 711.
    QTest::newRow("beside a panel") << QRect(0, 0, 961, 846) << QSize(400, 300) << QRect(0, 32, 1366, 736)
                                    << QRect(2, 56, 961, 711);
}

void tst_Appearance::fittedGeometry()
{
    QFETCH(QRect, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QMargins frame(2, 24, 2, 1);   // a title bar and thin borders
    QCOMPARE(ScreenFit::fittedGeometry(wanted, minimum, frame, available), expected);
}

void tst_Appearance::bigDialogsKeepTheirButtonsOnScreen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("settings") << "settings" << QStringList{"cmdDefaults", "cmdOK", "cmdCancel"};
    QTest::newRow("GRBL settings") << "machine" << QStringList{"pushButton_read", "pushButton_write"};
}

// Offscreen (800 x 600) and on a 1366 x 768 virtual X server (a second CTest run).
void tst_Appearance::bigDialogsKeepTheirButtonsOnScreen()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, buttons);
    frmMain *window = m_rig.window();
    QDialog *shown = dialog == QLatin1String("settings") ? static_cast<QDialog *>(new frmSettings(window))
                                                           : new frmMachineSettings(window);
    // Deletes the dialog when the test ends; otherwise it would live on as a child of the shared
    // main window.
    std::unique_ptr<QDialog> owner(shown);
    const QSize partSize = shown->size();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QRect screen = shown->screen()->availableGeometry();
    // partSize was read before show, where fitting may change it. Unless the dialog starts out
    // taller than the screen, the checks below would pass without any fitting.
    QVERIFY(partSize.height() > screen.height());
    QVERIFY2(screen.contains(shown->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(shown->x())
                                                                    .arg(shown->y())
                                                                    .arg(shown->width())
                                                                    .arg(shown->height())));
    for (const QString &name : buttons) {
        auto *button = shown->findChild<QAbstractButton *>(name);
        QVERIFY(button && button->isVisible());
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(screen.contains(onScreen), qPrintable(name));
        // A button may lie within the screen and still be cut off by the dialog's edge, which
        // isVisible does not notice, so it is checked against the dialog too.
        QVERIFY2(shown->rect().contains(QRect(button->mapTo(shown, QPoint(0, 0)), button->size())), qPrintable(name));
    }
    keepScreenshot(shot(shown), dialog + QStringLiteral("-on-800x600"));
}

// ---- arrows -----------------------------------------------------------------

// The film-cutting depths keep the standard arrows; a framed box must still
// draw them, and a combo box its drop-down arrow without a dark bevel.
void tst_Appearance::spinAndComboBoxesShowTheirArrows()
{
    frmSettings dialog;
    dialog.applyInitialValues();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *depth = child<QDoubleSpinBox>(dialog, "dSpinBox_SVG_Z");
    depth->setValue(1.0);   // both arrows can step
    const QImage box = shot(depth);
    keepScreenshot(box, QStringLiteral("film-depth-spin-box"));
    const int buttonWidth = 16;
    // In a box of 100 x 24 the up arrow is sought in columns 84 to 99 of rows 0 to 11, the down
    // arrow in rows 12 to 23.
    const QRect up(box.width() - buttonWidth, 0, buttonWidth, box.height() / 2);
    const QRect down(box.width() - buttonWidth, box.height() / 2, buttonWidth, box.height() / 2);
    QVERIFY(darkestInk(box.copy(up)) < 120);
    QVERIFY(darkestInk(box.copy(down)) < 120);
    depth->setValue(0.0);   // at its lower end the down arrow is greyed
    QVERIFY(darkestInk(shot(depth).copy(down)) > 150);

    auto *combo = child<QComboBox>(dialog, "cboBaud");
    const QImage comboShot = shot(combo);
    keepScreenshot(comboShot, QStringLiteral("combo-box"));
    // Leaves out the outermost pixel at the right, top and bottom, where a frame would count as
    // ink: a combo box of 100 x 24 gives columns 82 to 98 and rows 1 to 22.
    const QImage dropDown = comboShot.copy(QRect(comboShot.width() - 18, 1, 17, comboShot.height() - 2));
    QVERIFY(darkestInk(dropDown) < 120);   // the arrow
    const int shaded = countPixels(dropDown, [](QRgb pixel) { return qGray(pixel) < 235; });
    // The arrow may darken less than a fifth of the area: in 17 x 22 pixels, fewer than 74 may be
    // darker than 235.
    QVERIFY2(shaded < dropDown.width() * dropDown.height() / 5, qPrintable(QString::number(shaded)));
}

// ---- progress strip -----------------------------------------------------------

void tst_Appearance::progressTextReadsOverTheBar_data()
{
    QTest::addColumn<bool>("timeText");
    QTest::newRow("count at the right end") << false;
    QTest::newRow("time at the left end") << true;
}

void tst_Appearance::progressTextReadsOverTheBar()
{
    QFETCH(bool, timeText);
    QWidget strip;
    strip.setStyleSheet(QStringLiteral("QWidget { color: rgb(100, 100, 100); }"));
    strip.resize(600, 20);
    auto *progress = new myProgress(&strip);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    progress->resize(strip.size());
    progress->setTotal(1);
    progress->setCurrent(0);
    progress->setLeftText(QStringLiteral("Time:00:01:05s"));
    // The strip is 600 wide, so the count is looked for in columns 510 to 599 and the time in
    // columns 0 to 89.
    const QRect text = timeText ? QRect(0, 0, 90, strip.height()) : QRect(strip.width() - 90, 0, 90, strip.height());
    // Values from 130 to 215 count as neither light nor dark, which keeps the blended edge pixels
    // of letters from deciding a check.
    const auto light = [](QRgb pixel) { return qGray(pixel) > 215; };
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 130; };

    progress->setValue(0);
    const QImage onTrack = shot(&strip, text);
    QVERIFY(countPixels(onTrack, dark) > 10);

    progress->setValue(100);
    const QImage onBar = shot(&strip, text);
    keepScreenshot(onBar, QLatin1String(timeText ? "progress-time-on-bar" : "progress-text-on-bar"));
    QVERIFY(countPixels(onBar, light) > 10);   // white letters on the blue
    // Blue pixels have far more blue than red and are not counted, so what is left in this range
    // is grey text: grey 100 has a difference of 0.
    const auto grey = [](QRgb pixel) { return qAbs(qRed(pixel) - qBlue(pixel)) < 30 && qGray(pixel) < 150; };
    QCOMPARE(countPixels(onBar, grey), 0);     // no grey letters left on it

    // Of 600 pixels 8% is 48, inside the time's 0 to 89, and 93% is 558, inside the count's 510 to
    // 599.
    progress->setValue(timeText ? 8 : 93);   // the bar ends inside the text: both inks at once
    const QImage split = shot(&strip, text);
    QVERIFY(countPixels(split, light) > 0 && countPixels(split, dark) > 0);
}

// ---- laser button -------------------------------------------------------------

void tst_Appearance::laserButtonShowsItsState()
{
    auto *laser = child<StyledToolButton>(*m_rig.window(), "cmdSpindle");
    enableWithGroups(laser);
    laser->setChecked(false);
    const QImage off = shot(laser);
    laser->setChecked(true);
    const QImage on = shot(laser);
    laser->setChecked(false);
    keepScreenshot(off, QStringLiteral("laser-off"));
    keepScreenshot(on, QStringLiteral("laser-on"));
    const auto vividRed = [](QRgb pixel) { return qRed(pixel) > 220 && qGreen(pixel) < 130 && qBlue(pixel) < 130; };
    const int area = on.width() * on.height();
    // More than a third of the button has to be red while it is checked, so a few red pixels do
    // not pass; unchecked, not one such pixel is allowed.
    QVERIFY(countPixels(on, vividRed) > area / 3);
    QCOMPARE(countPixels(off, vividRed), 0);
}

// ---- layout canvas ------------------------------------------------------------

// The part of the canvas view that no panel floating over it covers.
static QRect openPartOfTheCanvas(const layerMainWindow &editor)
{
    const QWidget *viewport = editor.getView()->viewport();
    QRect open = viewport->rect();
    // Panel and viewport are compared through screen coordinates, which works whatever parents the
    // panels have.
    const auto mapped = [viewport](const QWidget *panel) {
        return QRect(viewport->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))), panel->size());
    };
    // right() of a QRect is its last column, so a tool column covering 0 to 49 makes the open part
    // begin at 50.
    open.setLeft(mapped(child<QWidget>(editor, "widget_toolbar")).right() + 1);
    open.setTop(mapped(child<QWidget>(editor, "widget_actionbar")).bottom() + 1);
    open.setRight(qMin(open.right(), mapped(child<QWidget>(editor, "scrollArea")).left() - 1));
    return open;
}

// At a laptop's 1366 x 768 the edit tab opens with the whole bed in view,
// clear of the tool column, the action bar and the property panel.
void tst_Appearance::layoutCanvasShowsTheWholeBed()
{
    frmMain *window = m_rig.window();
    window->resize(1366, 768);
    window->switchWorkMode(2);
    child<QTabWidget>(*window, "tabWidget")->setCurrentIndex(1);
    auto *editor = window->findChild<layerMainWindow *>();
    QVERIFY(QTest::qWaitFor([editor] { return editor->isVisible(); }));
    // Worked out anew on each call, because the view's scale may change while the test waits; the
    // scene rectangle maps to a polygon, hence the bounding rectangle.
    const auto bedOnCanvas = [editor] {
        return editor->getView()->mapFromScene(editor->getScene()->sceneRect()).boundingRect();
    };
    const auto placement = [&] {
        const QRect bed = bedOnCanvas();
        const QRect open = openPartOfTheCanvas(*editor);
        return QStringLiteral("bed %1,%2 %3x%4 in %5,%6 %7x%8")
            .arg(bed.x()).arg(bed.y()).arg(bed.width()).arg(bed.height())
            .arg(open.x()).arg(open.y()).arg(open.width()).arg(open.height());
    };
    // The view fits the bed once the tab's layout has settled.
    QTRY_VERIFY2(openPartOfTheCanvas(*editor).contains(bedOnCanvas()), qPrintable(placement()));
    keepScreenshot(shot(window), QStringLiteral("layout-editor"));
    // The main window is shared, so its first tab is brought back.
    child<QTabWidget>(*window, "tabWidget")->setCurrentIndex(0);
}

// Supplies main with a QApplication, which widgets need; the moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
