/*
 * Drives the settings dialog, the parameter panel with its adjuster, and the mode-switch tips
 * through object names, key presses, clicks and sent events, then checks what they store, show and
 * return. The settings tests go through a table that maps a name to a getter and setter, and
 * compare the value with the widget that displays it. The panel tests share a rig that joins panel
 * and adjuster in one window. Tests that run a modal dialog register a callback before exec(),
 * because exec() blocks and the callback has to act from inside its event loop. The application
 * style sheet is state shared by the tests and is emptied after each one. Pictures are written
 * only when an environment variable names a folder.
 */
#include "colorpicker.h"
#include "fenlowresources.h"
#include "fontsizerule.h"
#include "frmsettings.h"
#include "milestone.h"
#include "parametersettingadjustment.h"
#include "parametersettings.h"
#include "switchmodetips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One getter/setter pair of the settings dialog, reached by name.
struct Accessor
{
    // Both directions go through QVariant, so one data table can hold bool, int, double and string
    // settings side by side.
    std::function<void(frmSettings &, const QVariant &)> set;
    std::function<QVariant(const frmSettings &)> get;
};

// Getter and setter are deduced separately: T comes from the getter's return type, while the
// setter may take its parameter in another form, such as a const reference. The incoming QVariant
// is converted to T before the call.
template <typename T, typename Setter>
Accessor accessor(T (frmSettings::*getter)() const, Setter setter)
{
    return {[setter](frmSettings &dialog, const QVariant &value) { (dialog.*setter)(value.value<T>()); },
            [getter](const frmSettings &dialog) { return QVariant::fromValue((dialog.*getter)()); }};
}

// The entries hold member pointers and no dialog, so one table serves each frmSettings a test
// creates; the dialog is passed in at the call.
const QHash<QString, Accessor> &accessors()
{
    // Built on the first call and kept for the rest of the run. The last entry is written by hand
    // because its getter and setter take an index as well, which is fixed at 2 here.
    static const QHash<QString, Accessor> table = {
        {"port", accessor(&frmSettings::port, &frmSettings::setPort)},
        {"baud", accessor(&frmSettings::baud, &frmSettings::setBaud)},
        {"autoHome", accessor(&frmSettings::autoHome, &frmSettings::setAutoHome)},
        {"onlyHomeXY", accessor(&frmSettings::onlyHomeXY, &frmSettings::setOnlyHomeXY)},
        {"autoMachineChangeArgs", accessor(&frmSettings::autoMachineChangeArgs, &frmSettings::setAutoMachineChangeArgs)},
        {"ignoreErrors", accessor(&frmSettings::ignoreErrors, &frmSettings::setIgnoreErrors)},
        {"autoLine", accessor(&frmSettings::autoLine, &frmSettings::setAutoLine)},
        {"httpQueryStateTime", accessor(&frmSettings::httpQueryStateTime, &frmSettings::setHttpQueryStateTime)},
        {"queryStateTime", accessor(&frmSettings::queryStateTime, &frmSettings::setQueryStateTime)},
        {"units", accessor(&frmSettings::units, &frmSettings::setUnits)},
        {"rapidSpeed", accessor(&frmSettings::rapidSpeed, &frmSettings::setRapidSpeed)},
        {"acceleration", accessor(&frmSettings::acceleration, &frmSettings::setAcceleration)},
        {"spindleSpeedMin", accessor(&frmSettings::spindleSpeedMin, &frmSettings::setSpindleSpeedMin)},
        {"spindleSpeedMax", accessor(&frmSettings::spindleSpeedMax, &frmSettings::setSpindleSpeedMax)},
        {"laserPowerMin", accessor(&frmSettings::laserPowerMin, &frmSettings::setLaserPowerMin)},
        {"laserPowerMax", accessor(&frmSettings::laserPowerMax, &frmSettings::setLaserPowerMax)},
        {"touchCommand", accessor(&frmSettings::touchCommand, &frmSettings::setTouchCommand)},
        {"safePositionCommand", accessor(&frmSettings::safePositionCommand, &frmSettings::setSafePositionCommand)},
        {"moveOnRestore", accessor(&frmSettings::moveOnRestore, &frmSettings::setMoveOnRestore)},
        {"restoreMode", accessor(&frmSettings::restoreMode, &frmSettings::setRestoreMode)},
        {"dxfSpeed", accessor(&frmSettings::dxfSpeed, &frmSettings::setDxfSpeed)},
        {"dxfPower", accessor(&frmSettings::dxfPower, &frmSettings::setDxfPower)},
        {"heightmapProbingFeed", accessor(&frmSettings::heightmapProbingFeed, &frmSettings::setHeightmapProbingFeed)},
        {"arcDegreeMode", accessor(&frmSettings::arcDegreeMode, &frmSettings::setArcDegreeMode)},
        {"arcLength", accessor(&frmSettings::arcLength, &frmSettings::setArcLength)},
        {"arcDegree", accessor(&frmSettings::arcDegree, &frmSettings::setArcDegree)},
        {"lineWidth", accessor(&frmSettings::lineWidth, &frmSettings::setLineWidth)},
        {"fps", accessor(&frmSettings::fps, &frmSettings::setFps)},
        {"antialiasing", accessor(&frmSettings::antialiasing, &frmSettings::setAntialiasing)},
        {"msaa", accessor(&frmSettings::msaa, &frmSettings::setMsaa)},
        {"vsync", accessor(&frmSettings::vsync, &frmSettings::setVsync)},
        {"zBuffer", accessor(&frmSettings::zBuffer, &frmSettings::setZBuffer)},
        {"drawModeVectors", accessor(&frmSettings::drawModeVectors, &frmSettings::setDrawModeVectors)},
        {"simplify", accessor(&frmSettings::simplify, &frmSettings::setSimplify)},
        {"simplifyPrecision", accessor(&frmSettings::simplifyPrecision, &frmSettings::setSimplifyPrecision)},
        {"grayscaleSegments", accessor(&frmSettings::grayscaleSegments, &frmSettings::setGrayscaleSegments)},
        {"grayscaleSCode", accessor(&frmSettings::grayscaleSCode, &frmSettings::setGrayscaleSCode)},
        {"toolType", accessor(&frmSettings::toolType, &frmSettings::setToolType)},
        {"toolDiameter", accessor(&frmSettings::toolDiameter, &frmSettings::setToolDiameter)},
        {"toolAngle", accessor(&frmSettings::toolAngle, &frmSettings::setToolAngle)},
        {"toolLength", accessor(&frmSettings::toolLength, &frmSettings::setToolLength)},
        {"showProgramCommands", accessor(&frmSettings::showProgramCommands, &frmSettings::setShowProgramCommands)},
        {"showUICommands", accessor(&frmSettings::showUICommands, &frmSettings::setShowUICommands)},
        {"autoCompletion", accessor(&frmSettings::autoCompletion, &frmSettings::setAutoCompletion)},
        {"panelUserCommands", accessor(&frmSettings::panelUserCommands, &frmSettings::setPanelUserCommands)},
        {"panelHeightmap", accessor(&frmSettings::panelHeightmap, &frmSettings::setPanelHeightmap)},
        {"panelSpindle", accessor(&frmSettings::panelSpindle, &frmSettings::setPanelSpindle)},
        {"panelOverriding", accessor(&frmSettings::panelOverriding, &frmSettings::setPanelOverriding)},
        {"panelJog", accessor(&frmSettings::panelJog, &frmSettings::setPanelJog)},
        {"panelCommandsInput", accessor(&frmSettings::panelCommandsInput, &frmSettings::setPanelCommandsInput)},
        {"fontSize", accessor(&frmSettings::fontSize, &frmSettings::setFontSize)},
        {"userCommands(2)", {[](frmSettings &d, const QVariant &v) { d.setUserCommands(2, v.toString()); },
                             [](const frmSettings &d) { return QVariant(d.userCommands(2)); }}},
    };
    return table;
}

