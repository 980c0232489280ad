#pragma once

#include "utils.h"

#include <QMainWindow>
#include <QStringList>
#include <QTabWidget>

class CPanePropertyTableView;
class CSVGView;
class QDockWidget;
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
    QStringList fileSaveAsNCWithParameter(int originX, int originY, int pixPmm, int power, int speed,
                                          VERTEX &extents, bool first, const QString &unused);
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

    // Where the conversion path saves the document it converts.
    static QString temporarySvgPath();

public slots:
    void fileNew();
    void tabcurrentChanged(int index);

private:
    void fitArt(double width, double height, double angle, bool mirrorH, bool mirrorV);
    void scaleArtToMillimetres(double angle, bool mirrorH, bool mirrorV);
    void mirrorSelection(bool mirrorH, bool mirrorV);
    CSVGView *documentAt(int index) const;

    CPanePropertyTableView *m_propertyPane;
    QDockWidget *m_propertyDock;
    CTabWidgetEx *m_tabWidget;
    CSVGView *m_currentView = nullptr;
    QLabel *m_statusLabel;
};
