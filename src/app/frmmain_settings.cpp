// The settings file: read once during start-up, written once at exit, and the
// options that take effect outside the settings dialog.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "jobfiles.h"

#include "caisa.h"
#include "colorpicker.h"
#include "curlthread.h"
#include "dialogconnectcomlist.h"
#include "distortioncalibrationwidget.h"
#include "frmsettings.h"
#include "languagemenu.h"
#include "layermainwindow.h"
#include "networksetting.h"
#include "qftpdemo.h"
#include "sdcarddrawer.h"
#include "parametersettings.h"
#include "settingsfile.h"
#include "settingskeys.h"
#include "wholefilewriter.h"
#include "mygraphicsview.h"
#include "sliderbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QDebug>
#include <QGroupBox>
#include <QRegularExpression>
#include <QSplitter>

#include <functional>
#include <type_traits>

namespace {

// A value held by some object of the window, moved to and from the file.
template<typename Holder>
struct Binding
{
    // The name of the entry in the settings file. readBindings() also checks it against the key
    // table.
    QString key;
    // Getter and setter are wrapped in functions that speak QVariant, so values of different types
    // fit in one table for the same holder.
    std::function<QVariant(const Holder &)> get;
    std::function<void(Holder &, const QVariant &)> set;
};

// Makes a table row from a getter and a setter. Value and Argument are deduced separately because
// the two may differ: a getter may return QString where its setter takes const QString &.
template<typename Holder, typename Value, typename Argument>
Binding<Holder> bind(const QString &key, Value (Holder::*getter)() const, void (Holder::*setter)(Argument))
{
    using Stored = std::decay_t<Argument>;
    // The variant is read as the setter's bare argument type, without const and reference.
    // QVariant converts on the way, so the text "250" from the file reaches an int setter as 250.
    return {key, [getter](const Holder &holder) { return QVariant::fromValue((holder.*getter)()); },
            [setter](Holder &holder, const QVariant &value) { (holder.*setter)(value.value<Stored>()); }};
}

// Keys and bindings are parallel lists: entry i of one describes entry i of the other. The keys
// must be at least as many as the bindings and in the same order.
template<typename Holder>
void readBindings(const SettingsReader &file, const QVector<SettingKey> &keys,
                  const QVector<Binding<Holder>> &bindings, Holder &holder)
{
    for (int i = 0; i < bindings.size(); ++i) {
        const Binding<Holder> &binding = bindings.at(i);
        // Catches two tables that have drifted apart, but only in debug builds; a release build
        // would read a value under the wrong key.
        Q_ASSERT(keys.at(i).name == binding.key);
        // The holder's present value goes along as the second argument, so the reader has the
        // built-in value at hand next to the key's own rule.
        binding.set(holder, file.value(keys.at(i), binding.get(holder)));
    }
}

// The counterpart of readBindings(). It needs no key table, since writing takes only the name and
// the value.
template<typename Holder>
void saveBindings(SettingsWriter &file, const QVector<Binding<Holder>> &bindings, const Holder &holder)
{
    for (const Binding<Holder> &binding : bindings)
        file.setValue(binding.key, binding.get(holder));
}

// Builds the key list that readBindings() wants from the bindings themselves, so the order agrees
// by construction.
template<typename Holder>
QVector<SettingKey> fixedKeysOf(const QVector<Binding<Holder>> &bindings)
{
    QVector<SettingKey> keys;
    // The result of find() is used unchecked: each name in a table passed here must be known to
    // SettingsKeys. Add a new name there first.
    for (const Binding<Holder> &binding : bindings)
        keys << *SettingsKeys::find(binding.key);
    return keys;
}

// The one list behind both reading and saving, so an option added here is handled in both
// directions. It is built on the first call and then kept. Setters run in the order of the rows.
const QVector<Binding<frmSettings>> &dialogOptions()
{
    using S = frmSettings;
    static const QVector<Binding<S>> options = {
        bind(QStringLiteral("autoHome"), &S::autoHome, &S::setAutoHome),
        bind(QStringLiteral("onlyHomeXY"), &S::onlyHomeXY, &S::setOnlyHomeXY),
        bind(QStringLiteral("AutoMachineChangeArgs"), &S::autoMachineChangeArgs, &S::setAutoMachineChangeArgs),
        bind(QStringLiteral("fontSize"), &S::fontSize, &S::setFontSize),
        bind(QStringLiteral("port"), &S::port, &S::setPort),
        bind(QStringLiteral("baud"), &S::baud, &S::setBaud),
        bind(QStringLiteral("ignoreErrors"), &S::ignoreErrors, &S::setIgnoreErrors),
        bind(QStringLiteral("autoLine"), &S::autoLine, &S::setAutoLine),
        bind(QStringLiteral("toolDiameter"), &S::toolDiameter, &S::setToolDiameter),
        bind(QStringLiteral("toolLength"), &S::toolLength, &S::setToolLength),
        bind(QStringLiteral("antialiasing"), &S::antialiasing, &S::setAntialiasing),
        bind(QStringLiteral("msaa"), &S::msaa, &S::setMsaa),
        bind(QStringLiteral("vsync"), &S::vsync, &S::setVsync),
        bind(QStringLiteral("zBuffer"), &S::zBuffer, &S::setZBuffer),
        bind(QStringLiteral("simplify"), &S::simplify, &S::setSimplify),
        bind(QStringLiteral("simplifyPrecision"), &S::simplifyPrecision, &S::setSimplifyPrecision),
        bind(QStringLiteral("grayscaleSegments"), &S::grayscaleSegments, &S::setGrayscaleSegments),
        bind(QStringLiteral("grayscaleSCode"), &S::grayscaleSCode, &S::setGrayscaleSCode),
        bind(QStringLiteral("drawModeVectors"), &S::drawModeVectors, &S::setDrawModeVectors),
        bind(QStringLiteral("moveOnRestore"), &S::moveOnRestore, &S::setMoveOnRestore),
        bind(QStringLiteral("restoreMode"), &S::restoreMode, &S::setRestoreMode),
        bind(QStringLiteral("lineWidth"), &S::lineWidth, &S::setLineWidth),
        bind(QStringLiteral("arcLength"), &S::arcLength, &S::setArcLength),
        bind(QStringLiteral("arcDegree"), &S::arcDegree, &S::setArcDegree),
        bind(QStringLiteral("arcDegreeMode"), &S::arcDegreeMode, &S::setArcDegreeMode),
        bind(QStringLiteral("showProgramCommands"), &S::showProgramCommands, &S::setShowProgramCommands),
        bind(QStringLiteral("showUICommands"), &S::showUICommands, &S::setShowUICommands),
        bind(QStringLiteral("spindleSpeedMin"), &S::spindleSpeedMin, &S::setSpindleSpeedMin),
        bind(QStringLiteral("spindleSpeedMax"), &S::spindleSpeedMax, &S::setSpindleSpeedMax),
        bind(QStringLiteral("laserPowerMin"), &S::laserPowerMin, &S::setLaserPowerMin),
        bind(QStringLiteral("laserPowerMax"), &S::laserPowerMax, &S::setLaserPowerMax),
        bind(QStringLiteral("rapidSpeed"), &S::rapidSpeed, &S::setRapidSpeed),
        bind(QStringLiteral("dxfSpeed"), &S::dxfSpeed, &S::setDxfSpeed),
        bind(QStringLiteral("dxfPower"), &S::dxfPower, &S::setDxfPower),
        bind(QStringLiteral("heightmapProbingFeed"), &S::heightmapProbingFeed, &S::setHeightmapProbingFeed),
        bind(QStringLiteral("acceleration"), &S::acceleration, &S::setAcceleration),
        bind(QStringLiteral("toolAngle"), &S::toolAngle, &S::setToolAngle),
        bind(QStringLiteral("toolType"), &S::toolType, &S::setToolType),
        bind(QStringLiteral("fps"), &S::fps, &S::setFps),
        bind(QStringLiteral("httpQueryStateTime"), &S::httpQueryStateTime, &S::setHttpQueryStateTime),
        bind(QStringLiteral("queryStateTime"), &S::queryStateTime, &S::setQueryStateTime),
        bind(QStringLiteral("panelUserCommandsVisible"), &S::panelUserCommands, &S::setPanelUserCommands),
        bind(QStringLiteral("panelHeightmapVisible"), &S::panelHeightmap, &S::setPanelHeightmap),
        bind(QStringLiteral("panelSpindleVisible"), &S::panelSpindle, &S::setPanelSpindle),
        bind(QStringLiteral("panelOverridingVisible"), &S::panelOverriding, &S::setPanelOverriding),
        bind(QStringLiteral("panelJogVisible"), &S::panelJog, &S::setPanelJog),
        bind(QStringLiteral("panelCommandsInputVisible"), &S::panelCommandsInput, &S::setPanelCommandsInput),
        bind(QStringLiteral("units"), &S::units, &S::setUnits),
        bind(QStringLiteral("autoCompletion"), &S::autoCompletion, &S::setAutoCompletion),
        bind(QStringLiteral("touchCommand"), &S::touchCommand, &S::setTouchCommand),
        bind(QStringLiteral("safePositionCommand"), &S::safePositionCommand, &S::setSafePositionCommand),
    };
    return options;
}

// saveSettings() writes preViewLaserValue a second time after this table, in the form meant for
// the file.
const QVector<Binding<parameterSettings>> &panelValues()
{
    using P = parameterSettings;
    static const QVector<Binding<P>> values = {
        bind(QStringLiteral("preViewLaserValue"), &P::previewLaserPower, &P::setPreviewLaserPower),
        bind(QStringLiteral("preViewLaserSpeed"), &P::previewSpeed, &P::setPreviewSpeed),
        bind(QStringLiteral("movingSpeed"), &P::moveSpeed, &P::setMoveSpeed),
        bind(QStringLiteral("movingDistance"), &P::moveDistance, &P::setMoveDistance),
    };
    return values;
}

// These live in the graphics view, so readSettings() and saveSettings() pass the view itself as
// the holder.
const QVector<Binding<myGraphicsView>> &workAreaIncrements()
{
    using V = myGraphicsView;
    static const QVector<Binding<V>> increments = {
        bind(QStringLiteral("XIncrementCur_Phone"), &V::xIncrementCurPhone, &V::setXIncrementCurPhone),
        bind(QStringLiteral("XIncrementHis_Phone"), &V::xIncrementHisPhone, &V::setXIncrementHisPhone),
        bind(QStringLiteral("YIncrementCur_Phone"), &V::yIncrementCurPhone, &V::setYIncrementCurPhone),
        bind(QStringLiteral("YIncrementHis_Phone"), &V::yIncrementHisPhone, &V::setYIncrementHisPhone),
        bind(QStringLiteral("ZIncrementCur_Phone"), &V::zIncrementCurPhone, &V::setZIncrementCurPhone),
        bind(QStringLiteral("ZIncrementHis_Phone"), &V::zIncrementHisPhone, &V::setZIncrementHisPhone),
        bind(QStringLiteral("ZIncrementCur_Paper"), &V::zIncrementCurPaper, &V::setZIncrementCurPaper),
        bind(QStringLiteral("ZIncrementHis_Paper"), &V::zIncrementHisPaper, &V::setZIncrementHisPaper),
    };
    return increments;
}

// The camera key set without its prefix, in the order of the key table.
QVector<Binding<layerMainWindow>> cameraValues(const QString &prefix)
{
    using L = layerMainWindow;
    // Puts the prefix before each name. Since the keys depend on the prefix, this table is built
    // anew on each call and is not static like the others.
    auto key = [&prefix](const char *part) { return SettingsKeys::cameraKey(prefix, QLatin1String(part)); };
    return {
        bind(key("cameraLowMM"), &L::getCameraLowMM, &L::setCameraLowMM),
        bind(key("cameraHighMM"), &L::getCameraHighMM, &L::setCameraHighMM),
        bind(key("cameraFindMM"), &L::getCameraFindMM, &L::setCameraFindMM),
        bind(key("cameraLowPoints"), &L::getCameraLowPoints, &L::setCameraLowPoints),
        bind(key("cameraHightPoints"), &L::getCameraHighPoints, &L::setCameraHighPoints),
        bind(key("cameraFindPoints"), &L::getCameraFindPoints, &L::setCameraFindPoints),
        bind(key("cameraWidth"), &L::getCameraWidth, &L::setCameraWidth),
        bind(key("cameraHeight"), &L::getCameraHeight, &L::setCameraHeight),
        bind(key("cameraMatrix"), &L::getCameraMatrixText, &L::setCameraMatrixText),
        bind(key("cameraDistCoeffs"), &L::getDistCoeffsText, &L::setDistCoeffsText),
        bind(key("homographyMatrix"), &L::getHomographyText, &L::setHomographyText),
        bind(key("cameraReprojectionError"), &L::getCameraReprojectionError, &L::setCameraReprojectionError),
    };
}

// The module's passwords are settings, with the module's factory values as defaults.
const QVector<Binding<NetworkSetting>> &modulePasswords()
{
    using N = NetworkSetting;
    static const QVector<Binding<N>> passwords = {
        bind(QStringLiteral("wifiApPassword"), &N::wifiApPassword, &N::setWifiApPassword),
        bind(QStringLiteral("wifiStaPassword"), &N::wifiStaPassword, &N::setWifiStaPassword),
    };
    return passwords;
}

// Listed in the order of modulePasswords(), which readBindings() relies on. The keys are made here
// because their defaults come from NetworkSetting.
QVector<SettingKey> modulePasswordKeys()
{
    SettingKey ap{QStringLiteral("wifiApPassword"), SettingKey::Text, SettingKey::UseDefault,
                  NetworkSetting::kDefaultApPassword};
    SettingKey station{QStringLiteral("wifiStaPassword"), SettingKey::Text, SettingKey::UseDefault,
                       NetworkSetting::kDefaultStaPassword};
    return {ap, station};
}

// The SD card's FTP log-in, with the module's server values as defaults.
const QVector<Binding<QFtpDemo>> &ftpLogin()
{
    using F = QFtpDemo;
    static const QVector<Binding<F>> login = {
        bind(QStringLiteral("ftpUser"), &F::ftpUser, &F::setFtpUser),
        bind(QStringLiteral("ftpPassword"), &F::ftpPassword, &F::setFtpPassword),
        bind(QStringLiteral("ftpPort"), &F::ftpPort, &F::setFtpPort),
    };
    return login;
}

// Must keep the order of ftpLogin(): user, password, port. The default port is cast to int to
// agree with the key's Int type.
QVector<SettingKey> ftpLoginKeys()
{
    using K = SettingKey;
    return {K{QStringLiteral("ftpUser"), K::Text, K::UseDefault, QString::fromLatin1(QFtpDemo::kDefaultFtpUser)},
            K{QStringLiteral("ftpPassword"), K::Text, K::UseDefault,
              QString::fromLatin1(QFtpDemo::kDefaultFtpPassword)},
            K{QStringLiteral("ftpPort"), K::Int, K::UseDefault, int(QFtpDemo::kDefaultFtpPort)}};
}

// The job cipher's key. Its values stay between the file and the cipher:
// they are never logged nor shown.
void readJobCipherKey(const SettingsReader &file)
{
    const QStringList names = SettingsKeys::jobCipherKeys();
    // The order is start, step, bound, the same in which saveJobCipherKey() writes them. All three
    // go in with one call, so the cipher is not left with a mix of old and new parts.
    CaiSa::instance()->setKey({file.value(names.at(0)).toInt(), file.value(names.at(1)).toInt(),
                               file.value(names.at(2)).toInt()});
}

void saveJobCipherKey(SettingsWriter &file)
{
    const QStringList names = SettingsKeys::jobCipherKeys();
    const JobCipherKey &key = CaiSa::instance()->key();
    file.setValue(names.at(0), key.start);
    file.setValue(names.at(1), key.step);
    file.setValue(names.at(2), key.bound);
}

// Finds the buttons by object name at any depth below the window, so a new one needs only a name
// of this form and no list to be kept.
QList<QAbstractButton *> userCommandButtons(const QWidget *window)
{
    return window->findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("cmdUser\\d")));
}

