// The getters and setters through which the rest of the program reads and
// writes the options. Each one reads or writes its field and nothing else.
#include "frmsettings.h"

#include "colorpicker.h"
#include "ui_frmsettings.h"

// Type has to suit the spin box: int on a decimal box would compile and drop the fraction.
// setValue() pulls a number outside the box's range to the nearest limit, so the getter may return
// something other than what was set.
#define SPIN_ACCESSORS(Type, getter, setter, field)                                 \
    Type frmSettings::getter() const { return ui->field->value(); }                 \
    void frmSettings::setter(Type value) { ui->field->setValue(value); }

// setChecked() signals only a real change, so slots that depend on the field do not run when the
// value was already right.
#define CHECK_ACCESSORS(getter, setter, field)                                      \
    bool frmSettings::getter() const { return ui->field->isChecked(); }             \
    void frmSettings::setter(bool on) { ui->field->setChecked(on); }

// The number is the row's position, so changing the order of the entries in the form changes what
// a stored number means. It is -1 when no row is selected.
#define INDEX_ACCESSORS(getter, setter, field)                                      \
    int frmSettings::getter() const { return ui->field->currentIndex(); }           \
    void frmSettings::setter(int index) { ui->field->setCurrentIndex(index); }

// A number typed into an editable list; text that is not one reads as 0.
#define NUMBER_TEXT_ACCESSORS(getter, setter, field)                                \
    int frmSettings::getter() const { return ui->field->currentText().toInt(nullptr, 10); } \
    void frmSettings::setter(int value) { ui->field->setCurrentText(QString::number(value)); }

// The text passes through as it stands, with no trimming or check of the commands in it.
#define TEXT_ACCESSORS(getter, setter, field)                                       \
    QString frmSettings::getter() const { return ui->field->text(); }               \
    void frmSettings::setter(const QString &text) { ui->field->setText(text); }

// Each row names the value type where it varies, the getter, the setter and the form's field. A
// new option needs a row here and both declarations in the class; if it has a built-in value,
// putDefaults() needs a line as well. The getter and the field may share a name, as in this row,
// because the field is reached through ui.
SPIN_ACCESSORS(int, httpQueryStateTime, setHttpQueryStateTime, httpQueryStateTime)
SPIN_ACCESSORS(int, queryStateTime, setQueryStateTime, txtQueryStateTime)
SPIN_ACCESSORS(int, rapidSpeed, setRapidSpeed, txtRapidSpeed)
SPIN_ACCESSORS(int, acceleration, setAcceleration, txtAcceleration)
SPIN_ACCESSORS(int, spindleSpeedMin, setSpindleSpeedMin, txtSpindleSpeedMin)
SPIN_ACCESSORS(int, spindleSpeedMax, setSpindleSpeedMax, txtSpindleSpeedMax)
SPIN_ACCESSORS(int, laserPowerMin, setLaserPowerMin, txtLaserPowerMin)
SPIN_ACCESSORS(int, laserPowerMax, setLaserPowerMax, txtLaserPowerMax)
SPIN_ACCESSORS(int, dxfSpeed, setDxfSpeed, txtDxfSpeed)
SPIN_ACCESSORS(int, dxfPower, setDxfPower, txtDxfPower)
SPIN_ACCESSORS(int, heightmapProbingFeed, setHeightmapProbingFeed, txtHeightMapProbingFeed)
SPIN_ACCESSORS(double, arcLength, setArcLength, txtArcLength)
SPIN_ACCESSORS(double, arcDegree, setArcDegree, txtArcDegree)
SPIN_ACCESSORS(double, lineWidth, setLineWidth, txtLineWidth)
SPIN_ACCESSORS(double, simplifyPrecision, setSimplifyPrecision, txtSimplifyPrecision)
SPIN_ACCESSORS(double, toolDiameter, setToolDiameter, txtToolDiameter)
SPIN_ACCESSORS(double, toolAngle, setToolAngle, txtToolAngle)
SPIN_ACCESSORS(double, toolLength, setToolLength, txtToolLength)

