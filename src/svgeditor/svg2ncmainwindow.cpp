/*
 * Connects the form's size, angle and export controls with an embedded drawing frame. setupUi
 * links the on_... slots to the controls by name. Opening passes canvas size and angle to the
 * frame, and exporting passes offsets, power and speed. m_angle remembers the turn the art already
 * has, so a new angle is applied as a difference. Changes to the size or the PixPmm box rewrite
 * the canvas rows of the property pane, and a finished size edit also refits the art. The two
 * conversion methods open and export in one call, without a file dialog for the source.
 */
#include "svg2ncmainwindow.h"

#include "ui_svg2ncmainwindow.h"

#include "drawingfiles.h"
#include "fenlowlog.h"
#include "mainframe.h"
#include "panepropertytableview.h"
#include "svgview.h"

#include <QFileDialog>

SVG2NCMainWindow::SVG2NCMainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::SVG2NCMainWindow)
{
    ui->setupUi(this);
    ui->pushButton_Import->setFocus(Qt::OtherFocusReason);
    m_frame = new CMainFrame(this);
    // Qt::Widget clears the window flags, so the frame is laid out as a child inside this window.
    m_frame->setWindowFlags(Qt::Widget);
    ui->gridLayout_svg->addWidget(m_frame);
    // The rows have to exist before they are filled, because UpdateItem changes existing rows and
    // adds none.
    m_frame->refreshPropertyView();
    setCanvasRow(QStringLiteral("width"), QString::number(canvasWidth(), 'g', 6));
    setCanvasRow(QStringLiteral("height"), QString::number(canvasHeight(), 'g', 6));
    setCanvasRow(QStringLiteral("pixPmm"), QString::number(ui->spinBox_PixPmm->value()));
}

SVG2NCMainWindow::~SVG2NCMainWindow()
{
    delete ui;
}

double SVG2NCMainWindow::canvasWidth() const
{
    // Canvas size is the size box times the PixPmm box: 100 at 10 gives 1000.
    return ui->doubleSpinBox_Width->value() * ui->spinBox_PixPmm->value();
}

double SVG2NCMainWindow::canvasHeight() const
{
    return ui->doubleSpinBox_Height->value() * ui->spinBox_PixPmm->value();
}

void SVG2NCMainWindow::setCanvasRow(const QString &name, const QString &value)
{
    // While the pane's notify is on, this also emits its textChanged, just as a user's edit would.
    m_frame->propertyPane()->UpdateItem(name, value);
}

QStringList SVG2NCMainWindow::convertWithParameters(const QString &path, double originX, double originY,
                                                    double width, double height, bool mirrorH, bool mirrorV,
                                                    int angle, int pixPmm, int power, int speed,
                                                    VERTEX &extents, bool first)
{
    m_svgPath = path;
    // The angle is kept although the angle box isn't set here; refitArt and the box's next change
    // both start from it.
    m_angle = angle;
    m_frame->fileOpenWithParameter(path, width, height, angle, true, mirrorH, mirrorV);
    // The origin loses its fraction toward zero: 2.7 becomes 2 and -2.7 becomes -2.
    return m_frame->fileSaveAsNCWithParameter(int(originX), int(originY), pixPmm, power, speed, extents,
                                              first, QString());
}

QStringList SVG2NCMainWindow::theWholeProcess(const QString &path, int width, int height)
{
    // Any other kind of file is logged and gives an empty list, before the path, the angle or the
    // open drawing changes.
    if (drawingKindOf(path) != DrawingKind::Svg) {
        qCDebug(lcFenlow) << "解析" << path << "失败";
        return {};
    }
    m_svgPath = path;
    m_angle = 0;
    m_frame->fileOpenWithParameter(path, width, height, 0, true, false, false);
    // The view may be null after opening, so it is tested before its box is logged.
    if (CSVGView *view = m_frame->currentView())
        qCDebug(lcFenlow) << "matbbox.height=" << view->document().GetSelectionBBox().height;
    VERTEX extents;
    return m_frame->fileSaveAsNCWithParameter(0, 0, ui->spinBox_PixPmm->value(), -1, ui->spinBox_Speed->value(),
                                              extents, true, path);
}

void SVG2NCMainWindow::on_pushButton_Import_clicked()
{
    QFileDialog dialog(this, tr("打开文件..."), QStringLiteral("."), QStringLiteral("svg(*.svg);"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves the path, the angle and the drawing as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_svgPath = dialog.selectedFiles().first();
    // The file is opened already turned by the box's angle, so this becomes the base for later
    // differences.
    m_angle = ui->spinBox_Angle->value();
    m_frame->fileOpenWithParameter(m_svgPath, canvasWidth(), canvasHeight(), m_angle, true, false, false);
}

void SVG2NCMainWindow::on_pushButton_Export_clicked()
{
    VERTEX extents;
    m_frame->fileSaveAsNCWithParameter(ui->spinBox_Xoffset->value(), ui->spinBox_Yoffset->value(),
                                       ui->spinBox_PixPmm->value(), ui->spinBox_Power->value(),
                                       ui->spinBox_Speed->value(), extents, true, QString());
}

void SVG2NCMainWindow::on_spinBox_PixPmm_valueChanged(int value)
{
    // Without a frame there is no pane to update yet.
    if (!m_frame)
        return;
    m_frame->refreshPropertyView();
    // The products are cut to whole numbers here, so 10.55 at 10 shows 105, while the size boxes'
    // own handlers write up to six significant digits.
    setCanvasRow(QStringLiteral("height"), QString::number(int(ui->doubleSpinBox_Height->value() * value)));
    setCanvasRow(QStringLiteral("width"), QString::number(int(ui->doubleSpinBox_Width->value() * value)));
    setCanvasRow(QStringLiteral("pixPmm"), QString::number(value));
}

void SVG2NCMainWindow::on_spinBox_Angle_valueChanged(int value)
{
    if (!m_frame)
        return;
    // Only the difference is turned: going from 30 to 45 rotates by 15. Storing the new angle
    // afterwards keeps the next step relative to it.
    m_frame->rotateCurrent(value - m_angle);
    m_angle = value;
}

void SVG2NCMainWindow::on_doubleSpinBox_Width_editingFinished()
{
    // Refreshing first rebuilds the rows from the drawing; done afterwards it could overwrite the
    // width written below.
    m_frame->refreshPropertyView();
    setCanvasRow(QStringLiteral("width"), QString::number(canvasWidth(), 'g', 6));
    refitArt();
}

void SVG2NCMainWindow::on_doubleSpinBox_Height_editingFinished()
{
    m_frame->refreshPropertyView();
    setCanvasRow(QStringLiteral("height"), QString::number(canvasHeight(), 'g', 6));
    refitArt();
}

// The art keeps the turn the angle box gives it: taken back, fitted to the
// new size and given again.
void SVG2NCMainWindow::refitArt()
{
    CSVGView *view = m_frame->currentView();
    if (!view)
        return;
    CSVGDocument &document = view->document();
    // The steps below act on the selection, so everything is selected first, and it stays selected
    // afterwards.
    document.SelectAll();
    document.RotateSelection(-m_angle, true);
    // The size applies to the unturned art. With an angle of 30 the art is turned by -30, resized,
    // moved to 0,0 and turned by 30; resizing it while turned would fit its tilted outline
    // instead.
    document.ResizeSelection(canvasWidth(), canvasHeight(), true);
    document.MoveSelectionTo(0, 0);
    document.RotateSelection(m_angle, true);
    view->repaint();
}
