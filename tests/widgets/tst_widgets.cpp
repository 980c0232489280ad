/*
 * Exercises a set of custom Qt widgets and the arithmetic behind their animations by driving real
 * widget objects and reading back their state and signals. QtTest runs the private slots of one
 * test class; a helper in it delivers hand-made mouse events, and a button subclass exposes
 * protected animation state. Most of the widgets animate or defer their reports, so the tests
 * either let the event loop run with timed waits and signal spies, or call a step function
 * directly with chosen values. Each test builds its own widgets, so no widget state passes between
 * tests. The last test writes a picture instead of comparing one, and only when an environment
 * variable names a folder.
 */
#include "buffergauge.h"
#include "buttonmotion.h"
#include "colorpicker.h"
#include "combobox.h"
#include "comboboxkey.h"
#include "fenlowresources.h"
#include "groupbox.h"
#include "milestone.h"
#include "myprogress.h"
#include "sdcardscrollarea.h"
#include "slider.h"
#include "sliderbox.h"
#include "ui_promotedform.h"
#include "waterzoombutton.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainterPath>
#include <QSpinBox>
#include <QtTest>

// Lets a QVariant hold this pointer type, which QSignalSpy needs to record a signal argument of
// that type. Only the address is stored, so a recorded pointer must not be followed after its
// event is gone.
Q_DECLARE_METATYPE(QMouseEvent *)

// Opens the animated button's state to the tests.
class ProbeButton : public WaterZoomButton
{
public:
    using WaterZoomButton::WaterZoomButton;
    using InteractiveButtonBase::anchorTimeOut;
    int hoverProgress() const { return m_hoverProgress; }
    int clickProgress() const { return m_clickProgress; }
    int rippleRadius() const { return m_rippleRadius; }
    int rippleCount() const { return m_ripples.size(); }
    bool timerRunning() const;
    QPointF currentPoint() const { return m_currentPoint; }
    QPointF foreOffset() const { return m_foreOffset; }
    // Writes the target directly, with no mouse event, so a test can step towards an exact point,
    // even a fractional one.
    void setTarget(QPointF target) { m_targetPoint = target; }
    // Sets both values at once without running the hover animation, which lets a test ask for the
    // shape at a fixed progress.
    void setHoverState(bool hovering, int progress) { m_hovering = hovering; m_hoverProgress = progress; }
};

bool ProbeButton::timerRunning() const
{
    return m_anchorTimer->isActive();
}

// QtTest runs the private slots in declaration order, with initTestCase first. A slot whose name
// ends in _data is not a test itself: it fills the table of rows for the slot of the same name,
// which then runs once per row. A helper must therefore stay out of the slots section, or it would
// be taken for a test.
class tst_Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // widget kit
    void colorPickerShowsColourWithoutSignal();
    void comboBoxReturnKeepsHistory_data();
    void comboBoxReturnKeepsHistory();
    void comboBoxStoreTextDropsOldest();
    void comboBoxKeyLetsOnlyStepKeysThrough_data();
    void comboBoxKeyLetsOnlyStepKeysThrough();
    void comboBoxKeyKeepsOnlyTheLastTypedValue();
    void drawerSlidesAndTakesOverFromWhereItIs();
    void sliderBoxMapsThroughRatio();
    void sliderBoxRatioBelowOneIsOne();
    void sliderBoxReportsOnceAfterSettling();
    void progressBarFollowsPercentWithinTrack();
    void bufferGaugeShowsTheLatestFillOncePerFrame();
    void groupBoxReportsTotalMovementSincePress();

    // animated buttons
    void isqrtKeepsSign_data();
    void isqrtKeepsSign();
    void jitterWithCoincidingTimesNeverDivides();
    void jitterEndsOnCentre();
    void contentModeTransitions_data();
    void contentModeTransitions();
    void propertiesReachableByName();
    void containsPointIncludesEdges();
    void rightClickOnlyWithoutDrag_data();
    void rightClickOnlyWithoutDrag();
    void heldPressReportsLater_data();
    void heldPressReportsLater();
    void clickShrinksAndRestores();
    void foreTrailsTheMouse();
    void waterZoomGrowsWhileHovered();
    void formsBuildThePromotedClasses();
    void screenshots();

private:
    static void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                          Qt::MouseButtons buttons);
};

void tst_Widgets::initTestCase()
{
    initFenlowResources();
    // The run-time half of the metatype declaration at the top; done here so that the type is
    // known before the first spy is made.
    qRegisterMetaType<QMouseEvent *>();
}