// Everything the dialog's fields show, in page order: what Cancel must bring back.
QStringList fieldState(const QWidget &dialog)
{
    // Each entry reads "objectName=value", so a failed list comparison names the field that
    // differs. Two states can be compared only if the widgets are found in the same order, which
    // holds for one dialog whose children stay the same.
    QStringList state;
    // QAbstractSpinBox has no value() of its own. Reading the "value" property covers whole-number
    // and fractional boxes in one loop.
    for (const QAbstractSpinBox *box : dialog.findChildren<QAbstractSpinBox *>())
        state << box->objectName() + '=' + box->property("value").toString();
    // Push buttons are caught too; one that isn't checkable adds a constant 0 and can't upset a
    // comparison.
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        state << button->objectName() + '=' + QString::number(button->isChecked());
    for (const QComboBox *box : dialog.findChildren<QComboBox *>())
        state << box->objectName() + '=' + box->currentText();
    // The name filter leaves out the line edits that spin boxes and editable combo boxes create
    // inside themselves. Their contents are already recorded by the loops above.
    for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>(QRegularExpression("^txt")))
        state << edit->objectName() + '=' + edit->text();
    // name() gives the colour as #rrggbb, so a change in alpha alone would not show in the state.
    for (const ColorPicker *picker : dialog.findChildren<ColorPicker *>())
        state << picker->objectName() + '=' + picker->color().name();
    return state;
}

// Acts on the next modal window of the given class as soon as it is up.
void onNextModal(const char *className, std::function<void(QWidget *)> act)
{
    // On the heap because it has to outlive this function: the caller goes on to exec(), and the
    // timer fires inside that event loop. What act captures by reference must still exist then.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, className, act] {
        QWidget *modal = QApplication::activeModalWidget();
        // A modal window of another class leaves the timer running. That lets a callback for a
        // message box be registered while the settings dialog is still the active modal window.
        if (!modal || !modal->inherits(className))
            return;
        // Stopped before act runs, since act may open a nested event loop, for instance by
        // clicking a button that shows a message box. A live timer would fire again in there and
        // run act a second time.
        poll->stop();
        // Deferred deletion, because the slot that holds act belongs to this timer's connection
        // and is still executing.
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

// Answers "Connection" in another language, to watch a language switch.
class GermanTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no entry, and the source text is used
    // instead. So "Connection" becomes "Verbindung" while "Font" stays "Font".
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString::fromLatin1(source) == QLatin1String("Connection") ? QStringLiteral("Verbindung") : QString();
    }
    // A translator with no loaded file counts as empty, and installTranslator() returns false for
    // an empty one without announcing a language change.
    bool isEmpty() const override { return false; }
};

// Two rules with different units and different spacing after the colon. A font size change has to
// replace both numbers, keep px and pt, and leave the colour alone.
const QString kSampleSheet = QStringLiteral("QWidget { font-size: 12px; }\nQLabel { font-size:9pt; color: red; }");

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once per row.
class tst_ShellDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // settings dialog
    void accessorsRoundTrip_data();
    void accessorsRoundTrip();
    void initialValuesLeaveDxfPairAndTurnOffCommandsInput();
    void defaultsThenCancelRestoresEverything_data();
    void defaultsThenCancelRestoresEverything();
    void escapeCancelsAndEnterPressesNothing();
    void fontSizeRule_data();
    void fontSizeRule();
    void fontSizeBoxTakesOnlyWholeNumbers();
    void languageSwitchKeepsBaudAndFontSize();
    void linkedFieldsFollowTheirSwitches();
    void categoryFollowsTheScroll();

    // parameter panel
    void panelStartsWithBuiltInValues();
    void hoveredRowOpensAdjusterBesideIt_data();
    void hoveredRowOpensAdjusterBesideIt();
    void adjusterHidesAfterLeavingUnlessEntered();
    void typedNumberIsTheNumberUsedAndShown_data();
    void typedNumberIsTheNumberUsedAndShown();
    void machineMaximumNarrowsTheAdjusterOnly();

    // mode-switch tips
    void tipsShowTheModule_data();
    void tipsShowTheModule();
    void tipsReturnOnlyConfirmation_data();
    void tipsReturnOnlyConfirmation();

    void screenshots();
};

void tst_ShellDialogs::initTestCase()
{
    // Runs once before the first test, ahead of those that open or look up files under the ":/"
    // prefix.
    initFenlowResources();
}

void tst_ShellDialogs::cleanup()
{
    // Runs after each test and each data row. The dialog rewrites the sheet of the whole
    // application when its font size changes, so without this reset one row's sizes would carry
    // over into the next.
    qApp->setStyleSheet(QString());
}