// Takes the last character of the name: cmdUser3 gives 3. One digit is all it reads, so the usable
// indexes run from 0 to 9.
int userCommandIndex(const QAbstractButton *button)
{
    return button->objectName().right(1).toInt();
}

// Looked up by object name inside the dialog; null if there is no such splitter, which the callers
// test for.
QSplitter *settingsSplitter(const frmSettings *dialog)
{
    return dialog->findChild<QSplitter *>(QStringLiteral("splitMain"));
}

// The picker's object name is the colour key with clp in front, so a key and its picker have to be
// renamed together. A key without a picker gives null and is passed over.
ColorPicker *colourPicker(const frmSettings *dialog, const QString &name)
{
    return dialog->findChild<ColorPicker *>(QStringLiteral("clp") + name);
}

// Null when the widget in the form is not a SliderBox. Callers then skip the spindle settings.
SliderBox *spindleSlider(Ui::frmMain *ui)
{
    return qobject_cast<SliderBox *>(ui->slbSpindle);
}

// Six significant digits, not six decimals: 12.3456789 becomes 12.3457 and 1234567 becomes
// 1.23457e+06.
QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

// Covers only the options in the table. The dialog's size, splitter and colours are saved by
// saveDialogOptions() but read back in readSettings() itself.
void readDialogOptions(const SettingsReader &file, frmSettings &dialog)
{
    readBindings(file, fixedKeysOf(dialogOptions()), dialogOptions(), dialog);
}