// Delivers the event synchronously, so the event can live on the stack and the target's handler
// has finished on return. The argument button is the one that caused the event, while buttons is
// the state after it: a press includes the button, a release leaves it out, and a move passes
// NoButton as the cause.
void tst_Widgets::sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                            Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// ---- widget kit --------------------------------------------------------------

void tst_Widgets::colorPickerShowsColourWithoutSignal()
{
    ColorPicker picker;
    QSignalSpy selected(&picker, &ColorPicker::colorSelected);
    QVERIFY(!picker.color().isValid());
    picker.setColor(QColor(145, 130, 230));
    QCOMPARE(picker.color(), QColor(145, 130, 230));
    // The frame is styled with the colour in hex: 145, 130 and 230 are 91, 82 and e6.
    QCOMPARE(picker.findChild<QFrame *>()->styleSheet(), QStringLiteral("background-color: #9182e6"));
    QCOMPARE(selected.count(), 0);
}

void tst_Widgets::comboBoxReturnKeepsHistory_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("items");
    // The box is already full at three items. Return drops the oldest, "$X", and puts the typed
    // "G0X1" on top.
    QTest::newRow("Return makes room") << int(Qt::Key_Return) << Qt::KeyboardModifiers()
                                       << QStringList{"G0X1", "$H", "?"};
    // A full QComboBox takes no new entry by itself, so without room being made the list stays as
    // it was.
    QTest::newRow("keypad Enter does not") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                           << QStringList{"$H", "?", "$X"};
}

void tst_Widgets::comboBoxReturnKeepsHistory()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, items);
    ComboBox box;
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::InsertAtTop);
    box.setMaxCount(3);
    box.addItems({"$H", "?", "$X"});
    box.setEditText(QStringLiteral("G0X1"));
    QSignalSpy returned(&box, &ComboBox::returnPressed);
    QTest::keyClick(&box, Qt::Key(key), modifiers);
    // Both keys must report exactly once, whether or not the text was stored.
    QCOMPARE(returned.count(), 1);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i)
        shown << box.itemText(i);
    QCOMPARE(shown, items);
    // After either key the box is left with no selection and an empty edit line, ready for the
    // next entry.
    QCOMPARE(box.currentIndex(), -1);
    QVERIFY(box.currentText().isEmpty());
}

void tst_Widgets::comboBoxStoreTextDropsOldest()
{
    ComboBox box;
    box.setEditable(true);
    box.setMaxCount(2);
    box.addItems({"new", "old"});
    box.setEditText(QStringLiteral("M5"));
    // Stores without any key press. With room for two, "M5" goes to the top, "new" moves down and
    // "old" falls off the end.
    box.storeText();
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), QStringLiteral("M5"));
    QCOMPARE(box.itemText(1), QStringLiteral("new"));
    // Storing must not select the new entry, although the box now has one at index 0.
    QCOMPARE(box.currentIndex(), -1);
}

void tst_Widgets::comboBoxKeyLetsOnlyStepKeysThrough_data()
{
    QTest::addColumn<int>("key");
    // Expected index after the key, starting from 1. An unchanged 1 also means that the box must
    // leave the key unaccepted.
    QTest::addColumn<int>("index");
    QTest::newRow("Up") << int(Qt::Key_Up) << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 2;
    QTest::newRow("letter") << int(Qt::Key_A) << 1;
    QTest::newRow("Home") << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << int(Qt::Key_End) << 1;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 1;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 1;
}

void tst_Widgets::comboBoxKeyLetsOnlyStepKeysThrough()
{
    QFETCH(int, key);
    QFETCH(int, index);
    ComboBoxKey box;
    box.addItems({"1", "10", "100"});
    // Starting in the middle leaves room to step both ways; at either end a step key could not
    // move and would look like a refused one.
    box.setCurrentIndex(1);
    // The event is sent by hand instead of with QTest::keyClick, because its accepted flag has to
    // be read afterwards.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QCOMPARE(box.currentIndex(), index);
    // A key the box does not take goes on to the window (the jog keys).
    QCOMPARE(press.isAccepted(), index != 1);
}

