#pragma once

#include "utils.h"

#include <QMainWindow>
#include <QStringList>
#include <QTabWidget>

#include <string>
#include <vector>

class CPanePropertyTableView;
class CSVGView;
namespace SVG2NC {
class SVG2NC;
}
class QDockWidget;
class QAction;
class QLabel;

class CTabWidgetEx : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;
};

// The page of the "╋" tab, which always stays last and opens a new document.
class CNewFileView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// The SVG editor's frame: one canvas view per open document in its tabs,
// the property pane in a dock, and the conversion path that loads a drawing
// into the current document, shapes it and turns it into a job.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget *parent = nullptr);

    // The conversion path: width and height in document pixels, angle in
    // degrees; origin in millimetres, pixPmm document pixels per millimetre,
    // a negative power for the knife.
    void fileOpenWithParameter(const QString &path, double width, double height, double angle, bool fit,
                               bool mirrorH, bool mirrorV);
    // No lines when the job reaches beyond the drawing or the machine's
    // travel: conversionRefusal() then says why.
    QStringList fileSaveAsNCWithParameter(int originX, int originY, int pixPmm, int power, int speed,
                                          VERTEX &extents, bool first, const QString &unused);
    QString conversionRefusal() const { return m_conversionRefusal; }
    void refreshPropertyView();
    void rotateCurrent(int angle);
    CSVGView *currentView() const { return m_currentView; }
    CPanePropertyTableView *propertyPane() const { return m_propertyPane; }
    CTabWidgetEx *tabWidget() const { return m_tabWidget; }
    QLabel *statusLabel() const { return m_statusLabel; }

    // Called by the canvas views.
    void openFile(const QString &path);
    void updateCurrentTabTitle();
    void updateTabTitle(CSVGView *view);
    void showCursorPos(QPoint pt);
    bool askSaveView(QWidget *page);

    // The stroke-dasharray text of a dash type; "" for none.
    static QString dashText(int index);
    // The tab menu's entries for the tab at index: closing, and for a saved
    // document its folder, its default program and reloading.
    QList<QAction *> tabMenuActions(int index, QObject *owner);

public slots:
    void fileNew();
    void tabcurrentChanged(int index);

    // Tabs and files (mainframe_commands.cpp)
    void tabClose(int index);
    void OnCloseTab();
    void OnCloseAllTab();
    void OnCloseRightTab();
    void OncustomContextMenuRequested(const QPoint &pos);
    void OpenFolder();
    void OpenByDefault();
    void ReLoadFile();
    void fileOpen();
    void drawimage();
    void fileSave();
    void fileSaveAs();
    void fileSaveASPng();
    void fileSaveASJpg();
    void fileSaveAsNC();

    // Editing commands on the current document
    void copy();
    void paste();
    void perpertyview();
    void OnMenuViewToShow();
    void drawline();
    void drawrect();
    void drawcircle();
    void drawellipse();
    void drawpolyline();
    void drawpolygon();
    void drawpath();
    void drawtext();
    void drawtextAAA();
    void drawarc();
    void drawtextv();
    void arrowmatrix();
    void drawcontinue();
    void drawcustom(QString strText);
    void arrow();
    void zoomin();
    void zoomout();
    void zoommove();
    void zoomrestore();
    void rotate();
    void layertop();
    void layerbottom();
    void layerup();
    void layerdown();
    void mirrorright();
    void mirrorbottom();
    void turnright();
    void turnleft();
    void alignleft();
    void aligntop();
    void alignright();
    void alignbottom();
    void alignverline();
    void alignhorline();
    void alignhorspace();
    void alignverspace();
    void alignsamewidth();
    void alignsameheight();
    void alignsamesize();
    void OntextBold();
    void OntextItalic();
    void OntextUnderLine();
    void OntextColor(QColor clr);
    void OnShowRule();
    void OnShowGrid();
    void OnLock();
    void OnUnlock();
    void OnGroup();
    void OnUnGroup();
    void OnStrokeWidth(int nIndex);
    void OnStrokeDashType(int nIndex);
    void OnStrokeColor(QColor clr);
    void OnFillColor(QColor clr);
    void OnFillUrl(std::wstring str);

    // A host that builds a view menu hands its property-view action over.
    void setPropertyViewAction(QAction *action) { m_propertyViewAction = action; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void fitArt(double width, double height, double angle, bool mirrorH, bool mirrorV);
    void scaleArtToMillimetres(double angle, bool mirrorH, bool mirrorV);
    void mirrorSelection(bool mirrorH, bool mirrorV);
    CSVGView *documentAt(int index) const;
    // Closes the tab unless its save question is cancelled; true when closed.
    bool closeTabAt(int index);
    QVariant senderData() const;
    // Saves the view with Save or SaveAs; a failure is shown to the user.
    bool saveView(CSVGView *view, bool (CSVGView::*save)(QString &), QString &fileName);
    void saveCurrent(bool (CSVGView::*save)(QString &));
    void closeTabsAbove(int lowest);
    void currentDo(void (CSVGView::*command)());
    void setTool(int tool);
    void setStyle(const std::vector<std::wstring> &names, const std::vector<std::wstring> &values);
    bool writeNcFile(const QString &ncPath, const QPoint &offset, int power, int speed);
    // Converts the current drawing into the laser job at ncPath; empty, or
    // why it was not written.
    QString writeConvertedDrawing(const QString &ncPath, const QPoint &offset, int power, int speed);
    // Empty when the converter's job lies inside its drawing's canvas (turned
    // as the conversion path turned the art) and inside the machine's
    // travel; otherwise why not.
    QString rangeRefusal(const SVG2NC::SVG2NC &converter, const QStringList &lines, const QPoint &origin,
                         double pixPmm) const;

    CPanePropertyTableView *m_propertyPane;
    QDockWidget *m_propertyDock;
    CTabWidgetEx *m_tabWidget;
    CSVGView *m_currentView = nullptr;
    QLabel *m_statusLabel;
    QAction *m_propertyViewAction = nullptr;
    bool m_removingLastTab = false;
    double m_artAngle = 0;   // degrees the conversion path turned the art by
    QString m_conversionRefusal;
};