void saveDialogOptions(SettingsWriter &file, const frmSettings &dialog)
{
    saveBindings(file, dialogOptions(), dialog);
    file.setValue(QStringLiteral("formSettingsSize"), dialog.size());
    if (const QSplitter *splitter = settingsSplitter(&dialog))
        file.setValue(QStringLiteral("settingsSplitMain"), splitter->saveState());
    // Colours are stored by their name, as #rrggbb, which leaves out any transparency.
    for (const QString &name : SettingsKeys::colourKeys())
        if (const ColorPicker *picker = colourPicker(&dialog, name))
            file.setValue(name, picker->color().name());
}

// The key list comes from SettingsKeys and the bindings from cameraValues(). Both must name the
// same values in the same order for one prefix.
void readCameraKeys(const SettingsReader &file, const QString &prefix, layerMainWindow &editor)
{
    readBindings(file, SettingsKeys::cameraKeys(prefix), cameraValues(prefix), editor);
}

void saveCameraKeys(SettingsWriter &file, const QString &prefix, const layerMainWindow &editor)
{
    saveBindings(file, cameraValues(prefix), editor);
}

} // namespace

// Hands the stored values to the objects that hold them. The menus, dialogs, curl thread and
// editor window it reaches must exist by then. The order matters in places: the dialog options
// come early because later steps use them, and applyStoredOptions() runs after the values it shows
// are in.
void frmMain::readSettings()
{
    const SettingsReader file(m_settingsPath);
    m_languageMenu->applyStored(file.value(QStringLiteral("language")).toString());
    // Set directly and not through switchWorkMode(), so no motion settings go out and no job is
    // cleared. The mode is applied to the controls when the machine's identification starts.
    m_workMode = file.value(QStringLiteral("MainPageMode")).toInt();
    // The custom mode opens on the edit page, index 1; the others start on the program page, index
    // 0.
    ui->tabWidget->setCurrentIndex(m_workMode == WorkMode::Custom ? 1 : 0);

    // Has to come before the curl timeout and the spindle range, which are taken from the options
    // read here.
    readDialogOptions(file, *m_settings);
    m_curlThread->setTimeout(m_settings->httpQueryStateTime());
    if (SliderBox *spindle = spindleSlider(ui)) {
        spindle->setRatio(100);
        // The range goes in before the value, so the stored speed meets the range it was saved
        // under. Without a stored speed the slider keeps its own.
        spindle->setMinimum(m_settings->spindleSpeedMin());
        spindle->setMaximum(m_settings->spindleSpeedMax());
        spindle->setValue(file.value(QStringLiteral("spindleSpeed"), spindle->value()).toInt());
    }

    m_storedX = file.value(QStringLiteral("storedX")).toDouble();
    m_storedY = file.value(QStringLiteral("storedY")).toDouble();
    m_storedZ = file.value(QStringLiteral("storedZ")).toDouble();
    // Must follow the three reads above, because the tool tip prints their values.
    showStoredOriginToolTip();

    m_jobFiles->setRecentFiles(file.value(QStringLiteral("recentFiles")).toStringList(),
                               file.value(QStringLiteral("recentEncipheredFiles")).toStringList());
    // Saves of a run that was killed while writing left their drafts there.
    for (const QString &path : m_jobFiles->recentFiles())
        WholeFileWriter::removeStaleDrafts(path);
    // Goes through the setter, so its rule about the library's folders holds for a stored path
    // too.
    setLastFolder(file.value(QStringLiteral("lastFolder")).toString());
    // With nothing stored the byte array is empty; restoreGeometry() then fails and the window
    // keeps its size and place.
    restoreGeometry(file.value(QStringLiteral("formGeometry")).toByteArray());
    m_settings->resize(file.value(QStringLiteral("formSettingsSize"), m_settings->size()).toSize());
    if (QSplitter *splitter = settingsSplitter(m_settings))
        splitter->restoreState(file.value(QStringLiteral("settingsSplitMain")).toByteArray());

    const int consoleHeight = ui->cboCommand->height();
    // These heights last only until applyStoredOptions() below, which sizes the same three widgets
    // after the Open button.
    ui->cboCommand->setMinimumHeight(consoleHeight);
    ui->cmdClearConsole->setFixedHeight(consoleHeight);
    ui->cmdCommandSend->setFixedHeight(consoleHeight);

    // Goes into the saved flag, the one on_cmdFileSend_clicked() also fills, and not into the
    // check box.
    m_keyboardControlSaved = file.value(QStringLiteral("keyboardControl")).toBool();
    for (QAbstractButton *button : userCommandButtons(this)) {
        const int index = userCommandIndex(button);
        // Filled before applyStoredOptions(), which takes the tool tips of these buttons and
        // whether they are enabled from the commands.
        m_settings->setUserCommands(index, file.value(SettingsKeys::userCommandKey(index)).toString());
    }

    // No machine has identified itself yet, so the default set is loaded. changeCameraParameter()
    // replaces it when a banner names the model.
    readCameraKeys(file, QStringLiteral("Default"), *m_layerWindow);
    readBindings(file, fixedKeysOf(workAreaIncrements()), workAreaIncrements(), *ui->graphicsView);

    const QString ip = file.value(QStringLiteral("IP")).toString();
    // The address has two users, the dialog and the curl thread, and both must get the same one.
    // saveSettings() takes it back from the dialog.
    m_connectionDialog->setIpText(ip);
    m_curlThread->setIp(ip);
    readBindings(file, fixedKeysOf(panelValues()), panelValues(), *m_parameterSettings);
    readBindings(file, modulePasswordKeys(), modulePasswords(), *m_networkSetting);
    readBindings(file, ftpLoginKeys(), ftpLogin(), m_sdCardDrawer->ftp());
    readJobCipherKey(file);

    DistortionCalibrationWidget *calibration = m_layerWindow->getDistortionCalibrationWidget();
    const bool distortionShown = file.value(QStringLiteral("distortionIsShow")).toBool();
    // Tells the listeners of the check box about the stored choice; the calibration widget gets
    // the same value on the next line.
    emit updateCheckBoxAction(distortionShown);
    calibration->setDistortionIsShow(distortionShown);
    calibration->setEngravingSize(QSize(file.value(QStringLiteral("engravingSizeW")).toInt(),
                                        file.value(QStringLiteral("engravingSizeH")).toInt()));

    for (const QString &name : SettingsKeys::colourKeys())
        if (ColorPicker *picker = colourPicker(m_settings, name))
            picker->setColor(QColor(file.value(name, picker->color().name()).toString()));

    rebuildRecentMenu();
    // Called after the dialog options and the user commands are in, as it reads both.
    applyStoredOptions();

    // This sets whether the panels are checked. Whether they are visible at all is an option of
    // the dialog and is handled in applyStoredOptions().
    ui->grpUserCommands->setChecked(file.value(QStringLiteral("userCommandsPanel")).toBool());
    ui->grpSpindle->setChecked(file.value(QStringLiteral("spindlePanel")).toBool());
    ui->grpJog->setChecked(file.value(QStringLiteral("jogPanel")).toBool());

    ui->cboCommand->addItems(file.value(QStringLiteral("recentCommands")).toStringList());
    // Adding items to an empty box selects the first one. The reset leaves the input empty, so no
    // old command stands ready to be sent.
    ui->cboCommand->setCurrentIndex(-1);

    // Docks settle only after the first pass of events, so the state is
    // restored once more after it.
    const QByteArray state = file.value(QStringLiteral("formMainState")).toByteArray();
    restoreState(state);
    // Runs whatever events are waiting, slots included, so it stands at the end, when the settings
    // are all in place.
    QApplication::processEvents();
    restoreState(state);
}