void tst_Widgets::comboBoxKeyKeepsOnlyTheLastTypedValue()
{
    ComboBoxKey box;
    box.addItems({"1", "10", "100"});
    for (const QString typed : {QStringLiteral("25"), QStringLiteral("37")}) {
        box.setEditable(true);
        box.setEditText(typed);
        // Leaving edit mode is what commits the typed text. A box that is not editable shows an
        // item's text, so the value has to become an item to stay visible.
        box.setEditable(false);
        QCOMPARE(box.currentText(), typed);
    }
    QCOMPARE(box.count(), 5);
    QCOMPARE(box.itemText(4), QStringLiteral("37"));
    // The typed entry carries 1 as its item data.
    QCOMPARE(box.itemData(4).toInt(), 1);
    QCOMPARE(box.currentIndex(), 4);
    // Unchanged text adds nothing.
    box.setEditable(true);
    box.setEditable(false);
    QCOMPARE(box.count(), 5);
}

void tst_Widgets::drawerSlidesAndTakesOverFromWhereItIs()
{
    QWidget window;
    sdCardScrollarea drawer(&window);
    QCOMPARE(drawer.width(), 0);
    QSignalSpy changed(&drawer, &sdCardScrollarea::updateUI);
    drawer.slideIn();
    // Long enough for the slide to have started and short enough for it to be unfinished; the next
    // check fails if the slide's duration is changed so that this no longer holds.
    QTest::qWait(150);
    const int reached = drawer.width();
    QVERIFY(reached > 0 && reached < sdCardScrollarea::kOpenWidth);
    drawer.slideOut();
    // Shortly after the reversal the width may only have shrunk from where it was. A closing slide
    // that began at the full open width would show up here as a jump above the reached width, and
    // an instant close as 0.
    QTest::qWait(20);
    QVERIFY(drawer.width() <= reached);
    QVERIFY(drawer.width() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(drawer.width(), 0, 10000);
    // The signal must come repeatedly during the slides, not just once at each end.
    QVERIFY(changed.count() > 2);
    drawer.slideIn();
    QTRY_COMPARE_WITH_TIMEOUT(drawer.width(), sdCardScrollarea::kOpenWidth, 10000);
    // The width can also be read as a property by this name, so renaming the property breaks this
    // lookup.
    QCOMPARE(drawer.property("m_width").toInt(), sdCardScrollarea::kOpenWidth);
    // Closes without an animation: the width is checked at once, with no event loop in between.
    // The size hint must drop to 0 too, or a layout would still reserve space for the closed
    // drawer.
    drawer.collapse();
    QCOMPARE(drawer.width(), 0);
    QCOMPARE(drawer.sizeHint().width(), 0);
}

void tst_Widgets::sliderBoxMapsThroughRatio()
{
    SliderBox box;
    box.setRatio(10);
    box.setMaximum(500);
    // The inner widgets are found by object name, so these names are part of what the test relies
    // on.
    auto *slider = box.findChild<Slider *>(QStringLiteral("sliValue"));
    auto *number = box.findChild<QSpinBox *>(QStringLiteral("txtValue"));
    QCOMPARE(slider->minimum(), 0);
    // The slider counts in steps of the ratio: 500 / 10 gives 50 positions above zero.
    QCOMPARE(slider->maximum(), 50);
    QSignalSpy userChanged(&box, &SliderBox::valueUserChanged);
    // Stands in for a drag. Position 7 becomes 7 * 10 = 70 in the number field and counts as one
    // change by the user.
    slider->setSliderPosition(7);
    QCOMPARE(number->value(), 70);
    QCOMPARE(userChanged.count(), 1);
    // The opposite direction: 230 / 10 puts the slider at 23.
    box.setValue(230);
    QCOMPARE(slider->value(), 23);
    QCOMPARE(box.sliderPosition(), 23);
}

void tst_Widgets::sliderBoxRatioBelowOneIsOne()
{
    SliderBox box;
    // A ratio of 0 could not be divided by, so it has to act as 1: the maximum stays 500 and the
    // value 42 is also the position.
    box.setRatio(0);
    box.setMaximum(500);
    box.setValue(42);
    QCOMPARE(box.findChild<Slider *>()->maximum(), 500);
    QCOMPARE(box.sliderPosition(), 42);
}

void tst_Widgets::sliderBoxReportsOnceAfterSettling()
{
    SliderBox box;
    box.setRatio(100);
    box.setMaximum(10000);
    QSignalSpy settled(&box, &SliderBox::valueChanged);
    box.setValue(1000);   // not checked: no report
    box.setChecked(true);
    // Sets 1100, 1200 and 1300 with 50 ms between them. Each change has to restart the wait, so
    // the gap must stay shorter than the settling time or an early report would slip out.
    for (int v = 11; v <= 13; ++v) {
        QTest::qWait(50);
        box.setValue(v * 100);
    }
    // The report waits the settling time after the last change: a moment a
    // little before its end, marked just before that change (so that the
    // mark never starts after the change's own wait), has passed by then.
    QTest::qWait(50);
    Milestone nearlySettled(SliderBox::kSettleMs * 9 / 10);
    nearlySettled.noteAt(&box, &SliderBox::valueChanged);
    box.setValue(1400);
    QVERIFY(settled.wait(5000));
    QVERIFY(nearlySettled.passedAtSignal());
    // Leaves time for a late second report, which the count below would then reveal.
    QTest::qWait(300);
    QCOMPARE(settled.count(), 1);
}

void tst_Widgets::progressBarFollowsPercentWithinTrack()
{
    QWidget strip;
    strip.resize(600, 30);
    myProgress progress(&strip);
    strip.show();
    progress.resize(10, 10);
    // The requested 10 by 10 is not kept: the bar takes the size of its parent strip, and this
    // width of 600 is the track for the checks that follow.
    QCOMPARE(progress.size(), QSize(600, 30));
    progress.setValue(50);
    // 50 percent of the 600 wide track.
    QCOMPARE(progress.barWidth(), 300);
    progress.resize(20, 20);
    // A resize clears the bar until the next value is set, even though the size ends up the same
    // as before.
    QCOMPARE(progress.barWidth(), 0);
    progress.setValue(250);
    // Values outside 0 to 100 are clamped: 250 fills the track and no more, and -10 below gives an
    // empty bar, not a negative width.
    QCOMPARE(progress.barWidth(), 600);
    progress.setValue(-10);
    QCOMPARE(progress.barWidth(), 0);
    progress.setTotal(5);
    progress.setCurrent(2);
    QCOMPARE(progress.countText(), QStringLiteral("切割次数: 2/5"));
}

// A burst of fills, as a streamed job gives, is painted once, with the last
// of them; nothing is painted before the frame is due.
void tst_Widgets::bufferGaugeShowsTheLatestFillOncePerFrame()
{
    BufferGauge gauge;
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    QSignalSpy changes(&gauge, &QProgressBar::valueChanged);
    for (int booked : {17, 34, 51, 34, 68})
        gauge.showBooked(booked);
    // The event loop has not run since the burst, so the fills may only have been remembered so
    // far.
    QCOMPARE(gauge.value(), 0);
    QVERIFY(changes.wait());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(gauge.value(), 68);
    QCOMPARE(gauge.toolTip(), QStringLiteral("Buffer 68/127"));
    // An empty buffer is a value like the others and must be shown, not taken as nothing to paint.
    gauge.showBooked(0);
    QTRY_COMPARE(gauge.value(), 0);
    QCOMPARE(gauge.toolTip(), QStringLiteral("Buffer 0/127"));
}

void tst_Widgets::groupBoxReportsTotalMovementSincePress()
{
    GroupBox box;
    box.resize(200, 100);
    box.show();
    QSignalSpy moved(&box, &GroupBox::mouseMoved);
    QSignalSpy resized(&box, &GroupBox::resized);
    // No button is held yet, so this move must not be reported.
    sendMouse(&box, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(moved.count(), 0);
    sendMouse(&box, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseMove, {15, 12}, Qt::NoButton, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseMove, {25, 4}, Qt::NoButton, Qt::LeftButton);
    sendMouse(&box, QEvent::MouseButtonRelease, {25, 4}, Qt::LeftButton, Qt::NoButton);
    sendMouse(&box, QEvent::MouseMove, {30, 4}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(0), (QVariantList{5, 2}));
    // Measured from the press at (10, 10), not from the previous move: (25 - 10, 4 - 10) is (15,
    // -6), while the step from (15, 12) would be (10, -8). The move after the release adds no
    // third report.
    QCOMPARE(moved.at(1), (QVariantList{15, -6}));
    box.resize(240, 90);
    QCOMPARE(resized.last().first().toSize(), QSize(240, 90));
}

// ---- animated buttons ----------------------------------------------------------

void tst_Widgets::isqrtKeepsSign_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("root");
    QTest::newRow("100") << 100.0 << 10;
    QTest::newRow("-100") << -100.0 << -10;
    // 99.9 becomes 99, whose root is about 9.95, and the fraction is cut to 9; rounding would give
    // 10.
    QTest::newRow("99.9 truncates first") << 99.9 << 9;
    QTest::newRow("0.7") << 0.7 << 0;
    // The sign is set aside for the root and put back: 3 has the root 1.73, cut to 1, so the
    // result is -1.
    QTest::newRow("-3") << -3.0 << -1;
}

void tst_Widgets::isqrtKeepsSign()
{
    QFETCH(double, value);
    QFETCH(int, root);
    QCOMPARE(ButtonMotion::isqrt(value), root);
}

void tst_Widgets::jitterWithCoincidingTimesNeverDivides()
{
    // A long swing: its last steps round to no time at all.
    const QPointF centre(50, 20);
    QList<ButtonMotion::JitterStep> steps = ButtonMotion::buildJitter({1250, 20}, centre, 1000);
    bool coincide = false;
    for (int i = 1; i < steps.size(); ++i) {
        // Times may repeat but never go backwards.
        QVERIFY(steps.at(i).time >= steps.at(i - 1).time);
        coincide = coincide || steps.at(i).time == steps.at(i - 1).time;
    }
    // Guards the test's own premise: if no two steps shared a time, the loop below would not reach
    // the case it is meant for.
    QVERIFY(coincide);
    bool finished = false;
    int ticks = 0;
    for (qint64 now = 1000; !finished; now += 10, ++ticks) {
        const QPointF point = ButtonMotion::advanceJitter(steps, now, &finished);
        // Interpolating between two steps with the same time would divide by zero and give an
        // infinite or undefined coordinate.
        QVERIFY(qIsFinite(point.x()) && qIsFinite(point.y()));
        // Stops a swing that never reports its end, after 1000 ticks of 10 ms.
        QVERIFY(ticks < 1000);
    }
    // Advancing consumes the list it is given, so a finished swing leaves it empty.
    QVERIFY(steps.isEmpty());
}

void tst_Widgets::jitterEndsOnCentre()
{
    const QPointF centre(50, 20);
    QList<ButtonMotion::JitterStep> steps = ButtonMotion::buildJitter({110, 20}, centre, 0);
    QCOMPARE(steps.first().point, QPointF(110, 20));
    // The start lies 60 to the right of the centre and the next point 50 to its left, so the swing
    // shrinks as it crosses over.
    QCOMPARE(steps.at(1).point, QPointF(0, 20));   // swings through to the other side
    QCOMPARE(steps.last().point, centre);
    QCOMPARE(steps.at(1).time, qint64(300));
    // The swing rests on the centre when its last step is reached.
    bool finished = false;
    QPointF point;
    for (qint64 now = 0; !finished; now += 10)
        point = ButtonMotion::advanceJitter(steps, now, &finished);
    QCOMPARE(point, centre);
    // Nothing to swing: a single resting step ends at once.
    steps = ButtonMotion::buildJitter(centre, centre, 0);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(ButtonMotion::advanceJitter(steps, 5, &finished), centre);
    QVERIFY(finished);
}

void tst_Widgets::contentModeTransitions_data()
{
    // Each letter is one setter call, played from left to right, so a row also fixes what a later
    // call replaces. Icon and pixmap displace each other, while text stays when the picture
    // changes: "tpi" ends as icon with text.
    QTest::addColumn<QString>("steps");   // t: text, e: empty text, i: icon, p: pixmap
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("alignment");
    // True where a picture stands beside text; it is then as high as a text line instead of 16.
    QTest::addColumn<bool>("lineHighIcon");
    const int centre = int(Qt::AlignCenter);
    const int beside = int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("text") << "t" << int(InteractiveButtonBase::TextMode) << centre << false;
    QTest::newRow("icon") << "i" << int(InteractiveButtonBase::IconMode) << centre << false;
    QTest::newRow("pixmap") << "p" << int(InteractiveButtonBase::PixmapMode) << centre << false;
    QTest::newRow("icon, then text") << "it" << int(InteractiveButtonBase::IconTextMode) << beside << true;
    QTest::newRow("icon, then empty text") << "ie" << int(InteractiveButtonBase::IconMode) << centre << false;
    QTest::newRow("text, then icon") << "ti" << int(InteractiveButtonBase::IconTextMode) << beside << true;
    QTest::newRow("text, then pixmap") << "tp" << int(InteractiveButtonBase::PixmapTextMode) << beside << true;
    QTest::newRow("pixmap, then text") << "pt" << int(InteractiveButtonBase::PixmapTextMode) << beside << true;
    QTest::newRow("icon, then pixmap") << "ip" << int(InteractiveButtonBase::PixmapMode) << centre << false;
    QTest::newRow("pixmap, then icon") << "pi" << int(InteractiveButtonBase::IconMode) << centre << false;
    QTest::newRow("pixmap and text, then icon") << "tpi" << int(InteractiveButtonBase::IconTextMode) << beside << true;
    QTest::newRow("icon and text, then pixmap") << "tip" << int(InteractiveButtonBase::PixmapTextMode) << beside << true;
}

void tst_Widgets::contentModeTransitions()
{
    QFETCH(QString, steps);
    QFETCH(int, mode);
    QFETCH(int, alignment);
    QFETCH(bool, lineHighIcon);
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    InteractiveButtonBase button;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 't': button.setText(QStringLiteral("Home")); break;
        case 'e': button.setText(QString()); break;
        case 'i': button.setIcon(QIcon(picture)); break;
        case 'p': button.setPixmap(picture); break;
        }
    }
    QCOMPARE(int(button.paintMode()), mode);
    QCOMPARE(int(button.contentAlignment()), alignment);
    // A button with text alone reports 16 too, although no picture has been set.
    QCOMPARE(button.contentIconSize(), lineHighIcon ? button.fontMetrics().lineSpacing() : 16);
}

