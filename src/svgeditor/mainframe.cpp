/*
 * Builds the editor window and keeps one current document in step with the tabs. A change of tab
 * runs through tabcurrentChanged, which unhooks the property pane from the old view and hooks it
 * to the new one, or opens a fresh document when the start tab is reached. Both this and fileNew
 * set m_currentView, which is null while no document is chosen. Tab titles and the save question
 * are worked out from a view's path and modified state.
 */
#include "mainframe.h"

#include "drawingfiles.h"
#include "panepropertytableview.h"
#include "svgview.h"

#include <QDockWidget>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>

#include <algorithm>

CMainFrame::CMainFrame(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("RuZOZOvediv"));

    m_propertyDock = new QDockWidget(tr("属性视图"), this);
    m_propertyDock->resize(500, 600);
    m_propertyDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_propertyPane = new CPanePropertyTableView(m_propertyDock);
    m_propertyDock->setWidget(m_propertyPane);
    addDockWidget(Qt::RightDockWidgetArea, m_propertyDock);

    statusBar()->setSizeGripEnabled(false);
    m_statusLabel = new QLabel(QStringLiteral("(0,0)"), this);
    m_statusLabel->setAlignment(Qt::AlignLeft);
    m_statusLabel->setMinimumSize(200, 15);
    statusBar()->addWidget(m_statusLabel);

    m_tabWidget = new CTabWidgetEx(this);
    m_tabWidget->setTabsClosable(true);
    // Connected before a tab exists, because the first addTab already emits currentChanged and
    // tabcurrentChanged has to receive it.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &CMainFrame::tabcurrentChanged);
    connect(m_tabWidget, &QTabWidget::tabCloseRequested, this, &CMainFrame::tabClose);
    m_tabWidget->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabWidget->tabBar(), &QWidget::customContextMenuRequested, this,
            &CMainFrame::OncustomContextMenuRequested);
    // The start tab becomes current as it is added, which opens the first
    // document in front of it.
    m_tabWidget->addTab(new CNewFileView, QStringLiteral("╋"));
    // The start tab is looked up as the last one, since a document may already stand in front of
    // it. Taking its button away leaves it without a close cross.
    m_tabWidget->tabBar()->setTabButton(m_tabWidget->count() - 1, QTabBar::RightSide, nullptr);

    setCentralWidget(m_tabWidget);
    m_tabWidget->tabBar()->hide();
    setAcceptDrops(true);
    // Choosing a document shows the dock, so hiding it has to come after the start tab has opened
    // the first one.
    m_propertyDock->hide();
}

// Null for an index out of range and for the start tab, so callers can pass the result of tabAt
// unchecked.
CSVGView *CMainFrame::documentAt(int index) const
{
    return qobject_cast<CSVGView *>(m_tabWidget->widget(index));
}

void CMainFrame::fileNew()
{
    auto *view = new CSVGView(this);
    // New documents go in just before the start tab, which keeps it last. With two documents and
    // the start tab, count() is 3 and the new view gets index 2.
    const int startTab = std::max(m_tabWidget->count() - 1, 0);
    const QString previous = startTab > 0 ? m_tabWidget->tabText(startTab - 1) : QString();
    const QString title = nextNewDocumentTitle(previous, tr("新建文件"));
    const int index = m_tabWidget->insertTab(startTab, view, title);
    m_tabWidget->setCurrentIndex(index);
    m_tabWidget->setTabToolTip(index, title);
    m_currentView = view;
    view->ConnectPropertyPane();
    m_propertyPane->ClearItems();
    view->UpdatePropertyPane();
    updateTabTitle(view);
}

void CMainFrame::tabcurrentChanged(int index)
{
    // While the last document closes its neighbour is chosen by the close.
    if (m_removingLastTab)
        return;
    // The old view lets go of the pane first, so two documents are not hooked to it at once.
    if (m_currentView) {
        m_currentView->DisconnectPropertyPane();
        m_currentView = nullptr;
    }
    if (index >= 0 && index < m_tabWidget->count()) {
        // fileNew selects the tab it inserts, so this method is entered again for the new view
        // before fileNew returns.
        if (qobject_cast<CNewFileView *>(m_tabWidget->widget(index))) {
            fileNew();
        } else if (CSVGView *view = documentAt(index)) {
            m_currentView = view;
            view->ConnectPropertyPane();
            m_propertyDock->show();
            m_propertyPane->ClearItems();
            view->UpdatePropertyPane();
        }
    }
    if (m_currentView)
        updateTabTitle(m_currentView);
}

void CMainFrame::updateCurrentTabTitle()
{
    if (m_currentView)
        updateTabTitle(m_currentView);
}

// A document without a path keeps the title fileNew gave it.
void CMainFrame::updateTabTitle(CSVGView *view)
{
    if (!view || view->filePath().isEmpty())
        return;
    const int index = m_tabWidget->indexOf(view);
    if (index >= 0)
        m_tabWidget->setTabText(index, documentTabTitle(view->filePath(), view->IsModified()));
}

void CMainFrame::showCursorPos(QPoint pt)
{
    m_statusLabel->setText(QStringLiteral("(%1,%2)").arg(pt.x()).arg(pt.y()));
}

// True means the page may go: it is no document, has no changes, was saved, or its changes were
// given up. A failed or cancelled save gives false, so the caller keeps the page open.
bool CMainFrame::askSaveView(QWidget *page)
{
    auto *view = qobject_cast<CSVGView *>(page);
    if (!view || !view->IsModified())
        return true;
    const QString name = view->filePath().isEmpty() ? tr("新建文件") : view->filePath();
    QMessageBox box(QMessageBox::Warning, tr("警告"), name + tr("文件已经修改,是否保存?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.button(QMessageBox::Save)->setText(tr("保存"));
    box.button(QMessageBox::Discard)->setText(tr("不保存"));
    box.button(QMessageBox::Cancel)->setText(tr("取消"));
    switch (box.exec()) {
    case QMessageBox::Save: {
        QString fileName;
        return saveView(view, &CSVGView::Save, fileName);
    }
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}
