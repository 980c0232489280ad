/*
 * Runs the options dialog, whose form fields hold the options themselves. The constructor builds
 * the form first, then the category list and the port list from it. exec() records the spin boxes,
 * buttons, lists and colours before the dialog appears, and restoreSnapshot() writes that record
 * back by position, so the set of widgets must stay the same in between. Setters, defaults and
 * restored values all go through the widgets, whose signals run the slots that depend on them. The
 * slots named on_... are linked by setupUi() through the object names in the form.
 */
#include "frmsettings.h"

#include "colorpicker.h"
#include "fontsizerule.h"
#include "screenfit.h"
#include "serialportlister.h"
#include "ui_frmsettings.h"

#include <QApplication>
#include <QIntValidator>
#include <QMessageBox>
#include <QScrollBar>
#include <QSerialPortInfo>

namespace {
// Pixels kept free around a group when its category scrolls it into view.
constexpr int kCategoryMargin = 50;
}

frmSettings::frmSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::frmSettings)
    , m_intValidator(new QIntValidator(this))
{
    ui->setupUi(this);
    // The page is a widget of our own, which paints the sheet's background only when asked.
    ui->scrollAreaWidgetContents->setAttribute(Qt::WA_StyledBackground);
    // Child widgets inherit this locale, so decimals are shown and typed with a point whatever the
    // system's language is.
    setLocale(QLocale(QLocale::C, QLocale::AnyCountry));
    // Both lists share this validator and take 1 to 999. An emptied box still passes as an
    // unfinished entry, which is why the font size slot checks the text again.
    m_intValidator->setRange(FontSizeRule::kSmallest, FontSizeRule::kLargest);
    ui->cboFps->setValidator(m_intValidator);
    ui->cboFontSize->setValidator(m_intValidator);
    fillCategories();
    connect(ui->scrollSettings->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &frmSettings::onScrollBarValueChanged);
    refreshPortList();
}

frmSettings::~frmSettings()
{
    delete ui;
}

// The dialog stays where the program put it, not centred over its parent;
// on a small screen the page scrolls and the buttons stay in reach.
void frmSettings::showEvent(QShowEvent *)
{
    ScreenFit::fitSize(this);
}

// ---- categories ------------------------------------------------------------

void frmSettings::fillCategories()
{
    // Nested groups are found too. Each row keeps the object name of its group beside the title,
    // because the title changes with the language and the name does not.
    for (QGroupBox *group : findChildren<QGroupBox *>()) {
        auto *item = new QListWidgetItem(group->title(), ui->listCategories);
        item->setData(Qt::UserRole, group->objectName());
    }
    // This marks the first row without making it the current one, so nothing scrolls.
    if (ui->listCategories->count() > 0)
        ui->listCategories->item(0)->setSelected(true);
}

// Copies the group titles, so it must run after the form's captions have been replaced. The rows
// keep their order and selection.
void frmSettings::retitleCategories()
{
    for (int row = 0; row < ui->listCategories->count(); ++row) {
        QListWidgetItem *item = ui->listCategories->item(row);
        if (auto *group = findChild<QGroupBox *>(item->data(Qt::UserRole).toString()))
            item->setText(group->title());
    }
}

void frmSettings::on_listCategories_currentRowChanged(int row)
{
    QListWidgetItem *item = ui->listCategories->item(row);
    // Row -1, reported when no row is current, has no item.
    if (!item)
        return;
    if (auto *group = findChild<QGroupBox *>(item->data(Qt::UserRole).toString()))
        ui->scrollSettings->ensureWidgetVisible(group, kCategoryMargin, kCategoryMargin);
}

// The category follows the first group whose top edge is on screen.
void frmSettings::onScrollBarValueChanged(int)
{
    for (int row = 0; row < ui->listCategories->count(); ++row) {
        const QString name = ui->listCategories->item(row)->data(Qt::UserRole).toString();
        auto *group = findChild<QGroupBox *>(name);
        if (!group)
            continue;
        // The region is in the group's own coordinates. A group scrolled 30 pixels past its top
        // edge has a visible top of 30 and is passed over; 0 means that its top edge shows. If no
        // group qualifies, the current row stays.
        const QRegion visible = group->visibleRegion();
        if (!visible.isEmpty() && visible.boundingRect().top() == 0) {
            // A different row leads on to on_listCategories_currentRowChanged(); setting the same
            // row again emits nothing.
            ui->listCategories->setCurrentRow(row);
            return;
        }
    }
}