void tst_Widgets::propertiesReachableByName()
{
    // Forms set these by name, so each must exist, read back and start as documented.
    const QList<QPair<const char *, QVariant>> defaults = {
        {"self_enabled", true}, {"parent_enabled", false}, {"fore_enabled", true},
        {"text", QString()}, {"icon_path", QString()}, {"pixmap_path", QString()},
        {"icon_color", QColor(0, 0, 0, 255)}, {"text_color", QColor(0, 0, 0, 255)},
        {"background_color", QColor(242, 242, 242, 0)}, {"border_color", QColor(0, 0, 0, 0)},
        {"hover_color", QColor(128, 128, 128, 32)}, {"press_color", QColor(128, 128, 128, 64)},
        {"hover_duration", 300}, {"press_duration", 300}, {"click_duration", 300},
        {"icon_padding_proper", 0.2}, {"radius", 0}, {"border_width", 1},
        {"fixed_fore_pos", false}, {"text_dynamic_size", false}, {"leave_after_clicked", false},
        {"show_animation", false}, {"water_animation", true}, {"font_size", 0}};
    InteractiveButtonBase button;
    for (const auto &entry : defaults)
        QCOMPARE(button.property(entry.first), entry.second);
    // setProperty returns true only for a declared property; an unknown name would merely create a
    // dynamic one and return false.
    QVERIFY(button.setProperty("radius", 6));
    button.setRadius(3, 8);
    // With two arguments, radius() reads back the second.
    QCOMPARE(button.radius(), 8);
    QVERIFY(button.setProperty("text", QStringLiteral("Reset")));
    QCOMPARE(button.text(), QStringLiteral("Reset"));
    QCOMPARE(button.paintMode(), InteractiveButtonBase::TextMode);
    // The picture follows the icon colour.
    QPixmap picture(8, 8);
    picture.fill(Qt::black);
    button.setPixmap(picture);
    button.setProperty("icon_color", QColor(0, 128, 255));
    // The black picture was set before the colour, so a colour change has to repaint the picture
    // already held.
    QCOMPARE(button.pixmap().toImage().pixelColor(4, 4), QColor(0, 128, 255));
    button.resize(200, 50);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(button.hasMouseTracking());
}

