/*
 * Hands text to CodeSymbols to get a QR code or Code 128 image, or to save a QR code as SVG.
 */
#include "layermainwindow.h"

#include "codesymbols.h"

QImage layerMainWindow::createQRCodeImage(const QString &text)
{
    return CodeSymbols::qrCodeImage(text);
}

bool layerMainWindow::saveQRCodeSvg(const QString &text, const QString &path)
{
    return CodeSymbols::saveQrCodeSvg(text, path);
}

QImage layerMainWindow::createCode128Image(const QString &text)
{
    return CodeSymbols::code128Image(text);
}