CHECK_ACCESSORS(autoHome, setAutoHome, checkBox_home)
CHECK_ACCESSORS(onlyHomeXY, setOnlyHomeXY, checkBox_onlyHomeXY)
CHECK_ACCESSORS(autoMachineChangeArgs, setAutoMachineChangeArgs, checkBox_autoMachineChangeArgs)
CHECK_ACCESSORS(ignoreErrors, setIgnoreErrors, chkIgnoreErrors)
CHECK_ACCESSORS(autoLine, setAutoLine, chkAutoLine)
CHECK_ACCESSORS(moveOnRestore, setMoveOnRestore, chkMoveOnRestore)
CHECK_ACCESSORS(antialiasing, setAntialiasing, chkAntialiasing)
CHECK_ACCESSORS(msaa, setMsaa, radMSAA)
CHECK_ACCESSORS(vsync, setVsync, chkVSync)
CHECK_ACCESSORS(zBuffer, setZBuffer, chkZBuffer)
CHECK_ACCESSORS(simplify, setSimplify, chkSimplify)
CHECK_ACCESSORS(grayscaleSegments, setGrayscaleSegments, chkGrayscale)
CHECK_ACCESSORS(showProgramCommands, setShowProgramCommands, chkShowProgramCommands)
CHECK_ACCESSORS(showUICommands, setShowUICommands, chkShowUICommands)
CHECK_ACCESSORS(autoCompletion, setAutoCompletion, chkAutocompletion)
CHECK_ACCESSORS(panelUserCommands, setPanelUserCommands, chkPanelUserCommands)
CHECK_ACCESSORS(panelHeightmap, setPanelHeightmap, chkPanelHeightmap)
CHECK_ACCESSORS(panelSpindle, setPanelSpindle, chkPanelSpindle)
CHECK_ACCESSORS(panelOverriding, setPanelOverriding, chkPanelOverriding)
CHECK_ACCESSORS(panelJog, setPanelJog, chkPanelJog)
CHECK_ACCESSORS(panelCommandsInput, setPanelCommandsInput, chkPanelCommandsInput)

INDEX_ACCESSORS(units, setUnits, cboUnits)
INDEX_ACCESSORS(restoreMode, setRestoreMode, cboRestoreMode)
INDEX_ACCESSORS(toolType, setToolType, cboToolType)

NUMBER_TEXT_ACCESSORS(baud, setBaud, cboBaud)
NUMBER_TEXT_ACCESSORS(fps, setFps, cboFps)
NUMBER_TEXT_ACCESSORS(fontSize, setFontSize, cboFontSize)

TEXT_ACCESSORS(touchCommand, setTouchCommand, txtTouchCommand)
TEXT_ACCESSORS(safePositionCommand, setSafePositionCommand, txtSafeCommand)

QString frmSettings::port() const
{
    // Takes the text shown, so a port typed by hand counts as much as a listed one.
    return ui->cboPort->currentText();
}

void frmSettings::setPort(const QString &port)
{
    // An editable list shows this text even when no entry matches, so a port that is not plugged
    // in at the moment can still be kept.
    ui->cboPort->setCurrentText(port);
}

// The two arc modes are one exclusive pair: "off" for one is "on" for the other.
bool frmSettings::arcDegreeMode() const
{
    return ui->radArcDegreeMode->isChecked();
}

// Checks the wanted button instead of unchecking the other, since Qt does not let the checked
// button of an exclusive group be unchecked directly.
void frmSettings::setArcDegreeMode(bool on)
{
    (on ? ui->radArcDegreeMode : ui->radArcLengthMode)->setChecked(true);
}

bool frmSettings::drawModeVectors() const
{
    return ui->radDrawModeVectors->isChecked();
}

// Both buttons are set. In an exclusive group the first call with false has no effect on a checked
// button, and it is checking the raster button that makes the switch. The toggled slots then
// adjust the simplify fields.
void frmSettings::setDrawModeVectors(bool on)
{
    ui->radDrawModeVectors->setChecked(on);
    ui->radDrawModeRaster->setChecked(!on);
}

bool frmSettings::grayscaleSCode() const
{
    return ui->radGrayscaleS->isChecked();
}

// Sets both buttons for the same reason as setDrawModeVectors(): when on is false, checking the Z
// button is what releases the S button in an exclusive group.
void frmSettings::setGrayscaleSCode(bool on)
{
    ui->radGrayscaleS->setChecked(on);
    ui->radGrayscaleZ->setChecked(!on);
}

// Finds the field by its object name, so the form decides which indexes exist. Index 2 looks for
// txtUserCommand2, and the result is null if there is none. The dialog keeps ownership of the
// field.
QLineEdit *frmSettings::userCommandEdit(int index) const
{
    return findChild<QLineEdit *>(QStringLiteral("txtUserCommand%1").arg(index));
}

QString frmSettings::userCommands(int index) const
{
    const QLineEdit *edit = userCommandEdit(index);
    // An index without a field reads the same as an empty field, so callers cannot tell the two
    // apart here.
    return edit ? edit->text() : QString();
}

void frmSettings::setUserCommands(int index, const QString &commands)
{
    // Commands for an index without a field are dropped silently.
    if (QLineEdit *edit = userCommandEdit(index))
        edit->setText(commands);
}

// The name is the picker's object name without "clp", and case matters: "Tool" finds clpTool,
// "tool" does not. An unknown name gives an invalid QColor, which isValid() reveals.
QColor frmSettings::color(const QString &name) const
{
    const ColorPicker *picker = findChild<ColorPicker *>(QStringLiteral("clp") + name);
    return picker ? picker->color() : QColor();
}