// ---- life cycle ------------------------------------------------------------

void frmSettings::refreshPortList()
{
    ui->cboPort->clear();
    // Inserting at the top reverses the reported order: ports A, B, C are listed as C, B, A. The
    // extra paths then follow at the end.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ui->cboPort->insertItem(0, info.portName());
    // The ports named in the settings file, as the connection dialog lists them.
    ui->cboPort->addItems(SerialPortLister::extraPortPaths());
}

// Stores bare values in the order in which findChildren() returns the widgets, without names.
// restoreSnapshot() relies on meeting the same widgets in the same order.
void frmSettings::takeSnapshot()
{
    m_storedValues.clear();
    m_storedChecks.clear();
    m_storedCombos.clear();
    m_storedColors.clear();
    // QAbstractSpinBox has no value() of its own, so the property is read by name; a double
    // carries both whole and decimal boxes.
    for (QAbstractSpinBox *box : findChildren<QAbstractSpinBox *>())
        m_storedValues.append(box->property("value").toDouble());
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        m_storedChecks.append(button->isChecked());
    for (QComboBox *box : findChildren<QComboBox *>())
        m_storedCombos.append(box->currentText());
    for (ColorPicker *picker : findChildren<ColorPicker *>())
        m_storedColors.append(picker->color());
}

int frmSettings::exec()
{
    takeSnapshot();
    return QDialog::exec();
}

// Puts back what the dialog showed when it opened, through the widgets' own
// setters, so the enable links and the font-size rule follow.
void frmSettings::restoreSnapshot()
{
    // takeFirst() uses the record up as it goes, so a second call, or one before the first exec(),
    // finds empty lists and changes nothing.
    for (QAbstractSpinBox *box : findChildren<QAbstractSpinBox *>()) {
        if (!m_storedValues.isEmpty())
            box->setProperty("value", m_storedValues.takeFirst());
    }
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (!m_storedChecks.isEmpty())
            button->setChecked(m_storedChecks.takeFirst());
    }
    // A list that cannot be edited changes only when one of its entries has the stored text.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (!m_storedCombos.isEmpty())
            box->setCurrentText(m_storedCombos.takeFirst());
    }
    for (ColorPicker *picker : findChildren<ColorPicker *>()) {
        if (!m_storedColors.isEmpty())
            picker->setColor(m_storedColors.takeFirst());
    }
}

// New captions in the current language. The form's caption pass would also
// put back the baud rate and font size it was built with; the user's choice
// of both survives it.
void frmSettings::retranslate()
{
    const QString baudText = ui->cboBaud->currentText();
    const QString fontSizeText = ui->cboFontSize->currentText();
    // Without the block, the form's built-in font size would pass through
    // on_cboFontSize_currentTextChanged() into the application's style sheet. blockSignals()
    // returns the former state, so a block set by a caller outlasts this method.
    const bool baudBlocked = ui->cboBaud->blockSignals(true);
    const bool fontBlocked = ui->cboFontSize->blockSignals(true);
    ui->retranslateUi(this);
    ui->cboBaud->setCurrentText(baudText);
    ui->cboFontSize->setCurrentText(fontSizeText);
    ui->cboBaud->blockSignals(baudBlocked);
    ui->cboFontSize->blockSignals(fontBlocked);
    retitleCategories();
}

// ---- defaults --------------------------------------------------------------

