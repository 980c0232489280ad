// Text and code items from the property panel: a changed text, typeface or
// alignment, and a changed code text or symbol, are written into the item's
// own file and shown again.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "codesymbols.h"
#include "globalerrortips.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layouttools.h"
#include "panelvalues.h"

#include <QSignalBlocker>
#include <QSvgRenderer>

// The info is stored before the drawing and stays stored even when renderTextItem() stops early.
void layerMainWindow::storeTextInfo(layerGraphicsSVGItem *item, const TextItemInfo &info)
{
    item->setTextInfo(info);
    renderTextItem(info, item);
}

void layerMainWindow::changeTextEdit()
{
    layerGraphicsSVGItem *item = firstSelectedSvgItem(KindText);
    if (!item)
        return;
    TextItemInfo info = item->getTextInfo();
    const QString text = ui->text->toPlainText();
    // A box that merely shows the item's own text again ends here, so the file is not rewritten.
    if (info.text == text)
        return;
    info.text = text;
    storeTextInfo(item, info);
}

void layerMainWindow::changeTypeFace(const QString &family)
{
    layerGraphicsSVGItem *item = firstSelectedSvgItem(KindText);
    if (!item)
        return;
    TextItemInfo info = item->getTextInfo();
    if (info.family == family)
        return;
    info.family = family;
    storeTextInfo(item, info);
}

void layerMainWindow::changeAlign(int index)
{
    layerGraphicsSVGItem *item = firstSelectedSvgItem(KindText);
    if (!item)
        return;
    TextItemInfo info = item->getTextInfo();
    if (info.align == index)
        return;
    // The raw list index is stored; LayoutTools::textAlignment() turns it into an alignment when
    // the text is drawn.
    info.align = index;
    storeTextInfo(item, info);
}

void layerMainWindow::renderTextItem(TextItemInfo info, layerGraphicsSVGItem *item)
{
    const QFont font = LayoutTools::textFont(info.family, info.pointSize);
    const QSizeF size = LayoutTools::measureText(info.text, font);
    // Text without width or height stops here, with file and picture as they were: the proportion
    // below needs a height other than zero.
    if (size.width() == 0 || size.height() == 0)
        return;
    const QString path = item->getSvgPath();
    // The file is written before the item is touched, so a failed write leaves the item's size,
    // proportion and picture unchanged.
    if (!LayoutTools::writeTextSvg(path, info.text, font, size, LayoutTools::textAlignment(info.align))) {
        GlobalErrorTips::instance(this)->showTips(tr("The text file could not be written."));
        return;
    }
    item->setSize(size);
    // Text measuring 30 x 10 gives a proportion of 3.
    item->setProportion(size.width() / size.height());
    // The renderer still holds the drawing it loaded before, so the rewritten file has to be
    // loaded before renderSvg() draws it.
    if (item->getRenderer())
        item->getRenderer()->load(path);
    item->renderSvg();
    reapplyPictureMode(item->getPictureMode());
    item->update();
}

// The symbol's picture goes into the code item's own file. A text the symbol
// cannot hold leaves file and item as they were.
QSize layerMainWindow::writeCodeFile(const QString &path, const QString &text, int type)
{
    const QImage picture = type == CodeBarcode ? CodeSymbols::code128Image(text) : CodeSymbols::qrCodeImage(text);
    if (picture.isNull()) {
        GlobalErrorTips::instance(this)->showTips(
            type == CodeBarcode ? tr("A barcode holds only the characters from space to ~; the code was left as it was.")
                                : tr("The text is too long for a QR code; the code was left as it was."));
        // An empty size is the sign of failure that changeqrCode() tests for; the toast has
        // already told the user why.
        return QSize();
    }
    if (!CodeSymbols::savePictureSvg(picture, path)) {
        GlobalErrorTips::instance(this)->showTips(tr("The code file could not be written."));
        return QSize();
    }
    return picture.size();
}

void layerMainWindow::changeqrCode()
{
    layerGraphicsSVGItem *item = firstSelectedSvgItem(KindCode);
    if (!item)
        return;
    const QString text = ui->lineEdit_codeText->text();
    if (text.isEmpty())
        return;
    const int type = ui->comboBox_qrCode->currentIndex() == CodeBarcode ? CodeBarcode : CodeQr;
    const QSize picture = writeCodeFile(item->getSvgPath(), text, type);
    if (picture.isEmpty()) {
        // The typed text or symbol could not be used, so the list goes back to the item's type. It
        // is blocked, as its change could start this slot again. The typed text stays in its box.
        const QSignalBlocker blocker(ui->comboBox_qrCode);
        ui->comboBox_qrCode->setCurrentIndex(item->getCodeType());
        return;
    }
    item->setCodeText(text);
    item->setCodeType(qint8(type));
    // A barcode grows with its text, so its size comes from the new picture; a QR code's comes
    // from the size the item already has.
    const QSizeF size = type == CodeBarcode ? PanelValues::barcodeItemSize(picture)
                                            : PanelValues::squareCodeItemSize(item->getSize());
    if (size != item->getSize()) {
        item->setSize(size);
        item->setEqualProportion(true);
    }
    if (item->getRenderer())
        item->getRenderer()->load(item->getSvgPath());
    item->renderSvg();
    scene->update();
}
