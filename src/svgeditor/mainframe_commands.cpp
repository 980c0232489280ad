/*
 * Carries out the window's commands on tabs, files, drawing tools and styles, and writes laser
 * jobs. Most editing commands are single calls through currentDo, setTool or setStyle, which do
 * nothing without a current document. Tabs are closed through closeTabAt, which asks about unsaved
 * changes and then makes another document current. A job is made from the document in memory,
 * checked against the canvas and the machine's travel, and written only when the check finds
 * nothing to refuse.
 */
#include "mainframe.h"

#include "desktop.h"
#include "jobrange.h"
#include "menurotate.h"
#include "ncsetdialog.h"
#include "svg2nc.h"
#include "svgdictionary.h"
#include "svgroot.h"
#include "svgview.h"
#include "wholefilewriter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTabBar>

// The index counts from 1: 1 gives "18 8 10 10" and 14 gives "1 2". 0, negative numbers and 15
// upwards give an empty string, which OnStrokeDashType passes on as the value.
QString CMainFrame::dashText(int index)
{
    static const char *const dashes[] = {"18 8 10 10", "4 4", "12 5 5 5 8 8", "12 5 5 5 5 5 8 8", "18 28",
                                         "18 10 10 10", "18 6 14 14", "12 12 8 8", "14 8 14 8", "10 12",
                                         "10 8", "4 2", "2 3", "1 2"};
    if (index < 1 || index > int(std::size(dashes)))
        return QString();
    return QString::fromLatin1(dashes[index - 1]);
}

// Asks first, then removes the tab and sees to it that a document is current again. False means
// that nothing was removed: the index was invalid, it was the start tab, or the save question was
// not settled.
bool CMainFrame::closeTabAt(int index)
{
    QWidget *page = m_tabWidget->widget(index);
    if (!page || qobject_cast<CNewFileView *>(page))
        return false;
    const int countBefore = m_tabWidget->count();
    // True when the tab is the last document, right before the start tab: with two documents and
    // the start tab, index 1 gives 3 == 1 + 2. Qt could then select the start tab on removal, and
    // tabcurrentChanged would open an unwanted document. The flag makes it return early, and it
    // must be cleared on each way out.
    m_removingLastTab = countBefore == index + 2;
    if (!askSaveView(page)) {
        m_removingLastTab = false;
        return false;
    }
    // Let go of here because tabcurrentChanged may return early under the flag and would then
    // leave m_currentView pointing at a page about to be deleted.
    if (m_currentView) {
        m_currentView->DisconnectPropertyPane();
        m_currentView = nullptr;
    }
    // removeTab only takes the page out of the tabs and does not delete it. deleteLater waits for
    // the event loop, so code still running on the page can finish.
    m_tabWidget->removeTab(index);
    page->deleteLater();
    if (m_removingLastTab) {
        // Selects the left neighbour while the flag still silences tabcurrentChanged. The flag is
        // cleared straight after, so the call further down can hook that neighbour up.
        if (index > 0)
            m_tabWidget->setCurrentIndex(index - 1);
        m_removingLastTab = false;
    }
    // Two tabs before the removal were this document and the start tab, so no document is left and
    // an empty one takes its place.
    if (countBefore == 2) {
        fileNew();
    } else if (!m_currentView) {
        // Closing a tab behind the current one changes no current tab: the
        // shown document is the one commands act on.
        tabcurrentChanged(m_tabWidget->currentIndex());
    }
    return true;
}

void CMainFrame::tabClose(int index)
{
    m_removingLastTab = false;
    if (qobject_cast<CNewFileView *>(m_tabWidget->widget(index)))
        return;
    closeTabAt(index);
    updateCurrentTabTitle();
}

// Closes the documents from index lowest upwards, asking about each modified one. A document whose
// closing is cancelled stays, and the loop goes on with the others.
void CMainFrame::closeTabsAbove(int lowest)
{
    // Runs downwards because a removal shifts the tabs behind it, which have been dealt with by
    // then. The start tab comes first and closeTabAt refuses it.
    for (int index = m_tabWidget->count() - 1; index >= lowest; --index)
        closeTabAt(index);
    updateCurrentTabTitle();
}