// ---- settings dialog -----------------------------------------------------------

void tst_ShellDialogs::accessorsRoundTrip_data()
{
    // "name" is the key into accessors(), "value" goes to the setter and must come back from the
    // getter, and "shown" is what the given property of the widget called "field" must read
    // afterwards.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("shown");
    // The row name doubles as the "name" column. Row names should differ, so a setting tested
    // twice gets a suffix after a space, which the test cuts off before the lookup.
    auto row = [](const char *name, QVariant value, const char *field, const char *property, QVariant shown) {
        QTest::newRow(name) << QString::fromLatin1(name) << value << QString::fromLatin1(field)
                            << QByteArray(property) << shown;
    };
    row("port", "ttyUSB3", "cboPort", "currentText", "ttyUSB3");
    row("baud", 250000, "cboBaud", "currentText", "250000");
    row("autoHome", false, "checkBox_home", "checked", false);
    row("onlyHomeXY", false, "checkBox_onlyHomeXY", "checked", false);
    row("autoMachineChangeArgs", true, "checkBox_autoMachineChangeArgs", "checked", true);
    row("ignoreErrors", true, "chkIgnoreErrors", "checked", true);
    row("autoLine", true, "chkAutoLine", "checked", true);
    row("httpQueryStateTime", 500, "httpQueryStateTime", "value", 500);
    row("queryStateTime", 250, "txtQueryStateTime", "value", 250);
    // Set as a number but checked as the text on display, which also pins the order of the
    // entries: 1 must be "inch". The rows for restoreMode and toolType work the same way.
    row("units", 1, "cboUnits", "currentText", "inch");
    row("rapidSpeed", 3000, "txtRapidSpeed", "value", 3000);
    row("acceleration", 150, "txtAcceleration", "value", 150);
    row("spindleSpeedMin", 5, "txtSpindleSpeedMin", "value", 5);
    row("spindleSpeedMax", 1000, "txtSpindleSpeedMax", "value", 1000);
    row("laserPowerMin", 1, "txtLaserPowerMin", "value", 1);
    row("laserPowerMax", 1000, "txtLaserPowerMax", "value", 1000);
    row("touchCommand", "G38.2Z-5F50", "txtTouchCommand", "text", "G38.2Z-5F50");
    row("safePositionCommand", "G53G0Z0", "txtSafeCommand", "text", "G53G0Z0");
    row("moveOnRestore", true, "chkMoveOnRestore", "checked", true);
    row("restoreMode", 1, "cboRestoreMode", "currentText", "Space");
    row("dxfSpeed", 800, "txtDxfSpeed", "value", 800);
    row("dxfPower", 60, "txtDxfPower", "value", 60);
    row("heightmapProbingFeed", 25, "txtHeightMapProbingFeed", "value", 25);
    // The opposite button of the pair is checked here: switching degree mode on must clear
    // radArcLengthMode, and the next row expects switching it off to clear radArcDegreeMode.
    row("arcDegreeMode on", true, "radArcLengthMode", "checked", false);
    row("arcDegreeMode off", false, "radArcDegreeMode", "checked", false);
    row("arcLength", 0.25, "txtArcLength", "value", 0.25);
    row("arcDegree", 12.5, "txtArcDegree", "value", 12.5);
    row("lineWidth", 2.5, "txtLineWidth", "value", 2.5);
    row("fps", 90, "cboFps", "currentText", "90");
    row("antialiasing", true, "chkAntialiasing", "checked", true);
    row("msaa", true, "radMSAA", "checked", true);
    row("vsync", true, "chkVSync", "checked", true);
    row("zBuffer", true, "chkZBuffer", "checked", true);
    // False has to turn on the other button of the pair, so this row fails if the setter only
    // clears the vector one.
    row("drawModeVectors", false, "radDrawModeRaster", "checked", true);
    row("simplify", true, "chkSimplify", "checked", true);
    row("simplifyPrecision", 0.75, "txtSimplifyPrecision", "value", 0.75);
    row("grayscaleSegments", true, "chkGrayscale", "checked", true);
    // Looks at the partner button, which must be off once the S code variant is on.
    row("grayscaleSCode", true, "radGrayscaleZ", "checked", false);
    row("toolType", 1, "cboToolType", "currentText", "Conic");
    row("toolDiameter", 1.5, "txtToolDiameter", "value", 1.5);
    // Three decimals on purpose: a QDoubleSpinBox rounds to its number of decimals, so a box with
    // two could not give 30.125 back.
    row("toolAngle", 30.125, "txtToolAngle", "value", 30.125);
    row("toolLength", 40.0, "txtToolLength", "value", 40.0);
    row("showProgramCommands", true, "chkShowProgramCommands", "checked", true);
    row("showUICommands", true, "chkShowUICommands", "checked", true);
    row("autoCompletion", true, "chkAutocompletion", "checked", true);
    row("panelUserCommands", true, "chkPanelUserCommands", "checked", true);
    row("panelHeightmap", true, "chkPanelHeightmap", "checked", true);
    row("panelSpindle", true, "chkPanelSpindle", "checked", true);
    row("panelOverriding", true, "chkPanelOverriding", "checked", true);
    row("panelJog", true, "chkPanelJog", "checked", true);
    row("panelCommandsInput", true, "chkPanelCommandsInput", "checked", true);
    row("fontSize", 14, "cboFontSize", "currentText", "14");
    row("userCommands(2)", "M3 S100", "txtUserCommand2", "text", "M3 S100");
}

void tst_ShellDialogs::accessorsRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, field);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, shown);
    frmSettings dialog;
    // Keeps the part before the first space, so "arcDegreeMode on" and "arcDegreeMode off" both
    // find "arcDegreeMode". The const table returns its entry by value, and the reference keeps
    // that copy alive until the test ends.
    const Accessor &pair = accessors()[name.section(' ', 0, 0)];
    // A name missing from the table gives an Accessor with empty functions. Calling one would
    // throw, so the row fails here instead.
    QVERIFY(pair.set);
    pair.set(dialog, value);
    QCOMPARE(pair.get(dialog), value);
    // A matching getter is not enough, since a setter that merely stored the value would pass. The
    // widget itself must show it.
    QWidget *widget = dialog.findChild<QWidget *>(field);
    QVERIFY(widget);
    QCOMPARE(widget->property(property.constData()), shown);
}

