#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

// The parameter panel that drops from the menu bar's "设置" action, and its
// hover adjuster: a press of the mouse anywhere else puts both away.
class ParameterPopup : public QObject
{
public:
    ParameterPopup(QMenuBar *menuBar, QAction *action, QWidget *panel, QWidget *adjuster, QObject *parent);

    void setShown(bool shown);
    void hideUnlessUnderMouse();

private:
    QMenuBar *m_menuBar;
    QAction *m_action;
    QWidget *m_panel;
    QWidget *m_adjuster;
};
