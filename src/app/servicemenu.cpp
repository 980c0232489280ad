/*
 * Shows or hides a menu through its menu action and the actions inside, with a repeating timer
 * that marks when hiding is due. The timeout itself hides nothing: it emits hideDue, and the menu
 * goes away through hideUnlessInUse, which also stops the timer.
 */
#include "servicemenu.h"

#include <QAction>
#include <QMenu>

namespace {

QList<QAction *> ownActions(const QMenu *menu)
{
    return menu->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

ServiceMenu::ServiceMenu(QMenu *menu, QMenu *previewModelMenu, QObject *parent)
    : QObject(parent), m_menu(menu), m_previewModelMenu(previewModelMenu)
{
    m_hideTimer.setInterval(kShownMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &ServiceMenu::hideDue);
}

void ServiceMenu::showForAWhile()
{
    // A menu already on show keeps its running countdown; a second call does not extend it.
    if (m_menu->menuAction()->isVisible())
        return;
    setShown(true);
    m_hideTimer.start();
}

void ServiceMenu::hideUnlessInUse()
{
    if (m_menu->hasFocus() || m_previewModelMenu->hasFocus()) {
        m_hideTimer.start(kShownMs);
        return;
    }
    m_hideTimer.stop();
    if (m_menu->menuAction()->isVisible())
        setShown(false);
}

void ServiceMenu::setShown(bool shown)
{
    m_menu->menuAction()->setVisible(shown);
    QList<QAction *> actions = ownActions(m_menu);
    // findChildren searches recursively here, so submenus nested inside submenus are reached too.
    for (const QMenu *submenu : m_menu->findChildren<QMenu *>())
        actions += ownActions(submenu);
    for (QAction *action : qAsConst(actions))
        action->setVisible(shown);
}
