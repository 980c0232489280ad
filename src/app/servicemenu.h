#pragma once

#include <QObject>
#include <QTimer>

class QMenu;

// The service menu of the main window: hidden until F1, then shown, with
// every action in it and its submenus, for at least eight seconds, and for
// as long after that as it or the preview-model menu has the focus.
class ServiceMenu : public QObject
{
    Q_OBJECT

public:
    ServiceMenu(QMenu *menu, QMenu *previewModelMenu, QObject *parent);

    void showForAWhile();
    // Hides the menu unless it is in use; then it asks again later.
    void hideUnlessInUse();
    const QTimer &hideTimer() const { return m_hideTimer; }

    static constexpr int kShownMs = 8000;

signals:
    // The timer's turn to hide the menu.
    void hideDue();

private:
    void setShown(bool shown);

    QMenu *m_menu;
    QMenu *m_previewModelMenu;
    QTimer m_hideTimer;
};
