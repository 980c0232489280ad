/*
 * Gives the rest of the program typed access to the fields of the options form, mostly as pairs of
 * a getter and a setter. A caller sets start values with applyInitialValues() or the setters, runs
 * exec(), and then either reads the getters or calls restoreSnapshot(). The private slots keep
 * dependent fields, the category list and the application's font size in step with what the user
 * changes. The stored lists carry the state from exec() to restoreSnapshot().
 */
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

class QIntValidator;
class QLineEdit;
namespace Ui {
// Held by pointer only, so that including this header does not pull in the form's widgets.
class frmSettings;
}

// The options dialog. It has no storage of its own: its fields are where the
// options live while the program runs. The main window fills them from the
// settings file through the setters, reads them back through the getters, and
// calls restoreSnapshot() when the user cancels.
class frmSettings : public QDialog
{
    Q_OBJECT

public:
    explicit frmSettings(QWidget *parent = nullptr);
    ~frmSettings() override;

    // Leaves the Dxf speed and power as they are; those need their own setters.
    void applyInitialValues();
    // Takes the snapshot and then runs the dialog. show() and open() take none, so
    // restoreSnapshot() would have no fresh values after them.
    int exec() override;
    void restoreSnapshot();
    // Call it after the new translation is installed, because the captions are looked up at that
    // moment.
    void retranslate();
    void refreshPortList();

    // Connection
    QString port() const;
    void setPort(const QString &port);
    // Gives 0 when the text is not a whole number, as do fps() and fontSize().
    int baud() const;
    void setBaud(int baud);
    bool autoHome() const;
    void setAutoHome(bool on);
    bool onlyHomeXY() const;
    void setOnlyHomeXY(bool on);
    bool autoMachineChangeArgs() const;
    void setAutoMachineChangeArgs(bool on);

    // Sender
    bool ignoreErrors() const;
    void setIgnoreErrors(bool on);
    bool autoLine() const;
    void setAutoLine(bool on);

    // Machine information
    int httpQueryStateTime() const;
    void setHttpQueryStateTime(int ms);
    int queryStateTime() const;
    void setQueryStateTime(int ms);
    int units() const;
    // The index is the row in the list, counted from 0, as it is for the restore mode and the tool
    // type.
    void setUnits(int index);
    int rapidSpeed() const;
    void setRapidSpeed(int speed);
    int acceleration() const;
    void setAcceleration(int acceleration);
    int spindleSpeedMin() const;
    void setSpindleSpeedMin(int speed);
    int spindleSpeedMax() const;
    void setSpindleSpeedMax(int speed);
    int laserPowerMin() const;
    void setLaserPowerMin(int power);
    int laserPowerMax() const;
    void setLaserPowerMax(int power);

    // Control and user commands
    QString touchCommand() const;
    void setTouchCommand(const QString &commands);
    QString safePositionCommand() const;
    void setSafePositionCommand(const QString &commands);
    bool moveOnRestore() const;
    void setMoveOnRestore(bool on);
    int restoreMode() const;
    void setRestoreMode(int index);
    // The index is part of the field's name: 3 means txtUserCommand3. If the form has no such
    // field, the getter gives an empty string and the setter does nothing.
    QString userCommands(int index) const;
    void setUserCommands(int index, const QString &commands);

    // Dxf and heightmap
    int dxfSpeed() const;
    void setDxfSpeed(int speed);
    int dxfPower() const;
    void setDxfPower(int power);
    int heightmapProbingFeed() const;
    void setHeightmapProbingFeed(int feed);

    // Parser
    bool arcDegreeMode() const;
    // False selects the arc length mode.
    void setArcDegreeMode(bool on);
    double arcLength() const;
    void setArcLength(double length);
    double arcDegree() const;
    void setArcDegree(double degrees);

    // Visualizer
    double lineWidth() const;
    void setLineWidth(double width);
    int fps() const;
    void setFps(int fps);
    bool antialiasing() const;
    void setAntialiasing(bool on);
    bool msaa() const;
    void setMsaa(bool on);
    bool vsync() const;
    void setVsync(bool on);
    bool zBuffer() const;
    void setZBuffer(bool on);
    bool drawModeVectors() const;
    // False selects raster mode.
    void setDrawModeVectors(bool on);
    bool simplify() const;
    void setSimplify(bool on);
    double simplifyPrecision() const;
    void setSimplifyPrecision(double precision);
    bool grayscaleSegments() const;
    void setGrayscaleSegments(bool on);
    bool grayscaleSCode() const;
    // False selects the Z variant.
    void setGrayscaleSCode(bool on);

    // Tool model
    int toolType() const;
    void setToolType(int index);
    double toolDiameter() const;
    void setToolDiameter(double diameter);
    double toolAngle() const;
    void setToolAngle(double angle);
    double toolLength() const;
    void setToolLength(double length);

    // Console and panels
    bool showProgramCommands() const;
    void setShowProgramCommands(bool on);
    bool showUICommands() const;
    void setShowUICommands(bool on);
    bool autoCompletion() const;
    void setAutoCompletion(bool on);
    bool panelUserCommands() const;
    void setPanelUserCommands(bool on);
    bool panelHeightmap() const;
    void setPanelHeightmap(bool on);
    bool panelSpindle() const;
    void setPanelSpindle(bool on);
    bool panelOverriding() const;
    void setPanelOverriding(bool on);
    bool panelJog() const;
    void setPanelJog(bool on);
    bool panelCommandsInput() const;
    void setPanelCommandsInput(bool on);

    // Colours (the picker named "clp" + name) and font
    QColor color(const QString &name) const;
    int fontSize() const;
    // A new size from 1 to 999 also reaches the application's style sheet, through the slot of the
    // list.
    void setFontSize(int points);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    // Linked by connect() in the constructor, whereas the on_... slots below depend on their names
    // matching objects in the form. Renaming one of those breaks its link without a compile error.
    void onScrollBarValueChanged(int value);
    void on_listCategories_currentRowChanged(int row);
    void on_cmdRefresh_clicked();
    void on_cmdOK_clicked();
    void on_cmdCancel_clicked();
    void on_cmdDefaults_clicked();
    void on_cboFontSize_currentTextChanged(const QString &text);
    void on_cboToolType_currentIndexChanged(int index);
    void on_radDrawModeVectors_toggled(bool checked);
    void on_radDrawModeRaster_toggled(bool checked);
    void on_radGrayscaleS_toggled(bool checked);
    void on_radGrayscaleZ_toggled(bool checked);

private:
    void fillCategories();
    void retitleCategories();
    // Shared by applyInitialValues() and the reset button, each of which then sets the fields that
    // are its own concern.
    void putDefaults();
    void takeSnapshot();
    // Null when the form has no field for this index.
    QLineEdit *userCommandEdit(int index) const;

    // Created in the constructor and deleted in the destructor; the widgets it points to are
    // children of the dialog.
    Ui::frmSettings *ui;
    // The snapshot: one list for each kind of widget, matched to the widgets by position alone.
    // takeSnapshot() fills the lists and restoreSnapshot() empties them.
    QList<double> m_storedValues;
    QList<bool> m_storedChecks;
    QList<QString> m_storedCombos;
    QList<QColor> m_storedColors;
    // A child of the dialog, which deletes it. The frame rate and font size lists both use it.
    QIntValidator *m_intValidator;
};
