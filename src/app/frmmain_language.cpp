// The interface language: the language menu, the switch at run time and the
// re-translation of the main window and the windows it owns.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "jobfiles.h"

#include "controlstates.h"
#include "dialogconnectcomlist.h"
#include "frmabout.h"
#include "frmmachinesettings.h"
#include "frmsettings.h"
#include "languagemenu.h"
#include "languages.h"
#include "layermainwindow.h"
#include "myprogress.h"
#include "networksetting.h"
#include "qftpdemo.h"
#include "sdcarddrawer.h"
#include "parametersettingadjustment.h"
#include "parametersettings.h"
#include "spindlegroup.h"
#include "statusbarview.h"
#include "statusdisplay.h"
#include "workmode.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>

void frmMain::initLanguage()
{
    m_languageTranslator = std::make_unique<LanguageTranslator>();
    m_languageMenu = new LanguageMenu({ui->actionEnglish, ui->actionChinese, ui->actionJapanese, ui->actionKorean,
                                       ui->actionFrench, ui->actionSpanish, ui->actionRussian},
                                      this);
    // A language can be chosen by two routes: the language menu object gives an index directly,
    // while the form's menu gives an action whose object name is looked up first. Both end in
    // switchLanguage.
    connect(m_languageMenu, &LanguageMenu::switchAsked, this, &frmMain::switchLanguage);
    connect(ui->menuLanguage, &QMenu::triggered, this, &frmMain::languageActionTriggered);
}

void frmMain::languageActionTriggered(QAction *action)
{
    qCDebug(lcFenlow) << Q_FUNC_INFO << "objectName=" + action->objectName();
    // A negative index means the action names no language, and the click is ignored.
    const int index = Languages::indexOfAction(action->objectName());
    if (index >= 0)
        switchLanguage(index);
}

// Works in three stages: read the texts set at run time, install the new translation, then redo
// the captions and put those texts back. The reading has to come first, because re-translating the
// form overwrites them with its own captions.
void frmMain::switchLanguage(int index)
{
    const int state = m_statusDisplay->shownState();
    const QString connectionCaption = ui->pushButton_open->text();
    const QString ipText = ui->label_IP->text();
    // The form's placeholder until a library page shows its path.
    const QString libraryPath = ui->label_11->text();
    // Compared while the old language is still installed. After the switch, tr() would give the
    // new wording, and the old placeholder would be mistaken for a path and written back.
    const bool libraryPathIsPlaceholder = libraryPath == tr("  当前文件");
    connectionCaptionTable = Languages::connectionCaptionTable(MachineTypes::displayNames());
    // These buttons change caption with their state, so the source text behind the present caption
    // is remembered. A pause button that reads "继续" in the old language can then read the same in
    // the new one instead of falling back to the form's caption.
    const QVector<StateCaption> stateCaptions = rememberStateCaptions({
        {ui->cmdFilePreView, {QStringLiteral("边框预览"), QStringLiteral("开始预览"), QStringLiteral("停止预览")}},
        {ui->cmdFilePause, {QStringLiteral("暂停"), QStringLiteral("继续")}},
        {ui->btn_sdCardPause, {QStringLiteral("暂停/继续"), QStringLiteral("暂停"), QStringLiteral("继续")}},
    });
    const QList<QAbstractButton *> userButtons{ui->cmdUser0, ui->cmdUser1, ui->cmdUser2, ui->cmdUser3};
    QStringList userCommands;   // their tool tips are the user's commands
    for (QAbstractButton *button : userButtons)
        userCommands << button->toolTip();

    // Up to here the widgets have only been read, so a translation that cannot be installed leaves
    // the window as it was.
    if (!m_languageTranslator->install(Languages::filePath(index)))
        return;

    m_statusDisplay->retranslate(state);

    ui->retranslateUi(this);
    if (!libraryPathIsPlaceholder)
        ui->label_11->setText(libraryPath);
    // This is the window's own signal, not the form's function of the same name called above.
    emit retranslateUi();
    ui->pushButton_open->setText(
        Languages::retranslatedCaption(connectionCaptionTable, connectionCaption, "frmMain"));
    ui->label_IP->setText(ipText);
    for (int i = 0; i < userButtons.size(); ++i)
        userButtons.at(i)->setToolTip(userCommands.at(i));
    m_statusBar->retranslate();
    // Must follow the form's re-translation, which would otherwise overwrite the state captions
    // and the mode label again.
    retranslateOwnedTexts(stateCaptions);

    m_settings->retranslate();
    m_machineSettings->retranslate();
    m_connectionDialog->retranslate();
    m_layerWindow->retranslateAll();
    m_networkSetting->retranslate();
    parameterAction->setText(tr("设置"));
    m_parameterSettings->retranslate();
    m_parameterAdjustment->retranslate();
    ui->graphicsView->retranslate();
    m_aboutDialog->retranslate();
}

// Texts the main window set at run time, which the form's own captions
// replaced or never had.
void frmMain::retranslateOwnedTexts(const QVector<StateCaption> &stateCaptions)
{
    // The label source is dereferenced, so it must not be null; an empty one leaves the label
    // alone.
    if (const char *modeLabel = WorkMode::labelSource(m_workMode); *modeLabel)
        ui->label_Mode->setText(tr(modeLabel));
    for (const StateCaption &caption : stateCaptions) {
        // tr() expects UTF-8, which these Chinese sources need. An empty source keeps the form's
        // caption.
        if (!caption.source.isEmpty())
            caption.button->setText(tr(caption.source.toUtf8().constData()));
    }
    ui->slbSpindle->setTitle(tr("Power:"));
    showStoredOriginToolTip();
    m_spindleGroup->retitle();
    if (ControlStates::compute(controlStateInput()).notConnected)
        ui->txtStatus->setText(tr("Not connected"));
    setWindowTitle(ControlStates::windowTitle(m_jobFiles->currentFileName(), QApplication::applicationDisplayName()));
    m_connectionHost.retranslate();
    m_jobProgress->retranslate();
    // Time left on display means a job time was shown, so it is written again in the new language.
    // The time of day becomes milliseconds: 00:02:05 gives 125000.
    if (!m_jobProgress->leftText().isEmpty())
        showJobTime(QTime(0, 0).msecsTo(ui->graphicsView->jobTime()));
    m_sdCardDrawer->ftp().retranslate();
}