void tst_ShellDialogs::initialValuesLeaveDxfPairAndTurnOffCommandsInput()
{
    // Set before the dialog exists, so that the font size applied later has rules to rewrite.
    qApp->setStyleSheet(kSampleSheet);
    frmSettings dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(dialog.size(), QSize(961, 846));
    // These three are the values of a newly built dialog, before applyInitialValues() has run.
    QCOMPARE(dialog.baud(), 115200);
    QCOMPARE(dialog.fontSize(), 8);
    QCOMPARE(dialog.autoHome(), true);
    // Switched on first, so that reading false afterwards proves applyInitialValues() turned it
    // off.
    dialog.setPanelCommandsInput(true);
    dialog.applyInitialValues();
    QCOMPARE(dialog.dxfSpeed(), 200);
    QCOMPARE(dialog.dxfPower(), 30);
    QCOMPARE(dialog.panelCommandsInput(), false);
    QCOMPARE(dialog.autoHome(), true);   // not one of the defaults
    QCOMPARE(dialog.queryStateTime(), 40);
    QCOMPARE(dialog.rapidSpeed(), 2000);
    QCOMPARE(dialog.spindleSpeedMax(), 10000);
    QCOMPARE(dialog.fps(), 60);
    QCOMPARE(dialog.touchCommand(), QStringLiteral("G21G91G38.2Z-30F100; G0Z1; G38.2Z-2F10"));
    QCOMPARE(dialog.color(QStringLiteral("Tool")), QColor(255, 153, 0));
    QCOMPARE(dialog.color(QStringLiteral("ToolpathHighlight")), QColor(145, 130, 230));
    // An unknown colour name gives an invalid QColor, not a substitute colour.
    QVERIFY(!dialog.color(QStringLiteral("Nothing")).isValid());
    // Up from 8 on construction. In the sheet 12px already fits, while "font-size:9pt" becomes
    // "font-size: 12pt": the number changes, the unit stays, and one space follows the colon.
    QCOMPARE(dialog.fontSize(), 12);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { font-size: 12px; }\nQLabel { font-size: 12pt; color: red; }"));
}

void tst_ShellDialogs::defaultsThenCancelRestoresEverything_data()
{
    // The second column is the query time expected after the message box is answered: 40 is what
    // applyInitialValues() sets, 333 is what the test puts in before it opens the dialog.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("queryStateTime");
    QTest::newRow("Yes resets") << int(QMessageBox::Yes) << 40;
    QTest::newRow("No keeps") << int(QMessageBox::No) << 333;
    QTest::newRow("Cancel keeps") << int(QMessageBox::Cancel) << 333;
}