// sender() is set only while a slot runs in answer to a signal, so the slots that use this depend
// on being triggered by an action. Otherwise the result is an invalid QVariant, which toInt()
// turns into 0.
QVariant CMainFrame::senderData() const
{
    auto *action = qobject_cast<QAction *>(sender());
    return action ? action->data() : QVariant();
}

void CMainFrame::OnCloseTab()
{
    tabClose(senderData().toInt());
}

void CMainFrame::OnCloseAllTab()
{
    closeTabsAbove(0);
}

// The tab that was clicked stays: for index 1 closing starts at 2.
void CMainFrame::OnCloseRightTab()
{
    closeTabsAbove(senderData().toInt() + 1);
}

// The actions belong to owner and go when it does. Their data holds the tab index, path or view as
// it was when the menu was built, and the slots read it back through senderData.
QList<QAction *> CMainFrame::tabMenuActions(int index, QObject *owner)
{
    QList<QAction *> actions;
    const auto add = [&](const QString &text, const QVariant &data, void (CMainFrame::*slot)()) {
        auto *action = new QAction(text, owner);
        action->setData(data);
        connect(action, &QAction::triggered, this, slot);
        actions.append(action);
    };
    add(tr("关闭文档"), index, &CMainFrame::OnCloseTab);
    add(tr("关闭所有文档"), index, &CMainFrame::OnCloseAllTab);
    add(tr("关闭右边文档"), index, &CMainFrame::OnCloseRightTab);
    CSVGView *view = documentAt(index);
    if (view && !view->filePath().isEmpty()) {
        auto *separator = new QAction(owner);
        separator->setSeparator(true);
        actions.append(separator);
        add(tr("打开目录"), view->filePath(), &CMainFrame::OpenFolder);
        add(tr("用默认程序打开"), view->filePath(), &CMainFrame::OpenByDefault);
        // The view travels as a QObject pointer, which QVariant can hold without registering a
        // type, and ReLoadFile casts it back.
        add(tr("重新加载"), QVariant::fromValue(static_cast<QObject *>(view)), &CMainFrame::ReLoadFile);
    }
    return actions;
}

void CMainFrame::OncustomContextMenuRequested(const QPoint &pos)
{
    const int index = m_tabWidget->tabBar()->tabAt(pos);
    // tabAt gives -1 beside the tabs and documentAt then gives null, so neither the empty part of
    // the bar nor the start tab gets a menu.
    if (!documentAt(index))
        return;
    QMenu menu;
    // The menu owns its actions, so they are deleted with it when this method ends.
    menu.addActions(tabMenuActions(index, &menu));
    menu.exec(m_tabWidget->tabBar()->mapToGlobal(pos));
}

void CMainFrame::OpenFolder()
{
    Desktop::revealFile(senderData().toString());
}

void CMainFrame::OpenByDefault()
{
    Desktop::openFile(senderData().toString());
}

void CMainFrame::ReLoadFile()
{
    if (auto *view = qobject_cast<CSVGView *>(senderData().value<QObject *>()))
        view->ReloadFile();
}