// Collects the values from the objects that hold them, under the names readSettings() uses. A new
// setting needs a line in both methods, unless it goes into one of the binding tables.
void frmMain::saveSettings()
{
    SettingsWriter file(m_settingsPath);
    const QString language = m_languageMenu->checkedCode();
    // With no language checked the key is not set at all, so no empty code gets into the file.
    if (!language.isEmpty())
        file.setValue(QStringLiteral("language"), language);
    file.setValue(QStringLiteral("MainPageMode"), m_workMode);
    saveDialogOptions(file, *m_settings);
    if (const SliderBox *spindle = spindleSlider(ui))
        file.setValue(QStringLiteral("spindleSpeed"), spindle->value());
    file.setValue(QStringLiteral("formGeometry"), saveGeometry());
    file.setValue(QStringLiteral("userCommandsPanel"), ui->grpUserCommands->isChecked());
    file.setValue(QStringLiteral("spindlePanel"), ui->grpSpindle->isChecked());
    file.setValue(QStringLiteral("jogPanel"), ui->grpJog->isChecked());
    // Here the check box itself is stored, while readSettings() puts the value into
    // m_keyboardControlSaved.
    file.setValue(QStringLiteral("keyboardControl"), ui->chkKeyboardControl->isChecked());
    file.setValue(QStringLiteral("storedX"), m_storedX);
    file.setValue(QStringLiteral("storedY"), m_storedY);
    file.setValue(QStringLiteral("storedZ"), m_storedZ);
    file.setValue(QStringLiteral("recentFiles"), m_jobFiles->recentFiles());
    file.setValue(QStringLiteral("recentEncipheredFiles"), m_jobFiles->encipheredRecentFiles());
    file.setValue(QStringLiteral("lastFolder"), m_lastFolder);
    file.setValue(QStringLiteral("IP"), m_connectionDialog->ipText());
    saveBindings(file, workAreaIncrements(), *ui->graphicsView);
    for (const QAbstractButton *button : userCommandButtons(this)) {
        const int index = userCommandIndex(button);
        file.setValue(SettingsKeys::userCommandKey(index), m_settings->userCommands(index));
    }
    saveBindings(file, panelValues(), *m_parameterSettings);
    // Replaces the value that the table wrote one statement earlier, so it has to stay behind that
    // call.
    file.setValue(QStringLiteral("preViewLaserValue"),
                  SettingsKeys::previewLaserValueToStore(m_parameterSettings->previewLaserPower()));
    saveBindings(file, modulePasswords(), *m_networkSetting);
    saveBindings(file, ftpLogin(), m_sdCardDrawer->ftp());
    saveJobCipherKey(file);

    QStringList commands;
    // Keeps the order of the box. The Send button puts new commands at the top, so they come back
    // at the top after the next start.
    for (int i = 0; i < ui->cboCommand->count(); ++i)
        commands << ui->cboCommand->itemText(i);
    file.setValue(QStringLiteral("recentCommands"), commands);
    // Version 0 is what restoreState() expects when called without a version, as readSettings()
    // does. A state saved under another number would be rejected.
    file.setValue(QStringLiteral("formMainState"), saveState(0));

    // The machine type decides which camera sets are written. Each prefix gets the same values,
    // those the editor window holds now.
    for (const QString &prefix : SettingsKeys::cameraPrefixesToWrite(int(m_machineType))) {
        qCDebug(lcFenlow) << "machineTypeStr=" << prefix;
        saveCameraKeys(file, prefix, *m_layerWindow);
    }
    const DistortionCalibrationWidget *calibration = m_layerWindow->getDistortionCalibrationWidget();
    file.setValue(QStringLiteral("distortionIsShow"), calibration->getDistortionIsShow());
    file.setValue(QStringLiteral("engravingSizeW"), calibration->getEngravingSize().width());
    file.setValue(QStringLiteral("engravingSizeH"), calibration->getEngravingSize().height());
    // commit() decides whether the settings were written. A failure only leaves a line in the log,
    // as the window is closing and has nothing to fall back on.
    if (!file.commit())
        qCWarning(lcFenlow) << Q_FUNC_INFO << "the settings file was not written:" << m_settingsPath;
}