void tst_ShellDialogs::defaultsThenCancelRestoresEverything()
{
    QFETCH(int, answer);
    QFETCH(int, queryStateTime);
    qApp->setStyleSheet(kSampleSheet);
    frmSettings dialog;
    // Comes before the setters below, as it would overwrite several of them, the query time and
    // the font size among them.
    dialog.applyInitialValues();
    dialog.setQueryStateTime(333);
    dialog.setDxfSpeed(900);
    dialog.setToolType(0);
    dialog.setDrawModeVectors(false);
    dialog.setArcDegreeMode(false);
    dialog.setFontSize(15);
    dialog.setPort(QStringLiteral("ttyACM0"));
    // Set on the picker itself, so the colours are part of the comparison as well.
    dialog.findChild<ColorPicker *>(QStringLiteral("clpTool"))->setColor(QColor(1, 2, 3));
    // The reference state, taken just before exec(); Cancel has to lead back to it.
    const QStringList before = fieldState(dialog);
    const QString sheetBefore = qApp->styleSheet();
    // Confirms that setFontSize() really reached the sheet; otherwise the last comparison of the
    // sheets would prove little.
    QVERIFY(sheetBefore.contains(QLatin1String("font-size: 15pt")));

    QStringList afterAnswer;
    // Three steps nested in the order they happen: the dialog opens, the message box opens, the
    // box is answered. The inner callback is registered before cmdDefaults is clicked, because
    // that click does not return until the box has closed.
    onNextModal("frmSettings", [&](QWidget *) {
        onNextModal("QMessageBox", [&](QWidget *box) {
            static_cast<QMessageBox *>(box)->button(QMessageBox::StandardButton(answer))->click();
            // Put off to a later turn of the event loop. The click only ends the message box; the
            // code that opened it must first get control back and act on the answer before the
            // fields can be read.
            QTimer::singleShot(0, [&] {
                QCOMPARE(dialog.queryStateTime(), queryStateTime);
                afterAnswer = fieldState(dialog);
                dialog.findChild<QAbstractButton *>(QStringLiteral("cmdCancel"))->click();
            });
        });
        dialog.findChild<QAbstractButton *>(QStringLiteral("cmdDefaults"))->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Only Yes may change the fields. After No or Cancel the state must equal the one from before
    // the dialog was opened.
    QCOMPARE(afterAnswer == before, answer != QMessageBox::Yes);
    // Called by the code that ran exec(), once Rejected has come back. Both the fields and the
    // application's sheet must then match, including in the Yes row, where the defaults had
    // replaced them.
    dialog.restoreSnapshot();
    QCOMPARE(fieldState(dialog), before);
    QCOMPARE(qApp->styleSheet(), sheetBefore);
}

void tst_ShellDialogs::escapeCancelsAndEnterPressesNothing()
{
    frmSettings dialog;
    bool stillOpenAfterEnter = false;
    // Return is tried first, as Escape closes the dialog. In a QDialog Return normally presses the
    // default button, so a window that is still visible shows that no button closed it.
    onNextModal("frmSettings", [&](QWidget *shown) {
        QTest::keyClick(shown, Qt::Key_Return);
        stillOpenAfterEnter = shown->isVisible();
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(stillOpenAfterEnter);
}

void tst_ShellDialogs::fontSizeRule_data()
{
    // The acceptable texts are whole numbers from 1 to 999. The rows take both ends, the
    // neighbours 0 and 1000, an empty text, a letter and a minus sign.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("14") << "14" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("999") << "999" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1000") << "1000" << false;
    QTest::newRow("letters") << "1a" << false;
    QTest::newRow("negative") << "-3" << false;
}

void tst_ShellDialogs::fontSizeRule()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    QCOMPARE(FontSizeRule::isAcceptable(text), acceptable);
    // Does not depend on the row: both rules get 14, the first as 14px and the second as 14pt.
    QCOMPARE(FontSizeRule::apply(kSampleSheet, 14),
             QStringLiteral("QWidget { font-size: 14px; }\nQLabel { font-size: 14pt; color: red; }"));
    // Through the dialog: only an acceptable text rewrites the sheet.
    qApp->setStyleSheet(kSampleSheet);
    // For the rejected rows the sheet must still equal the sample, so this also shows that
    // building the dialog does not rewrite it.
    frmSettings dialog;
    // Puts the whole text in at once, past the filtering of single keys, so the dialog has to
    // judge texts such as "1a" or "-3" by itself.
    dialog.findChild<QComboBox *>(QStringLiteral("cboFontSize"))->setEditText(text);
    QCOMPARE(qApp->styleSheet() != kSampleSheet, acceptable && text != QLatin1String("12"));
}

void tst_ShellDialogs::fontSizeBoxTakesOnlyWholeNumbers()
{
    qApp->setStyleSheet(kSampleSheet);
    frmSettings dialog;
    QComboBox *size = dialog.findChild<QComboBox *>(QStringLiteral("cboFontSize"));
    // With the text selected, the first key that is accepted replaces it instead of adding to it.
    size->lineEdit()->selectAll();
    // Typed key by key: "a", "-" and "x" are refused, "1" and "4" get through.
    QTest::keyClicks(size->lineEdit(), QStringLiteral("a-1x4"));
    QCOMPARE(size->currentText(), QStringLiteral("14"));
    // The 7 makes 147; the 9 would make 1479, a fourth digit, and is refused.
    QTest::keyClicks(size->lineEdit(), QStringLiteral("79"));
    QCOMPARE(size->currentText(), QStringLiteral("147"));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("font-size: 147px")));
    // Emptying the box leaves the sheet as it was.
    size->lineEdit()->selectAll();
    QTest::keyClick(size->lineEdit(), Qt::Key_Backspace);
    // An empty box reads as 0, which is not an acceptable size, so the sheet keeps the last good
    // one, 147.
    QCOMPARE(dialog.fontSize(), 0);
    QVERIFY(qApp->styleSheet().contains(QLatin1String("font-size: 147px")));
    // Text that is not a number reads as a baud rate of 0.
    dialog.findChild<QComboBox *>(QStringLiteral("cboBaud"))->setEditText(QStringLiteral("abc"));
    QCOMPARE(dialog.baud(), 0);
}

void tst_ShellDialogs::languageSwitchKeepsBaudAndFontSize()
{
    qApp->setStyleSheet(kSampleSheet);
    frmSettings dialog;
    // Both differ from what a new dialog starts with, 115200 and 8, so a retranslation that
    // refilled the boxes and lost the choice would be noticed.
    dialog.setBaud(57600);
    dialog.setFontSize(14);
    GermanTranslator german;
    QVERIFY(qApp->installTranslator(&german));
    dialog.retranslate();
    // Removed before the checks. The list keeps its German entry, as its texts were set during
    // retranslate().
    qApp->removeTranslator(&german);
    QCOMPARE(dialog.baud(), 57600);
    QCOMPARE(dialog.fontSize(), 14);
    QVERIFY(qApp->styleSheet().contains(QLatin1String("font-size: 14px")));
    const auto *categories = dialog.findChild<QListWidget *>(QStringLiteral("listCategories"));
    QCOMPARE(categories->count(), 15);
    // The first entry is the one text the translator knows. The last one, "Font", shows that texts
    // without a translation fall back to the source.
    QCOMPARE(categories->item(0)->text(), QStringLiteral("Verbindung"));
    QCOMPARE(categories->item(14)->text(), QStringLiteral("Font"));
}

void tst_ShellDialogs::linkedFieldsFollowTheirSwitches()
{
    frmSettings dialog;
    auto widget = [&](const char *name) { return dialog.findChild<QWidget *>(QLatin1String(name)); };
    // With vsync on, the frame rate is not open to choice, and its label is greyed out with it.
    dialog.setVsync(true);
    QVERIFY(!widget("cboFps")->isEnabled());
    QVERIFY(!widget("label_7")->isEnabled());
    // Type 1 is "Conic", the one that uses an angle; type 0 must disable both the box and its
    // label again.
    dialog.setToolType(1);
    QVERIFY(widget("txtToolAngle")->isEnabled() && widget("lblToolAngle")->isEnabled());
    dialog.setToolType(0);
    QVERIFY(!widget("txtToolAngle")->isEnabled() && !widget("lblToolAngle")->isEnabled());
    // Off from the start, so that the last check on the precision box can tell its two conditions
    // apart.
    dialog.setSimplify(false);
    auto *raster = dialog.findChild<QAbstractButton *>(QStringLiteral("radDrawModeRaster"));
    // Clicking turns raster mode on, which disables chkSimplify.
    raster->click();
    QVERIFY(raster->isChecked());
    QVERIFY(!dialog.drawModeVectors());
    QVERIFY(!widget("chkSimplify")->isEnabled());
    raster->click();   // clicking the one that is on flips the pair back
    QVERIFY(dialog.drawModeVectors());
    QVERIFY(widget("chkSimplify")->isEnabled());
    // The precision box needs vector mode and simplification together. Vector mode is back, but
    // simplify was set to false above, so the box stays disabled.
    QVERIFY(!widget("txtSimplifyPrecision")->isEnabled());
    dialog.setGrayscaleSCode(true);
    QVERIFY(dialog.grayscaleSCode());
    QVERIFY(!dialog.findChild<QAbstractButton *>(QStringLiteral("radGrayscaleZ"))->isChecked());
}

void tst_ShellDialogs::categoryFollowsTheScroll()
{
    frmSettings dialog;
    dialog.show();
    // Positions inside the scroll area and visible regions mean something only once the window has
    // been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *area = dialog.findChild<QScrollArea *>(QStringLiteral("scrollSettings"));
    auto *categories = dialog.findChild<QListWidget *>(QStringLiteral("listCategories"));
    auto *parser = dialog.findChild<QGroupBox *>(QStringLiteral("grpParser"));
    // Each entry looked at here carries the object name of its group under Qt::UserRole, which
    // ties row 8 to grpParser independently of the translated text.
    QCOMPARE(categories->item(8)->data(Qt::UserRole).toString(), QStringLiteral("grpParser"));
    // Scrolls until the top of the group meets the top of the view; the list must then follow
    // without being clicked.
    area->verticalScrollBar()->setValue(parser->y());
    QCOMPARE(categories->currentRow(), 8);
    area->verticalScrollBar()->setValue(0);
    // Back at the top, which also leaves the last group out of view for the next step.
    QCOMPARE(categories->currentRow(), 0);
    // Choosing a category off screen brings its group into view.
    categories->setCurrentRow(14);
    const QGroupBox *font = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox"));
    // The region is empty while a widget is scrolled out of view, so any visible part of the group
    // is enough.
    QVERIFY(!font->visibleRegion().isEmpty());
}

// ---- parameter panel --------------------------------------------------------------

namespace {

// Panel and adjuster as siblings in one window, wired by signals. The window is declared first
// because the other two take it as their parent in the constructor; it also owns and deletes them,
// which is why they are plain pointers.
struct PanelRig
{
    QWidget window;
    parameterSettings *panel;
    ParameterSettingAdjustment *adjuster;

    PanelRig()
        : panel(new parameterSettings(&window))
        , adjuster(new ParameterSettingAdjustment(&window))
    {
        // Leaves room to the right: the panel is 280 wide and starts at 100, so an adjuster beside
        // it begins near 380 in a window of 900.
        window.resize(900, 600);
        panel->move(100, 30);
        // A child hidden explicitly stays hidden when the window is shown below. A visible
        // adjuster later therefore means that a row opened it.
        adjuster->hide();
        panel->setAdjustment(adjuster);
        QObject::connect(adjuster, &ParameterSettingAdjustment::stopTimer, panel, &parameterSettings::stopTimer);
        QObject::connect(adjuster, &ParameterSettingAdjustment::changeValue, panel, &parameterSettings::changeValue);
        window.show();
    }
    QWidget *row(const QString &name) const { return panel->findChild<QWidget *>(name); }
    QString label(const QString &name) const { return panel->findChild<QLabel *>(name)->text(); }
    QDoubleSpinBox *number() const { return adjuster->findChild<QDoubleSpinBox *>(); }
    QSlider *slider() const { return adjuster->findChild<QSlider *>(); }
    // Delivers the event directly and returns after it has been handled, so hovering can be tested
    // without moving the real pointer.
    static void send(QWidget *target, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(target, &event);
    }
};

} // namespace

void tst_ShellDialogs::panelStartsWithBuiltInValues()
{
    parameterSettings panel;
    // Size, minimum and maximum agree, so the panel cannot be resized.
    QCOMPARE(panel.size(), QSize(280, 160));
    QCOMPARE(panel.minimumSize(), QSize(280, 160));
    QCOMPARE(panel.maximumSize(), QSize(280, 160));
    const QStringList labels = {QStringLiteral("label_preViewLaserValue"), QStringLiteral("label_preViewLaserSpeed"),
                                QStringLiteral("label_movingSpeed"), QStringLiteral("label_movingDistance")};
    QStringList shown;
    for (const QString &name : labels)
        shown << panel.findChild<QLabel *>(name)->text();
    // Whole values are shown without decimals, even the distance, which is stored as 100.0; 12.5
    // further down keeps its fraction.
    QCOMPARE(shown, (QStringList{"10", "4000", "6000", "100"}));
    QCOMPARE(panel.previewLaserPower(), 10);
    QCOMPARE(panel.previewSpeed(), 4000);
    QCOMPARE(panel.moveSpeed(), 6000);
    QCOMPARE(panel.moveDistance(), 100.0);
    // 0 stands for no active row; the rows themselves count from 1.
    QCOMPARE(panel.activeRow(), 0);
    // Before an adjuster is given the range setters only store.
    panel.setMoveSpeedMaximum(3000);
    panel.setMoveDistance(12.5);
    QCOMPARE(panel.findChild<QLabel *>(labels.at(3))->text(), QStringLiteral("12.5"));
}

void tst_ShellDialogs::hoveredRowOpensAdjusterBesideIt_data()
{
    // The codes do not follow the order of the widgets: widget_3, the move speed, is 4 and
    // widget_4, the move distance, is 3. The arrays in the tests are ordered by code.
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("sliderMinimum");
    QTest::addColumn<int>("sliderMaximum");
    QTest::addColumn<QString>("unit");
    QTest::newRow("preview power") << "widget" << 1 << 0 << 100 << "%";
    QTest::newRow("preview speed") << "widget_2" << 2 << 100 << 12000 << "mm/min";
    QTest::newRow("move speed") << "widget_3" << 4 << 100 << 12000 << "mm/min";
    QTest::newRow("move distance") << "widget_4" << 3 << 0 << 400 << "mm";
}

void tst_ShellDialogs::hoveredRowOpensAdjusterBesideIt()
{
    QFETCH(QString, row);
    QFETCH(int, code);
    QFETCH(int, sliderMinimum);
    QFETCH(int, sliderMaximum);
    QFETCH(QString, unit);
    PanelRig rig;
    QWidget *rowWidget = rig.row(row);
    PanelRig::send(rowWidget, QEvent::Enter);
    QCOMPARE(rig.panel->activeRow(), code);
    QVERIFY(rig.adjuster->isVisible());
    // The adjuster starts on the last pixel column of the row, one pixel inside it, level with the
    // top of the row. No gap is left for the pointer to cross.
    QCOMPARE(rig.adjuster->pos(), rowWidget->mapTo(&rig.window, QPoint(rowWidget->width() - 1, 0)));
    QCOMPARE(rig.slider()->minimum(), sliderMinimum);
    QCOMPARE(rig.slider()->maximum(), sliderMaximum);
    // The number box goes down to 0 in each row, while the speed sliders begin at 100. A speed
    // below 100 can thus be typed but not dragged.
    QCOMPARE(rig.number()->minimum(), 0.0);
    QCOMPARE(rig.adjuster->findChild<QLabel *>(QStringLiteral("label"))->text(), unit);
    // A drag lands in this row only.
    const int before[] = {rig.panel->previewLaserPower(), rig.panel->previewSpeed(), int(rig.panel->moveDistance()),
                          rig.panel->moveSpeed()};
    // Pressed, moved, released: this makes the slider emit the signals of a real drag. A bare
    // setValue() would skip the press and the release.
    rig.slider()->setSliderDown(true);
    rig.slider()->setSliderPosition(sliderMinimum + 7);
    rig.slider()->setSliderDown(false);
    const int after[] = {rig.panel->previewLaserPower(), rig.panel->previewSpeed(), int(rig.panel->moveDistance()),
                         rig.panel->moveSpeed()};
    // For the preview speed, code 2, the slider goes to 107, so 10, 4000, 100, 6000 must become
    // 10, 107, 100, 6000.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(after[i], i + 1 == code ? sliderMinimum + 7 : before[i]);
    QCOMPARE(rig.number()->value(), double(sliderMinimum + 7));
}

void tst_ShellDialogs::adjusterHidesAfterLeavingUnlessEntered()
{
    PanelRig rig;
    QWidget *speed = rig.row(QStringLiteral("widget_2"));
    PanelRig::send(speed, QEvent::Enter);
    PanelRig::send(speed, QEvent::Leave);
    PanelRig::send(rig.adjuster, QEvent::Enter);   // reached within 50 ms
    // Longer than the 50 ms delay, so a timer that was not stopped would have hidden the adjuster
    // by now.
    QTest::qWait(100);
    QVERIFY(rig.adjuster->isVisible());
    QCOMPARE(rig.panel->activeRow(), 2);
    PanelRig::send(rig.adjuster, QEvent::Leave);
    // Leaving the adjuster hides it at once, with no delay, and the row stays the active one.
    QVERIFY(!rig.adjuster->isVisible());
    QCOMPARE(rig.panel->activeRow(), 2);

    PanelRig::send(speed, QEvent::Enter);
    PanelRig::send(speed, QEvent::Leave);
    // Still there, because the delay runs in the event loop, which has had no turn since the row
    // was left.
    QVERIFY(rig.adjuster->isVisible());
    // Returns as soon as the adjuster is hidden; the 10 seconds are only an upper limit for slow
    // machines.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.adjuster->isVisible(), 10000);
    // When the delay runs out the active row is cleared, unlike after leaving the adjuster itself,
    // where it stayed 2.
    QCOMPARE(rig.panel->activeRow(), 0);
}

void tst_ShellDialogs::typedNumberIsTheNumberUsedAndShown_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("slider");
    // The fraction is cut off, not rounded: 12.7 becomes 12. The slider cannot go below 100 and
    // stops there, without pushing its limit back into the stored value.
    QTest::newRow("move speed keeps the whole part") << "widget_3" << "12.7" << 12.0 << "12" << 100;
    // The one row that stores a fraction. The slider works in whole numbers and shows 12.
    QTest::newRow("move distance keeps the fraction") << "widget_4" << "12.7" << 12.7 << "12.7" << 12;
    QTest::newRow("preview speed below the slider") << "widget_2" << "50" << 50.0 << "50" << 100;
    QTest::newRow("preview power") << "widget" << "55.5" << 55.0 << "55" << 55;
}