void tst_Widgets::containsPointIncludesEdges()
{
    InteractiveButtonBase button;
    button.resize(40, 20);
    QVERIFY(button.containsPoint({0, 0}));
    // The far corner counts as inside, unlike with QRect::contains, where the last point of a 40
    // by 20 area is (39, 19).
    QVERIFY(button.containsPoint({40, 20}));
    QVERIFY(!button.containsPoint({41, 10}));
    // The fractional version must not cut -0.5 to 0, which would count as inside.
    QVERIFY(!button.containsPointF({-0.5, 10}));
}

void tst_Widgets::rightClickOnlyWithoutDrag_data()
{
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("clicks");
    QTest::newRow("same spot") << 0 << 1;
    // Built from the platform's drag distance, so the row stays beyond the limit whatever that
    // setting is.
    QTest::newRow("dragged") << QApplication::startDragDistance() + 5 << 0;
}

void tst_Widgets::rightClickOnlyWithoutDrag()
{
    QFETCH(int, moved);
    QFETCH(int, clicks);
    InteractiveButtonBase button(QStringLiteral("Open"));
    button.resize(120, 40);
    QSignalSpy right(&button, &InteractiveButtonBase::rightClicked);
    sendMouse(&button, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    sendMouse(&button, QEvent::MouseButtonRelease, {10 + moved, 10}, Qt::RightButton, Qt::NoButton);
    QCOMPARE(right.count(), clicks);
}

void tst_Widgets::heldPressReportsLater_data()
{
    QTest::addColumn<bool>("water");
    QTest::addColumn<int>("earliest");
    // The bound is a floor and not the expected time: 760 leaves 40 ms of slack below the 800 in
    // the row's name.
    QTest::newRow("ripple grows for 800 ms") << true << 760;
    QTest::newRow("press tint fills from 40") << false << 90;
}

void tst_Widgets::heldPressReportsLater()
{
    QFETCH(bool, water);
    QFETCH(int, earliest);
    ProbeButton button(QStringLiteral("Send"));
    button.setWaterAnimation(water);
    button.resize(120, 40);
    button.show();
    QSignalSpy later(&button, &InteractiveButtonBase::signalMousePressLater);
    QSignalSpy releasedLater(&button, &InteractiveButtonBase::signalMouseReleaseLater);
    // Not before the animation has run: the moment `earliest` after the
    // press has passed when the report comes.
    Milestone animated(earliest);
    animated.noteAt(&button, &InteractiveButtonBase::signalMousePressLater);
    // Pressed only after the milestone has started, so the milestone can never end later than the
    // same span counted from the press.
    sendMouse(&button, QEvent::MouseButtonPress, {30, 20}, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(later.wait(5000));
    QVERIFY(animated.passedAtSignal());
    sendMouse(&button, QEvent::MouseButtonRelease, {30, 20}, Qt::LeftButton, Qt::NoButton);
    QVERIFY(releasedLater.wait(5000));
    // Letting go must not produce a second press report.
    QCOMPARE(later.count(), 1);
    // By the time the release is reported, the ripples have faded and been removed.
    QCOMPARE(button.rippleCount(), 0);
}

void tst_Widgets::clickShrinksAndRestores()
{
    ProbeButton button;
    button.setIcon(QIcon(QStringLiteral(":/images/zefa/N8.png")));
    button.resize(60, 60);
    button.show();
    QSignalSpy shrunk(&button, &InteractiveButtonBase::pressDisappearAniFinished);
    QSignalSpy restored(&button, &InteractiveButtonBase::pressAppearAniFinished);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, {30, 30});
    // Half of the default click duration of 300 ms. The wide range of 20 to 80 allows for timer
    // jitter.
    QTest::qWait(150);
    QVERIFY(button.clickProgress() > 20 && button.clickProgress() < 80);
    // The spy's wait only succeeds on a signal that arrives during the wait, so the check above
    // must finish before the shrinking does. The two waits together also prove the order: shrunk
    // first, restored after.
    QVERIFY(shrunk.wait(500));
    QCOMPARE(restored.count(), 0);
    QVERIFY(restored.wait(800));
    QCOMPARE(button.clickProgress(), 0);
}

void tst_Widgets::foreTrailsTheMouse()
{
    ProbeButton button(QStringLiteral("Jog"));
    button.resize(200, 60);
    button.show();
    // Before any target is set, the point rests at the centre of the 200 by 60 button.
    QCOMPARE(button.currentPoint(), QPointF(100, 30));
    button.setTarget({200, 30});
    // Each direct call is one timer step, which keeps the test independent of real time.
    button.anchorTimeOut();
    // The gap to the target is 100 and the step is its root, 10.
    QCOMPARE(button.currentPoint(), QPointF(110, 30));
    // The content moves by the root of the point's distance from the centre: 10 gives 3, and the
    // full 100 below gives 10.
    QCOMPARE(button.foreOffset(), QPointF(3, 0));
    for (int i = 0; i < 100 && button.currentPoint() != QPointF(200, 30); ++i)
        button.anchorTimeOut();
    QCOMPARE(button.currentPoint(), QPointF(200, 30));
    QCOMPARE(button.foreOffset(), QPointF(10, 0));
    // A target off the pixel grid is still reached, so the timer can rest.
    button.setTarget({200.5, 30.25});
    // The gaps left are 0.5 and 0.25, whose whole-number root is 0. Stepping by the root alone
    // would never arrive, so short gaps have to be closed outright.
    for (int i = 0; i < 3; ++i)
        button.anchorTimeOut();
    QCOMPARE(button.currentPoint(), QPointF(200.5, 30.25));
}

void tst_Widgets::waterZoomGrowsWhileHovered()
{
    ProbeButton button(QStringLiteral("Frame"));
    button.resize(100, 40);
    button.show();
    QCOMPARE(button.rippleRadius(), 142);
    // At rest the background is inset by 5 on every side: 100 - 10 by 40 - 10.
    QCOMPARE(button.backgroundPath().boundingRect(), QRectF(5, 5, 90, 30));
    button.setHoverState(true, 100);
    // Full hover uses up the whole margin, so the background fills the widget.
    QCOMPARE(button.backgroundPath().boundingRect(), QRectF(0, 0, 100, 40));
    button.setHoverState(false, 50);   // leaving eases out slowly
    // Halfway out the inset is 3 on every side, giving 100 - 6 by 40 - 6.
    QCOMPARE(button.backgroundPath().boundingRect(), QRectF(3, 3, 94, 34));
    button.setZoomMarginProper(0.25);
    button.resize(80, 40);
    // The margin is a share of the shorter side: 0.25 * 40 is 10, where the width of 80 would give
    // 20.
    QCOMPARE(button.zoomMargin(), 10);
}

// The main window's and the dialogs' forms create these classes by promotion.
void tst_Widgets::formsBuildThePromotedClasses()
{
    QWidget form;
    Ui::PromotedForm ui;
    ui.setupUi(&form);
    QCOMPARE(ui.interactiveButtonBasePromoted->text(), QStringLiteral("Home"));
    // The caption comes from the form, and setting it must switch the mode just as a call in code
    // does.
    QCOMPARE(ui.interactiveButtonBasePromoted->paintMode(), InteractiveButtonBase::TextMode);
    QCOMPARE(ui.interactiveButtonBasePromoted->radius(), 6);
    QCOMPARE(ui.waterZoomButtonPromoted->text(), QStringLiteral("Home"));
    QCOMPARE(ui.styledToolButtonPromoted->text(), QStringLiteral("Home"));
    QVERIFY(!ui.comboBoxKeyPromoted->isEditable());
    // A drawer made by a form starts closed as well.
    QCOMPARE(ui.sdCardScrollareaPromoted->width(), 0);
    QVERIFY(ui.sliderBoxPromoted->findChild<Slider *>(QStringLiteral("sliValue")));
}

void tst_Widgets::screenshots()
{
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    // Without a folder there is nowhere to write, so the test is reported as skipped, not as
    // passed.
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR not set");
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("background-color: white;"));
    auto *row = new QHBoxLayout(&panel);
    row->setSpacing(12);
    QList<ProbeButton *> buttons;
    for (const QString &caption : {QStringLiteral("Home"), QStringLiteral("Frame"), QStringLiteral("Send")}) {
        // The panel owns the buttons and the layout, and deletes them when it goes out of scope.
        auto *button = new ProbeButton(caption, &panel);
        button->setFixedSize(120, 44);
        button->setBackgroundColor(QColor(58, 122, 251, 40));
        button->setHoverColor(QColor(58, 122, 251, 90));
        button->setTextColor(QColor(40, 40, 40));
        button->setRadius(8);
        button->setHoverRadius(10);
        row->addWidget(button);
        buttons << button;
    }
    buttons.first()->setIcon(QIcon(QStringLiteral(":/images/restart.png")));
    auto *iconOnly = new ProbeButton(&panel);
    iconOnly->setFixedSize(44, 44);
    iconOnly->setIcon(QIcon(QStringLiteral(":/images/zefa/N8.png")));
    iconOnly->setRadius(22);
    row->addWidget(iconOnly);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Hover is triggered by a hand-made event, so the picture does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(buttons.at(1), &enter);
    // Runs the event loop until the hover animation is complete; a grab taken earlier would show
    // the button half grown.
    QTRY_COMPARE(buttons.at(1)->hoverProgress(), 100);
    // Saving does not create the folder, so a path that does not exist fails the test here.
    QVERIFY(panel.grab().save(QDir(folder).filePath(QStringLiteral("waterzoombutton-hovered.png"))));
}

// Provides main with a QApplication, which must exist before any widget is made. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_Widgets)
#include "tst_widgets.moc"