// The built-in values of every field that has one (not the Dxf pair, which
// only "Set to defaults" resets, nor the panel of the command line).
void frmSettings::putDefaults()
{
    // Empties the text but keeps the listed ports.
    ui->cboPort->setEditText(QString());
    setBaud(115200);
    setIgnoreErrors(false);
    setQueryStateTime(40);
    setUnits(0);
    setRapidSpeed(2000);
    setAcceleration(100);
    setSpindleSpeedMin(0);
    setSpindleSpeedMax(10000);
    setLaserPowerMin(0);
    setLaserPowerMax(100);
    // In G-code this probes down by at most 30 mm at feed 100, lifts by 1 mm, then probes again by
    // at most 2 mm at feed 10. G91 makes all three moves relative.
    setTouchCommand(QStringLiteral("G21G91G38.2Z-30F100; G0Z1; G38.2Z-2F10"));
    setSafePositionCommand(QStringLiteral("G21G90; G53G0Z0"));
    setMoveOnRestore(false);
    setRestoreMode(0);
    setHeightmapProbingFeed(10);
    setArcLength(0.0);
    setArcDegreeMode(true);
    setArcDegree(5.0);
    setLineWidth(1.5);
    setFps(60);
    setAntialiasing(true);
    setMsaa(true);
    setZBuffer(false);
    setDrawModeVectors(true);
    setSimplify(true);
    setSimplifyPrecision(0.0);
    setGrayscaleSegments(false);
    setGrayscaleSCode(true);
    // Row 1 is the one for which on_cboToolType_currentIndexChanged() enables the angle.
    setToolType(1);
    setToolDiameter(3.0);
    setToolAngle(15.0);
    setToolLength(30.0);
    setShowProgramCommands(false);
    setAutoCompletion(true);
    setPanelHeightmap(false);
    setPanelSpindle(false);
    setPanelOverriding(false);
    setPanelJog(true);
    ui->clpVisualizerBackground->setColor(QColor(255, 255, 255));
    ui->clpVisualizerText->setColor(QColor(0, 0, 0));
    ui->clpTool->setColor(QColor(255, 153, 0));
    ui->clpToolpathNormal->setColor(QColor(0, 0, 0));
    ui->clpToolpathDrawn->setColor(QColor(217, 217, 217));
    ui->clpToolpathHighlight->setColor(QColor(145, 130, 230));
    ui->clpToolpathZMovement->setColor(QColor(255, 0, 0));
    ui->clpToolpathStart->setColor(QColor(255, 0, 0));
    ui->clpToolpathEnd->setColor(QColor(0, 255, 0));
    // When this changes the text, the slot of the list rewrites the application's style sheet too.
    setFontSize(12);
}

void frmSettings::applyInitialValues()
{
    putDefaults();
    // putDefaults() leaves this panel alone, so the reset button keeps the user's choice and only
    // the initial values hide it.
    setPanelCommandsInput(false);
}

void frmSettings::on_cmdDefaults_clicked()
{
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, QApplication::applicationDisplayName(), tr("Reset settings to default values?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    // No, Cancel and closing the box all leave the fields untouched.
    if (answer != QMessageBox::Yes)
        return;
    putDefaults();
    setDxfSpeed(6000);
    setDxfPower(30);
}

// ---- field slots -----------------------------------------------------------

void frmSettings::on_cmdRefresh_clicked()
{
    refreshPortList();
}

void frmSettings::on_cmdOK_clicked()
{
    accept();
}

void frmSettings::on_cmdCancel_clicked()
{
    reject();
}

// Runs at each change of the text, so typing 12 applies first 1 and then 12. For an emptied box
// the style sheet keeps the last accepted size.
void frmSettings::on_cboFontSize_currentTextChanged(const QString &text)
{
    if (!FontSizeRule::isAcceptable(text))
        return;
    qApp->setStyleSheet(FontSizeRule::apply(qApp->styleSheet(), text.toInt()));
}

void frmSettings::on_cboToolType_currentIndexChanged(int index)
{
    const bool conic = index == 1;
    ui->lblToolAngle->setEnabled(conic);
    ui->txtToolAngle->setEnabled(conic);
}

// Precision needs both vector mode and the simplify box. Switching vectors on unchecks raster,
// whose slot then asks for vectors to be checked; that is already so, no signal follows, and the
// exchange ends.
void frmSettings::on_radDrawModeVectors_toggled(bool checked)
{
    ui->chkSimplify->setEnabled(checked);
    const bool precision = checked && ui->chkSimplify->isChecked();
    ui->lblSimpilyPrecision->setEnabled(precision);
    ui->txtSimplifyPrecision->setEnabled(precision);
    ui->radDrawModeRaster->setChecked(!checked);
}

void frmSettings::on_radDrawModeRaster_toggled(bool checked)
{
    ui->radDrawModeVectors->setChecked(!checked);
}

// The two grayscale slots set each other to the opposite state. setChecked() is silent when
// nothing changes, which keeps them from calling each other without end.
void frmSettings::on_radGrayscaleS_toggled(bool checked)
{
    ui->radGrayscaleZ->setChecked(!checked);
}

void frmSettings::on_radGrayscaleZ_toggled(bool checked)
{
    ui->radGrayscaleS->setChecked(!checked);
}