void CMainFrame::fileOpen()
{
    QFileDialog dialog(this, tr("打开文件..."), QStringLiteral("."),
                       QStringLiteral("svg(*.svg);;Image file(*.png *.jpg *.bmp);;Vector file(*.ai *.dxf)"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // openFile acts on whichever view is current at that moment, so the paths are handled one by
    // one in the order the dialog gives them.
    for (const QString &path : dialog.selectedFiles())
        openFile(path);
}

void CMainFrame::drawimage()
{
    QFileDialog dialog(this, tr("打开文件..."), QStringLiteral("."), tr("image (*.png *.jpg *.bmp);;All(*.*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !m_currentView)
        return;
    m_currentView->OnDrawImage(dialog.selectedFiles().first());
}

// Runs Save or SaveAs through a member pointer, so both report failure in the same way. The view's
// saveError() tells a real failure from a cancelled dialog.
bool CMainFrame::saveView(CSVGView *view, bool (CSVGView::*save)(QString &), QString &fileName)
{
    if ((view->*save)(fileName))
        return true;
    // A chosen file that could not be written, or a drawing that would not
    // read back, is told; a cancelled file dialog is not.
    if (!view->saveError().isEmpty())
        QMessageBox::warning(this, tr("警告"), view->saveError());
    return false;
}

void CMainFrame::saveCurrent(bool (CSVGView::*save)(QString &))
{
    if (!m_currentView)
        return;
    // Kept apart from m_currentView, so the tooltip and title go to the document that was saved
    // even if another becomes current meanwhile.
    CSVGView *view = m_currentView;
    QString name;
    saveView(view, save, name);
    if (!view->filePath().isEmpty()) {
        const int index = m_tabWidget->indexOf(view);
        m_tabWidget->setTabToolTip(index, view->filePath());
        if (!name.isEmpty())
            m_tabWidget->setTabText(index, name);
    }
    // Comes after the text set above, so the title finally shown follows from the path and the
    // modified state. It runs after a failed save too, when the document may still be marked as
    // modified.
    updateTabTitle(view);
}

void CMainFrame::fileSave()
{
    saveCurrent(&CSVGView::Save);
}

void CMainFrame::fileSaveAs()
{
    saveCurrent(&CSVGView::SaveAs);
}

void CMainFrame::fileSaveASPng()
{
    if (m_currentView)
        m_currentView->SaveAsPng();
}

void CMainFrame::fileSaveASJpg()
{
    if (m_currentView)
        m_currentView->SaveAsJpg();
}

// Cancelling either the file dialog or the settings dialog ends the command before anything is
// converted or written.
void CMainFrame::fileSaveAsNC()
{
    if (!m_currentView)
        return;
    const QString ncPath =
        QFileDialog::getSaveFileName(this, tr("另存为"), tr("/newfile.nc"), QStringLiteral("NC(*.nc)"));
    if (ncPath.isEmpty())
        return;
    NCSetDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    writeNcFile(ncPath, dialog.offset(), dialog.laserPower(), dialog.speed());
}

bool CMainFrame::writeNcFile(const QString &ncPath, const QPoint &offset, int power, int speed)
{
    const QString error = writeConvertedDrawing(ncPath, offset, power, speed);
    if (error.isEmpty())
        return true;
    QMessageBox::warning(this, tr("警告"), tr("无法写入文件: %1").arg(ncPath) + QLatin1Char('\n') + error);
    return false;
}

// Needs a current document, which fileSaveAsNC has checked. An empty result is the sign of success
// that writeNcFile looks for.
QString CMainFrame::writeConvertedDrawing(const QString &ncPath, const QPoint &offset, int power, int speed)
{
    // The drawing is converted as it stands in the document: no file of the
    // user's is touched and the document keeps its own path.
    const CSVGDocument &document = m_currentView->document();
    // The scale is read from the root element and counts document pixels per millimetre: at 10, a
    // line of 200 pixels becomes 20 mm. A document without a root gives 0. The test is written as
    // a negation so that zero, negative values and NaN all fall back to 10, the scale that
    // scaleArtToMillimetres uses.
    float pixPmm = document.GetRoot() ? document.GetRoot()->GetAttributeFloat(L"pixPmm") : 0;
    // Without a scale every coordinate would be infinite.
    if (!(pixPmm > 0))
        pixPmm = 10;
    VERTEX extents;
    SVG2NC::SVG2NC converter(document);
    const QStringList lines = converter.generateGCode(offset, power, speed, pixPmm, QString(), extents, true);
    // The check comes before the write, so a refused job leaves a file already at ncPath as it
    // was. The same string then takes the writer's error.
    QString error = rangeRefusal(converter, lines, offset, pixPmm);
    if (error.isEmpty())
        WholeFileWriter::write(ncPath, (lines.join('\n') + '\n').toUtf8(), &error);
    return error;
}

// The canvas is turned by m_artAngle before the comparison, because the art was turned by that
// angle and would otherwise be measured against the wrong outline. Code that turns the art on the
// conversion path must therefore keep m_artAngle up to date.
QString CMainFrame::rangeRefusal(const SVG2NC::SVG2NC &converter, const QStringList &lines, const QPoint &origin,
                                 double pixPmm) const
{
    const QRectF drawing = JobRange::drawingReach(converter.canvasInJob(origin, pixPmm), m_artAngle);
    return JobRange::checkJob(lines, drawing, JobRange::machineTravel());
}

// Asks about the tabs from left to right, and the first refusal keeps the window open. No tab is
// closed here, so documents saved before that stay open and saved, while discarded changes are
// still there and are asked about next time.
void CMainFrame::closeEvent(QCloseEvent *event)
{
    const int count = m_tabWidget->count();
    for (int index = 0; index < count; ++index) {
        QWidget *page = m_tabWidget->widget(index);
        if (page && !askSaveView(page)) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// Any drag with URLs is accepted here; dropEvent picks out the files it opens.
void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        // Matches in any letter case from index 1 on: "a.SVG" gives 1. A URL that is not a local
        // file has an empty path, gives -1 and is skipped.
        if (path.indexOf(QStringLiteral(".svg"), 0, Qt::CaseInsensitive) > 0)
            openFile(path);
    }
}

// Takes the command as a member pointer so that the many one-line slots share one test for a
// missing document.
void CMainFrame::currentDo(void (CSVGView::*command)())
{
    if (m_currentView)
        (m_currentView->*command)();
}

void CMainFrame::setTool(int tool)
{
    if (m_currentView)
        m_currentView->SetTool(tool);
}

// The two lists run in parallel: values[i] belongs to names[i], so they must have the same length.
void CMainFrame::setStyle(const std::vector<std::wstring> &names, const std::vector<std::wstring> &values)
{
    if (m_currentView)
        m_currentView->SetProperty(names, values, true);
}

// The dock and the menu's check mark are set from one value and so agree. The action is null until
// a host hands one over.
void CMainFrame::perpertyview()
{
    const bool show = !m_propertyDock->isVisible();
    m_propertyDock->setVisible(show);
    if (m_propertyViewAction)
        m_propertyViewAction->setChecked(show);
}

// The dock can also be closed by its own button or shown by a change of tab, so the check mark is
// read anew from it.
void CMainFrame::OnMenuViewToShow()
{
    if (m_propertyViewAction)
        m_propertyViewAction->setChecked(m_propertyDock->isVisible());
}

void CMainFrame::copy() { currentDo(&CSVGView::OnCopy); }
void CMainFrame::paste() { currentDo(&CSVGView::OnPaste); }
void CMainFrame::drawline() { setTool(ToolLine); }
void CMainFrame::drawrect() { setTool(ToolRect); }
void CMainFrame::drawcircle() { setTool(ToolCircle); }
void CMainFrame::drawellipse() { setTool(ToolEllipse); }
void CMainFrame::drawpolyline() { setTool(ToolPolyline); }
void CMainFrame::drawpolygon() { setTool(ToolPolygon); }
void CMainFrame::drawpath() { setTool(ToolPath); }
void CMainFrame::drawtext() { setTool(ToolText); }
void CMainFrame::drawtextAAA() { setTool(ToolTextPlaceholder); }
void CMainFrame::drawarc() {}
void CMainFrame::drawtextv() {}
void CMainFrame::arrowmatrix() {}
void CMainFrame::drawcontinue() { currentDo(&CSVGView::OnDrawContinue); }
void CMainFrame::arrow() { setTool(ToolArrow); }
void CMainFrame::zoomin() { setTool(ToolZoomIn); }
void CMainFrame::zoomout() { setTool(ToolZoomOut); }
void CMainFrame::zoommove() { setTool(ToolPan); }

void CMainFrame::drawcustom(QString strText)
{
    if (!m_currentView)
        return;
    // The text has to be on the clipboard before the paste tool is chosen. An empty text leaves
    // the clipboard alone, so what was copied earlier remains there for the tool.
    if (!strText.isEmpty())
        QApplication::clipboard()->setText(strText);
    setTool(ToolPastePlacement);
}

void CMainFrame::zoomrestore() { currentDo(&CSVGView::ZoomRestore); }

void CMainFrame::rotate()
{
    if (!m_currentView)
        return;
    CMenuRotate menu(m_currentView);
    menu.exec(QCursor::pos());
}

void CMainFrame::layertop() { currentDo(&CSVGView::LayerTop); }
void CMainFrame::layerbottom() { currentDo(&CSVGView::LayerBottom); }
void CMainFrame::layerup() { currentDo(&CSVGView::LayerUp); }
void CMainFrame::layerdown() { currentDo(&CSVGView::LayerDown); }
void CMainFrame::mirrorright() { currentDo(&CSVGView::MirrorRight); }
void CMainFrame::mirrorbottom() { currentDo(&CSVGView::MirrorBottom); }
void CMainFrame::turnright() { currentDo(&CSVGView::TurnRight); }
void CMainFrame::turnleft() { currentDo(&CSVGView::TurnLeft); }
void CMainFrame::alignleft() { currentDo(&CSVGView::AlignLeft); }
void CMainFrame::aligntop() { currentDo(&CSVGView::AlignTop); }
void CMainFrame::alignright() { currentDo(&CSVGView::AlignRight); }
void CMainFrame::alignbottom() { currentDo(&CSVGView::AlignBottom); }
void CMainFrame::alignverline() { currentDo(&CSVGView::AlignVerLine); }
void CMainFrame::alignhorline() { currentDo(&CSVGView::AlignHorLine); }
void CMainFrame::alignhorspace() { currentDo(&CSVGView::AlignHorSpace); }
void CMainFrame::alignverspace() { currentDo(&CSVGView::AlignVerSpace); }
void CMainFrame::alignsamewidth() { currentDo(&CSVGView::AlignSameWidth); }
void CMainFrame::alignsameheight() { currentDo(&CSVGView::AlignSameHeight); }
void CMainFrame::alignsamesize() { currentDo(&CSVGView::AlignSameSize); }
void CMainFrame::OnShowRule() { currentDo(&CSVGView::ToggleRuler); }
void CMainFrame::OnShowGrid() { currentDo(&CSVGView::ToggleGrid); }
void CMainFrame::OnGroup() { currentDo(&CSVGView::Group); }
void CMainFrame::OnUnGroup() { currentDo(&CSVGView::UnGroup); }

// The tab title shows the modified state, so it is built again in case the command changed that;
// OnUnlock does the same.
void CMainFrame::OnLock()
{
    currentDo(&CSVGView::Lock);
    updateCurrentTabTitle();
}

void CMainFrame::OnUnlock()
{
    currentDo(&CSVGView::UnlockAll);
    updateCurrentTabTitle();
}

void CMainFrame::OntextBold() { setStyle({L"font-weight"}, {L"Bold"}); }
void CMainFrame::OntextItalic() { setStyle({L"font-style"}, {L"Italic"}); }
void CMainFrame::OntextUnderLine() { setStyle({L"text-decoration"}, {L"Underline"}); }

// Text is coloured through fill. Unlike OnFillColor this leaves fill-opacity alone, so text made
// invisible that way stays so.
void CMainFrame::OntextColor(QColor clr)
{
    setStyle({L"fill"}, {CSVGDictionary::ColorToString(clr)});
}

void CMainFrame::OnStrokeWidth(int nIndex)
{
    setStyle({L"stroke-width"}, {CSVGDictionary::IntToString(nIndex)});
}

void CMainFrame::OnStrokeDashType(int nIndex)
{
    setStyle({L"stroke-dasharray"}, {dashText(nIndex).toStdWString()});
}

// With alpha 0 only the opacity changes, and the stroke keeps its colour. Any other alpha, 128 as
// much as 255, sets the opacity to 1, because an earlier 0 would keep the new colour hidden.
void CMainFrame::OnStrokeColor(QColor clr)
{
    if (clr.alpha() != 0)
        setStyle({L"stroke-opacity", L"stroke"}, {L"1", CSVGDictionary::ColorToString(clr)});
    else
        setStyle({L"stroke-opacity"}, {L"0"});
}

// Follows the same rule as OnStrokeColor: alpha 0 hides the fill but keeps its colour, and any
// other alpha makes it opaque again.
void CMainFrame::OnFillColor(QColor clr)
{
    if (clr.alpha() != 0)
        setStyle({L"fill-opacity", L"fill"}, {L"1", CSVGDictionary::ColorToString(clr)});
    else
        setStyle({L"fill-opacity"}, {L"0"});
}

void CMainFrame::OnFillUrl(std::wstring str)
{
    if (m_currentView)
        m_currentView->SetFillUrl(str);
}