void tst_ShellDialogs::typedNumberIsTheNumberUsedAndShown()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(int, slider);
    PanelRig rig;
    PanelRig::send(rig.row(row), QEvent::Enter);
    // Read from the panel and used as the index into the two arrays below, whose entry 0 is a
    // filler because 0 means no row.
    const int code = rig.panel->activeRow();
    // The editor inside the spin box; typing goes there, as it would for a user.
    QLineEdit *edit = rig.number()->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Return ends the entry, so the checks see the finished number and not one of its first
    // digits.
    QTest::keyClick(edit, Qt::Key_Return);
    const double values[] = {0, double(rig.panel->previewLaserPower()), double(rig.panel->previewSpeed()),
                             rig.panel->moveDistance(), double(rig.panel->moveSpeed())};
    QCOMPARE(values[code], stored);
    const QString labels[] = {QString(), "label_preViewLaserValue", "label_preViewLaserSpeed", "label_movingDistance",
                              "label_movingSpeed"};
    QCOMPARE(rig.label(labels[code]), shown);
    // The number box is corrected as well: after typing 12.7 for the move speed it shows 12, the
    // same as the label and the stored value.
    QCOMPARE(rig.number()->value(), stored);
    QCOMPARE(rig.slider()->value(), slider);
}

void tst_ShellDialogs::machineMaximumNarrowsTheAdjusterOnly()
{
    PanelRig rig;
    // No row has been opened yet; with an adjuster present the new maximum reaches its slider and
    // number box straight away.
    rig.panel->setMoveSpeedMaximum(3000);
    rig.panel->setPreviewSpeedMaximum(3000);
    QCOMPARE(rig.slider()->minimum(), 100);
    QCOMPARE(rig.slider()->maximum(), 3000);
    QCOMPARE(rig.number()->maximum(), 3000.0);
    PanelRig::send(rig.row(QStringLiteral("widget_3")), QEvent::Enter);
    QCOMPARE(rig.slider()->maximum(), 3000);
    // The limit of 3000 binds the adjuster alone. Opening the row must not write the slider's
    // clamped position back, so 6000 and 4000 stay as they were.
    QCOMPARE(rig.panel->moveSpeed(), 6000);
    QCOMPARE(rig.panel->previewSpeed(), 4000);
    QCOMPARE(rig.label(QStringLiteral("label_movingSpeed")), QStringLiteral("6000"));
    rig.panel->setMoveDistanceMaximum(220);
    QCOMPARE(rig.slider()->maximum(), 220);
    // The stored distance is untouched by the new maximum too.
    QCOMPARE(rig.panel->moveDistance(), 100.0);
}

