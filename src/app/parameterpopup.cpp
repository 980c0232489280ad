/*
 * Shows a panel below its menu action and hides it again, with the action's checked state and the
 * panel's visibility kept in step.
 */
#include "parameterpopup.h"

#include <QAction>
#include <QCursor>
#include <QMenuBar>

namespace {

bool underMouse(const QWidget *widget)
{
    return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace

ParameterPopup::ParameterPopup(QMenuBar *menuBar, QAction *action, QWidget *panel, QWidget *adjuster,
                               QObject *parent)
    : QObject(parent), m_menuBar(menuBar), m_action(action), m_panel(panel), m_adjuster(adjuster)
{
    connect(action, &QAction::toggled, this, &ParameterPopup::setShown);
}

void ParameterPopup::setShown(bool shown)
{
    const QPoint corner = m_menuBar->actionGeometry(m_action).bottomLeft();
    // The corner is in the menu bar's coordinates, move() wants those of the panel's parent, which
    // must be an ancestor of the bar.
    m_panel->move(m_menuBar->mapTo(m_panel->parentWidget(), corner) + QPoint(0, 2));
    m_panel->raise();
    m_panel->setVisible(shown);
    // Emits nothing when the state is already the same, so a call from toggled() does not loop.
    m_action->setChecked(shown);
}

void ParameterPopup::hideUnlessUnderMouse()
{
    if (underMouse(m_panel) || underMouse(m_adjuster))
        return;
    m_action->setChecked(false);
    // Unchecking has usually hidden the panel already; this catches one shown while the action was
    // unchecked.
    if (m_panel->isVisible())
        m_panel->hide();
    if (m_adjuster->isVisible())
        m_adjuster->hide();
}
