/*
 * Turns a drawing chosen by the user into a cutting job and emits it through loadGcode.
 * openDrawing brings the file to SVG, shows a preview and keeps its path in m_svgPath; the size
 * and gap boxes then limit the number of copies through updateCopyRange. handleBtnConfirm converts
 * the kept path, lays out the copies and checks them before anything is emitted. An empty
 * m_svgPath means that no drawing is ready, and confirming then just closes the panel. Sizes in
 * the boxes are millimetres, while the converter is given document pixels.
 */
#include "svgeditwindow.h"
#include "ui_svgeditwindow.h"

#include "copygrid.h"
#include "drawingpicture.h"
#include "grblsettingsmirror.h"
#include "jobrange.h"
#include "mainframe.h"
#include "mygraphicsview.h"
#include "svg2ncmainwindow.h"
#include "svglimits.h"
#include "utils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSvgRenderer>

namespace {

// The converter sizes art in document pixels, ten to the millimetre.
constexpr int kPixelsPerMm = 10;

// Reads the machine's travel afresh on each call, so a result holds only for the settings of that
// moment. The copy limit and the final layout both come from here and therefore follow the same
// rule.
CopyGrid gridOnBed(int width, int height, int gap)
{
    const GrblSettingsMirror &machine = GrblSettingsMirror::instance();
    return CopyGrid::onBed(machine.travelX(), machine.travelY(), width, height, gap);
}

} // namespace

SvgEditWindow::SvgEditWindow(QWidget *parent)
    : WorkAreaImportPanel(parent)
    , ui(new Ui::SvgEditWindow)
    , m_lastFolder(QCoreApplication::applicationDirPath())
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    connect(ui->btnCancel, &QPushButton::clicked, this, &SvgEditWindow::handleBtnCancel);
    connect(ui->btnConfirm, &QPushButton::clicked, this, &SvgEditWindow::handleBtnConfirm);
    connect(ui->btnOpenSvg, &QPushButton::clicked, this, &SvgEditWindow::handleBtnOPenSvg);
    connect(ui->btn_lock, &QPushButton::clicked, this, &SvgEditWindow::handleBtnLock);
    connect(ui->spinBox_W, QOverload<int>::of(&QSpinBox::valueChanged), this, &SvgEditWindow::handleSpinBoxW);
    connect(ui->spinBox_H, QOverload<int>::of(&QSpinBox::valueChanged), this, &SvgEditWindow::handleSpinBoxH);
    // A wider gap leaves room for fewer copies.
    connect(ui->spinBox_Space, QOverload<int>::of(&QSpinBox::valueChanged), this, &SvgEditWindow::updateCopyRange);
    // Comes after the connections, so that a value moved by its new range still reaches the slots
    // and updates the copy limit.
    initSpinRanges();
    // A child widget that was never hidden explicitly would appear together with its parent.
    hide();
}

SvgEditWindow::~SvgEditWindow()
{
    delete ui;
}

void SvgEditWindow::retranslate()
{
    ui->retranslateUi(this);
}

// The largest size is one below the preview threshold: 200 by 200 allows 1 to 199.
void SvgEditWindow::initSpinRanges()
{
    ui->spinBox_W->setRange(1, int(m_previewThreshold.width()) - 1);
    ui->spinBox_H->setRange(1, int(m_previewThreshold.height()) - 1);
}

void SvgEditWindow::resizeEvent(QResizeEvent *event)
{
    WorkAreaImportPanel::resizeEvent(event);
    // Relative shares of the spare width: of 1100 spare pixels the columns get 400, 400, 100 and
    // 200.
    const int stretches[] = {4, 4, 1, 2};
    for (int column = 0; column < 4; ++column)
        ui->gridLayout->setColumnStretch(column, stretches[column]);
}

void SvgEditWindow::handleBtnCancel()
{
    hideOverWorkArea();
}

// The parent is asked to repaint, since the panel covered part of it.
void SvgEditWindow::hideOverWorkArea()
{
    hide();
    if (parentWidget())
        parentWidget()->update();
}

void SvgEditWindow::handleBtnOPenSvg()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("打开文件"), m_lastFolder,
                                                        tr("图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)"));
    if (!chosen.isEmpty())
        openDrawing(chosen);
}

void SvgEditWindow::openDrawing(const QString &chosen)
{
    const QFileInfo file(chosen);
    m_lastFolder = file.absolutePath();
    // Forgotten before anything can fail, so a refused file never leaves the previous drawing
    // ready to be confirmed under an empty preview.
    m_svgPath.clear();
    ui->label->clear();
    const bool svg = file.suffix().toLower() == QLatin1String("svg");
    // An empty path means that traceToSvg has already told the user why, so the return below stays
    // silent.
    const QString path = svg ? chosen : traceToSvg(chosen);
    if (path.isEmpty())
        return;
    QFile drawing;
    QString error;
    // Looked at only through the guard of drawings: a FIFO or a device would
    // hold the window for ever.
    if (!DrawingFile::open(drawing, path, SVGLimits::MaxTextBytes, &error)) {
        refuse(error);
        return;
    }
    previewSvg(drawing.readAll());
    // Set last, once the file has been opened and read; from here on handleBtnConfirm has
    // something to convert.
    m_svgPath = path;
}

