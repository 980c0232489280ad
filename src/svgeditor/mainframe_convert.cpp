/*
 * Loads drawings into the current document, shapes them and turns them into job lines.
 * fileOpenWithParameter replaces the art, groups it, and either fits it to a given size or scales
 * it from its own units. fileSaveAsNCWithParameter then converts the document as it stands and
 * either returns the lines or keeps the reason for refusing them. m_artAngle links the two steps:
 * it records how far the art was turned, so that the range check can turn the canvas alike.
 */
#include "mainframe.h"

#include "drawingfiles.h"
#include "fenlowlog.h"
#include "panepropertytableview.h"
#include "svg2nc.h"
#include "svgview.h"

void CMainFrame::openFile(const QString &path)
{
    if (!m_currentView)
        return;
    switch (drawingKindOf(path)) {
    case DrawingKind::Svg:
        m_currentView->OpenSvg(path.toStdWString());
        break;
    case DrawingKind::Picture:
        m_currentView->OnDrawImage(path);
        break;
    case DrawingKind::Illustrator:
        m_currentView->ImportAi(path.toStdWString());
        break;
    case DrawingKind::Dxf:
        m_currentView->ImportDxf(path.toStdWString());
        break;
    case DrawingKind::Unknown:
        break;
    }
}

// The selection is cleared before the pane is filled. fitArt calls this first, so that the width
// and height it enters are meant for the canvas and not for a selected shape.
void CMainFrame::refreshPropertyView()
{
    if (!m_currentView)
        return;
    m_currentView->document().ClearSelection();
    m_currentView->UpdatePropertyPane();
}

// The angle is added up for the range check: art loaded at 90 degrees and turned by another 90 is
// checked against a canvas turned by 180.
void CMainFrame::rotateCurrent(int angle)
{
    if (!m_currentView)
        return;
    m_currentView->OnRotate(angle, true);
    m_artAngle += angle;
}

void CMainFrame::fileOpenWithParameter(const QString &path, double width, double height, double angle,
                                       bool fit, bool mirrorH, bool mirrorV)
{
    if (!m_currentView)
        return;
    CSVGDocument &document = m_currentView->document();
    // The art of an earlier run goes first.
    document.SelectAll();
    document.DeleteSelection();
    openFile(path);
    // Grouped so that the mirroring, resizing and turning that follow treat the art as one piece
    // and its parts keep their places.
    document.SelectAll();
    document.GroupSelection();
    // Set, not added, because the art that earlier turns applied to has just been deleted.
    m_artAngle = angle;
    if (fit)
        fitArt(width, height, angle, mirrorH, mirrorV);
    else
        scaleArtToMillimetres(angle, mirrorH, mirrorV);
}

// Mirrors before it turns, so the flips follow the art's own axes. The size is that of the art
// before the turn.
void CMainFrame::fitArt(double width, double height, double angle, bool mirrorH, bool mirrorV)
{
    CSVGDocument &document = m_currentView->document();
    // The pane passes the canvas size on to the document.
    refreshPropertyView();
    // Six significant digits are kept: 1234.5678 is entered as 1234.57.
    m_propertyPane->UpdateItem(QStringLiteral("width"), QString::number(width, 'g', 6));
    m_propertyPane->UpdateItem(QStringLiteral("height"), QString::number(height, 'g', 6));
    // refreshPropertyView has cleared the selection, and the steps below act on what is selected.
    document.SelectAll();
    mirrorSelection(mirrorH, mirrorV);
    document.ResizeSelection(width, height, true);
    document.MoveSelectionTo(0, 0);
    // Turned once, after fitting: the fitted box turns about its centre.
    document.RotateSelection(angle, true);
}

// Turns before it mirrors, the reverse of fitArt, so the flips follow the document's axes. After a
// turn of 90 degrees, a horizontal mirror here equals a vertical one made before the turn.
void CMainFrame::scaleArtToMillimetres(double angle, bool mirrorH, bool mirrorV)
{
    CSVGDocument &document = m_currentView->document();
    // Turning comes first because the box is measured from the turned art: art of 30 by 20 units
    // at 90 degrees has a box of 20 by 30 and becomes 200 by 300 pixels.
    document.RotateSelection(angle, true);
    // The art's own units count as millimetres, at 10 document pixels each.
    const CSVGRect box = document.GetSelectionBBox();
    document.ResizeSelection(box.width * 10.0f, box.height * 10.0f, true);
    document.SelectAll();
    mirrorSelection(mirrorH, mirrorV);
    // Comes last, since resizing and turning can shift the box away from the origin.
    document.MoveSelectionTo(0, 0);
}

void CMainFrame::mirrorSelection(bool mirrorH, bool mirrorV)
{
    CSVGDocument &document = m_currentView->document();
    if (mirrorH)
        document.MirrorHorizontal();
    if (mirrorV)
        document.MirrorVertical();
}

QStringList CMainFrame::fileSaveAsNCWithParameter(int originX, int originY, int pixPmm, int power, int speed,
                                                  VERTEX &extents, bool first, const QString &)
{
    // Cleared at the start so that conversionRefusal() speaks of this call alone. Without a
    // document both the lines and the reason come back empty.
    m_conversionRefusal.clear();
    if (!m_currentView)
        return {};
    // The drawing is converted as it stands in the document: a conversion
    // writes no file, so a full or read-only working folder cannot stop it.
    SVG2NC::SVG2NC converter(m_currentView->document());
    const QPoint origin(originX, originY);
    // The sign of the power picks the tool: below 0 the knife's path is made, while 0 and above
    // give the laser's.
    const QStringList lines = power < 0
                                  ? converter.generateCropGCode(origin, power, speed, pixPmm, QString(), extents, first)
                                  : converter.generateGCode(origin, power, speed, pixPmm, QString(), extents, first);
    m_conversionRefusal = rangeRefusal(converter, lines, origin, pixPmm);
    if (!m_conversionRefusal.isEmpty()) {
        qCWarning(lcFenlow) << "conversion refused:" << m_conversionRefusal;
        return {};
    }
    return lines;
}