// Called for each banner with the model it names. The set is read afresh from the file and takes
// the place of the values the editor window holds, so changes not yet saved there are lost.
void frmMain::changeCameraParameter(MachineType type)
{
    qCDebug(lcFenlow) << "changeCameraParameter......................." << int(type);
    readCameraKeys(SettingsReader(m_settingsPath), MachineTypes::cameraPrefix(type), *m_layerWindow);
}

// To be called again whenever a stored coordinate changes, because the text is a snapshot.
void frmMain::showStoredOriginToolTip()
{
    ui->cmdRestoreOrigin->setToolTip(
        tr("Restore  origin:\n%1, %2, %3").arg(number6(m_storedX), number6(m_storedY), number6(m_storedZ)));
}

// Carries the options over to the controls of the main window. Apart from the start-up call it can
// run again after the options change, since it sets everything from the current values.
void frmMain::applyStoredOptions()
{
    // Each link has its own polling interval: httpQueryStateTime over Wi-Fi, queryStateTime
    // otherwise. The choice is made by the link at the time of this call.
    m_statusTimer.setInterval(m_wifiConnected ? m_settings->httpQueryStateTime() : m_settings->queryStateTime());
    if (SliderBox *spindle = spindleSlider(ui)) {
        // Only the range is set here. The speed itself is left to readSettings() and the user.
        spindle->setMinimum(m_settings->spindleSpeedMin());
        spindle->setMaximum(m_settings->spindleSpeedMax());
    }
    ui->grpUserCommands->setVisible(m_settings->panelUserCommands());
    ui->grpSpindle->setVisible(m_settings->panelSpindle());
    ui->grpJog->setVisible(m_settings->panelJog());
    ui->grpExpander1->setVisible(m_settings->panelCommandsInput());
    // The completer belongs to the line edit inside the box, which exists only while the box is
    // editable.
    if (ui->cboCommand->isEditable()) {
        // Switched off, the completer is removed; switched on, a new one is made only if there is
        // none, so repeated calls do not pile them up.
        if (!m_settings->autoCompletion())
            ui->cboCommand->setCompleter(nullptr);
        else if (!ui->cboCommand->completer())
            ui->cboCommand->setCompleter(new QCompleter(ui->cboCommand->model(), ui->cboCommand));
    }

    // Uses the size hint and not the current height, which is not settled before the window has
    // been laid out.
    const int height = ui->cmdFileOpen->sizeHint().height();
    ui->cboCommand->setMinimumHeight(height);
    ui->cmdClearConsole->setFixedSize(height, height);
    ui->cmdCommandSend->setFixedSize(height, height);

    for (QAbstractButton *button : userCommandButtons(this)) {
        const QString commands = m_settings->userCommands(userCommandIndex(button));
        button->setToolTip(commands);
        // A button without commands cannot be pressed, so an empty list is never sent from here.
        button->setEnabled(!commands.isEmpty());
    }
}

void frmMain::setLastFolder(const QString &path)
{
    // Paths inside this library folder are ignored and the previous folder stays, so opening a
    // library job does not move the user's own starting folder.
    if (!path.contains(QLatin1String("/ResourceMode/sculpture")))
        m_lastFolder = path;
}
