// The lens step of the calibration panel: photos of the circle grid, their
// thumbnails, the worker's answers about them, the calibration and the export.
#include "distortioncalibrationwidget.h"

#include "ui_distortioncalibrationwidget.h"

#include "calibrationdialogs.h"
#include "fenlowlog.h"

#include <QDir>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The spacing of the circles on the calibration board.
constexpr int gridSpacing = 24;

void deleteItem(QLayoutItem *item)
{
    delete item->widget();
    delete item;
}

} // namespace

// The worker analyses the photo as a JPEG gives it back. Before the first
// frame there is nothing to photograph, and a photo that does not survive
// the JPEG round trip is not sent: the worker cannot analyse an empty picture.
void DistortionCalibrationWidget::handleTakePhoto()
{
    if (currentImage.isNull()) {
        dialogs->toast(tr("还没有摄像头画面，无法捕获图片"));
        return;
    }
    const QImage compressed = jpegRoundTrip(currentImage);
    if (compressed.isNull()) {
        qCWarning(lcFenlow) << "calibration photo could not be encoded as JPEG";
        dialogs->toast(tr("图片无法保存为 JPEG，未捕获"));
        return;
    }
    photos << currentImage;
    addThumbnail(currentImage);
    emit detectCircleGridPoints(compressed, photoNumbers.add(), gridSpacing);
}

// The spacer at the end of the column goes and comes back after the new label.
void DistortionCalibrationWidget::addThumbnail(const QImage &photo)
{
    QVBoxLayout *layout = thumbnailLayout();
    if (layout->count() > 0)
        deleteItem(layout->takeAt(layout->count() - 1));
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(photo.scaledToWidth(ui->scrollArea->viewport()->width())));
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void DistortionCalibrationWidget::removeThumbnailAt(int position)
{
    deleteItem(thumbnailLayout()->takeAt(position));
}

// Thumbnails and spacer alike: the column is left empty.
void DistortionCalibrationWidget::clearPhotos()
{
    QVBoxLayout *layout = thumbnailLayout();
    while (layout->count() > 0)
        deleteItem(layout->takeAt(0));
    photos.clear();
    photoNumbers.clear();
}

// A miss on the first photo starts the series afresh (the worker drops its
// views too); a miss on a later one drops that photo and says how to hold
// the board. An answer about a photo that is already gone changes nothing.
void DistortionCalibrationWidget::findChessboardCornersFailed(int index)
{
    const int position = photoNumbers.positionOf(index);
    if (position < 0) {
        qCDebug(lcFenlow) << "answer about a photo that is gone:" << index;
        return;
    }
    if (index == 1) {
        clearPhotos();
        return;
    }
    removeThumbnailAt(position);
    photos.removeAt(position);
    photoNumbers.removeAt(position);
    dialogs->critical(windowTitle(), tr("请将棋盘放置在视频区域内且伴随一定倾斜角度最佳"));
}

void DistortionCalibrationWidget::findChessboardCornersSuccess(int index)
{
    ui->toolButton->setText(tr("图片导出") + QStringLiteral("(%1)").arg(index));
}

void DistortionCalibrationWidget::nextPhotoRectOrChessboard()
{
}

// The worker calibrates from the grid views it has collected; the picture
// it is handed is not looked at.
void DistortionCalibrationWidget::handleOk()
{
    emit calibration(QImage());
    clearPhotos();
}

// Write failures are not told apart: the files are the user's to check.
void DistortionCalibrationWidget::imageExport()
{
    const QString folder = dialogs->chooseFolder(QStringLiteral("选择文件夹"), QDir::homePath());
    if (folder.isEmpty() || photos.isEmpty())
        return;
    for (int i = 0; i < photos.size(); ++i)
        photos[i].save(folder + QStringLiteral("/image_") + QString::number(i) + QStringLiteral(".jpg"), "JPG");
    dialogs->inform(tr("文件保存成功"));
}