// Traces the picture into the working folder's potrace.svg and gives its
// path, or says why not and gives nothing: the trace of an earlier picture
// must never be cut in place of this one.
QString SvgEditWindow::traceToSvg(const QString &picturePath)
{
    QString error;
    const QImage picture = DrawingPicture::read(picturePath, &error);
    if (picture.isNull()) {
        refuse(tr("无法读取图片：%1").arg(QFileInfo(picturePath).fileName()) + QLatin1Char('\n') + error);
        return QString();
    }
    const Utils &utils = *Utils::getInstance();
    utils.potraceHandle(picture);
    const QString traced = utils.potraceSvgPath();
    if (!QFile::exists(traced)) {
        refuse(tr("图片描摹失败：%1").arg(QFileInfo(picturePath).fileName()));
        return QString();
    }
    return traced;
}

void SvgEditWindow::refuse(const QString &message)
{
    QMessageBox::warning(this, tr("打开文件"), message);
}

void SvgEditWindow::previewSvg(const QByteArray &drawing)
{
    QSvgRenderer renderer(drawing);
    const QSizeF drawingSize = renderer.defaultSize();
    const DefaultArtSize start = DefaultArtSize::of(drawingSize, m_previewThreshold);
    // Must be set before the boxes: with the lock on, their slots compute the other side from it.
    m_ratio = start.ratio;
    if (start.known) {
        // With the lock on, the first setValue also fills the other box. The second call then
        // emits only if its value differs from what that slot put there, so the order decides
        // which side leads.
        if (start.widthFirst) {
            ui->spinBox_W->setValue(start.width);
            ui->spinBox_H->setValue(start.height);
        } else {
            ui->spinBox_H->setValue(start.height);
            ui->spinBox_W->setValue(start.width);
        }
    }
    // The largest size of the same proportions that fits the label: a 400 by 200 drawing in a 300
    // by 300 label is shown at 300 by 150.
    const QSize shown = drawingSize.toSize().scaled(ui->label->size(), Qt::KeepAspectRatio);
    // A painter cannot work on a null pixmap, so an empty size becomes a single pixel. New pixmaps
    // hold undefined content, hence the transparent fill that follows.
    QPixmap pixmap(shown.isEmpty() ? QSize(1, 1) : shown);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, shown.width(), shown.height()));
    // Painting has to end before the label takes the pixmap.
    painter.end();
    ui->label->setPixmap(pixmap);
}

// Locking leaves the present sizes alone; the ratio is applied at the next change of either box.
void SvgEditWindow::handleBtnLock(bool checked)
{
    ui->btn_lock->setStyleSheet(checked ? QStringLiteral("border-image: url(:/images/UI/lock.png);")
                                        : QStringLiteral("border-image: url(:/images/UI/unlock.png);"));
    m_ratioLock = checked;
}

void SvgEditWindow::handleSpinBoxW(int n)
{
    if (m_ratioLock) {
        // Without the blocker the height's slot would write back into the width being edited. With
        // a ratio of 1.5, a width of 100 gives a height of 66 (66.67 truncated), which would turn
        // the width into 99.
        const QSignalBlocker quiet(ui->spinBox_H);
        ui->spinBox_H->setValue(int(n / m_ratio));
    }
    updateCopyRange();
}

void SvgEditWindow::handleSpinBoxH(int n)
{
    if (m_ratioLock) {
        const QSignalBlocker quiet(ui->spinBox_W);
        ui->spinBox_W->setValue(int(n * m_ratio));
    }
    // The box set above was silent, so this one call stands for both changes.
    updateCopyRange();
}

void SvgEditWindow::updateCopyRange()
{
    const CopyGrid grid = gridOnBed(ui->spinBox_W->value(), ui->spinBox_H->value(), ui->spinBox_Space->value());
    // Narrowing the range also pulls down a chosen count that no longer fits.
    ui->spinBox_nums->setRange(1, grid.capacity());
}

void SvgEditWindow::handleBtnConfirm()
{
    if (m_svgPath.isEmpty()) {
        hideOverWorkArea();
        return;
    }
    auto *view = qobject_cast<myGraphicsView *>(parentWidget());
    // The view's paper increments are set below, so a panel with any other parent does nothing.
    if (!view)
        return;
    const int width = ui->spinBox_W->value();
    const int height = ui->spinBox_H->value();
    const int gap = ui->spinBox_Space->value();
    SVG2NCMainWindow converter;
    QStringList lines = converter.theWholeProcess(m_svgPath, width * kPixelsPerMm, height * kPixelsPerMm);
    // Asked before the check for moves, so that the converter's own reason is shown rather than
    // the general message about missing lines. Each refusal leaves the panel open for another try.
    if (!converter.frame()->conversionRefusal().isEmpty()) {
        refuse(converter.frame()->conversionRefusal());
        return;
    }
    if (!jobHasMoves(lines)) {
        refuse(tr("这个文件里没有可以切割的线条。"));
        return;
    }
    // The bed or the gap may have changed since the count was chosen.
    const CopyGrid grid = gridOnBed(width, height, gap);
    const int count = qMin(ui->spinBox_nums->value(), grid.capacity());
    lines = makeCopies(lines, width, height, gap, grid.rows, grid.columns, count);
    // Checked after copying, because a drawing that fits alone can still reach beyond the travel
    // in its last row or column.
    const QString beyondTravel = JobRange::checkJob(lines, QRectF(), JobRange::machineTravel());
    if (!beyondTravel.isEmpty()) {
        refuse(beyondTravel);
        return;
    }
    // The paper offsets are reset before the signal, since directly connected receivers run inside
    // the emit.
    view->setIncrementMode(myGraphicsView::PaperSet);
    view->setXIncrementHisPaper(0);
    view->setYIncrementHisPaper(0);
    view->setXIncrementCurPaper(0);
    view->setYIncrementCurPaper(0);
    emit loadGcode(lines);
    hideOverWorkArea();
}