// ---- mode-switch tips -------------------------------------------------------------

void tst_ShellDialogs::tipsShowTheModule_data()
{
    // Modes 1 and 2 share the picture and the switch word; only mode 0 has its own.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("switchWord");
    QTest::newRow("film cutting") << 0 << "knife.png" << "Cut(o)";
    QTest::newRow("glue removal") << 1 << "laser.png" << "Laser(-)";
    QTest::newRow("engraving") << 2 << "laser.png" << "Laser(-)";
}

void tst_ShellDialogs::tipsShowTheModule()
{
    QFETCH(int, mode);
    QFETCH(QString, picture);
    QFETCH(QString, switchWord);
    switchModeTips tips;
    tips.setMode(mode);
    QCOMPARE(tips.windowTitle(), QStringLiteral("提示"));
    QCOMPARE(tips.size(), QSize(800, 663));
    QVERIFY(tips.findChild<QLabel *>(QStringLiteral("label"))->styleSheet().contains(picture));
    // A style sheet that names a missing picture simply shows nothing, so the file is looked up
    // separately.
    QVERIFY(QFile::exists(QStringLiteral(":/images/zefa/") + picture));
    const QString text = tips.findChild<QLabel *>(QStringLiteral("label_2"))->text();
    QVERIFY(text.startsWith(QStringLiteral("\n提示:")));
    QVERIFY(text.contains(switchWord));
    QCOMPARE(tips.findChild<QLabel *>(QStringLiteral("label_3"))->text(), QStringLiteral("注意事项"));
    // Every line of the instructions is whole, above the buttons and below the heading.
    const QLabel *instructions = tips.findChild<QLabel *>(QStringLiteral("label_2"));
    // heightForWidth() gives the height the wrapped text needs at the present width. If it
    // exceeded the height of the label, the last lines would be cut off.
    QVERIFY(instructions->heightForWidth(instructions->width()) <= instructions->height());
    QVERIFY(instructions->geometry().bottom() < tips.findChild<QWidget *>(QStringLiteral("btnConfirm"))->y());
    // The heading may reach up to 12 pixels into the label, whose text opens with an empty line.
    QVERIFY(tips.findChild<QLabel *>(QStringLiteral("label_3"))->geometry().bottom() <= instructions->y() + 12);
}

void tst_ShellDialogs::tipsReturnOnlyConfirmation_data()
{
    // "how" is either the object name of a button to click or one of the words close, escape and
    // return. Only confirming, by button or by Return, gives 1; Escape is the only way out that
    // skips the animation.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("animated");
    QTest::newRow("confirm") << "btnConfirm" << 1 << true;
    QTest::newRow("cancel") << "btnCancel" << 0 << true;
    QTest::newRow("close button") << "close" << 0 << true;
    QTest::newRow("Escape") << "escape" << 0 << false;
    QTest::newRow("Return") << "return" << 1 << true;
}

void tst_ShellDialogs::tipsReturnOnlyConfirmation()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(bool, animated);
    switchModeTips tips;
    tips.setMode(0);
    // Animated, the dialog returns only once its closing animation has run:
    // a moment a little before its end, marked at the act, has passed then.
    std::unique_ptr<Milestone> nearlyClosed;
    onNextModal("switchModeTips", [&](QWidget *shown) {
        // Made right before the act, so the time is counted from there and not from the start of
        // the test. The missing tenth is slack for timers that end slightly early.
        nearlyClosed = std::make_unique<Milestone>(switchModeTips::kAnimationMs * 9 / 10);
        if (how == QLatin1String("close"))
            shown->close();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(shown, Qt::Key_Escape);
        else if (how == QLatin1String("return"))
            QTest::keyClick(shown, Qt::Key_Return);
        else
            shown->findChild<QAbstractButton *>(how)->click();
    });
    QCOMPARE(tips.exec(), result);
    QVERIFY(nearlyClosed);
    // Works in both directions: an animated exit must take at least that long, and Escape must be
    // back before the mark.
    QCOMPARE(nearlyClosed->passed(), animated);
}

// ---- screenshots ------------------------------------------------------------------

void tst_ShellDialogs::screenshots()
{
    // Without this variable the test is skipped, so an ordinary run writes no files.
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR not set");
    // Dress the application as the program does at start.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/application.ttc"));
    // Has to be in place before applyInitialValues() below, which rewrites the font sizes in the
    // application's sheet.
    QFile sheet(QStringLiteral(":/Qss/origin.css"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    frmSettings dialog;
    dialog.applyInitialValues();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Gives pending layout and paint events a chance to run before the picture is taken.
    QTest::qWait(50);
    QVERIFY(dialog.grab().save(QDir(folder).filePath(QStringLiteral("settings-dialog.png"))));
    // Scrolls the group that belongs to row 9 into view for the second picture.
    dialog.findChild<QListWidget *>(QStringLiteral("listCategories"))->setCurrentRow(9);
    QTest::qWait(50);
    QVERIFY(dialog.grab().save(QDir(folder).filePath(QStringLiteral("settings-dialog-visualizer.png"))));
    dialog.hide();

    PanelRig rig;
    QPalette backdrop = rig.window.palette();
    // A plain light background, so the panel and the adjuster stand out in the picture.
    backdrop.setColor(QPalette::Window, QColor(236, 240, 245));
    rig.window.setPalette(backdrop);
    rig.window.setAutoFillBackground(true);
    rig.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    // Opens the adjuster and puts it in place, so this must come before the area to grab is worked
    // out.
    PanelRig::send(rig.row(QStringLiteral("widget_2")), QEvent::Enter);
    QTest::qWait(50);
    // Both rectangles are relative to the same window and can be united directly. With the margin
    // of 20, the panel's corner at 100, 30 puts the corner of the picture at 80, 10.
    const QRect shot = rig.panel->geometry().united(rig.adjuster->geometry()).adjusted(-20, -20, 20, 20);
    QVERIFY(rig.window.grab(shot).save(QDir(folder).filePath(QStringLiteral("parameter-panel.png"))));

    switchModeTips tips;
    tips.setMode(0);
    // show() instead of exec(), which would block here until someone closed the dialog.
    tips.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tips));
    QTest::qWait(50);
    QVERIFY(tips.grab().save(QDir(folder).filePath(QStringLiteral("switch-mode-tips.png"))));
}

// Creates the application object and runs the slots. The class is declared in a .cpp file, so its
// meta-object code has to be included after it.
QTEST_MAIN(tst_ShellDialogs)
#include "tst_shelldialogs.moc"
