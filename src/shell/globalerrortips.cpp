/*
 * Shows short notices as child widgets of one window, stacked downwards from its top. showTips()
 * places a toast in the next free slot and starts its animations; the toast's deleteWidget signal
 * leads to removeToast(), which closes the gap. The list order is the order on screen, so a
 * toast's index gives its height.
 */
#include "globalerrortips.h"

#include "fenlowlog.h"
#include "prompterrorwidget.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QWidget>

GlobalErrorTips *GlobalErrorTips::instance(QWidget *window)
{
    // Created at the first call and never deleted, so it outlasts the windows it serves.
    static GlobalErrorTips *tips = new GlobalErrorTips;
    tips->adoptWindow(window);
    return tips;
}

void GlobalErrorTips::adoptWindow(QWidget *window)
{
    if (!m_window && window)
        m_window = window;
}

int GlobalErrorTips::slotTop(int index)
{
    // With a spacing of 5 the first toast sits at 10, and each further one lies a toast's height
    // plus 5 lower.
    return 2 * kSpacing + index * (promptErrorWidget::kHeight + kSpacing);
}

void GlobalErrorTips::showTips(const QString &text)
{
    if (!m_window) {
        qCDebug(lcFenlow) << Q_FUNC_INFO << "no window for the notice:" << text;
        return;
    }
    // A ninth notice is dropped, not queued.
    if (m_toasts.size() >= kMaxToasts)
        return;

    const QPoint centre = m_window->rect().center();
    const int textWidth = int(QFontMetricsF(promptErrorWidget::toastFont()).horizontalAdvance(text));
    // Text 200 pixels wide gives a toast of 260, which starts 130 pixels left of the centre.
    const int width = textWidth + 60;

    auto *toast = new promptErrorWidget(m_window);
    toast->setText(text);
    toast->setWidth(width);
    // The size is read before the toast is appended, so it is the new toast's own index.
    toast->move(centre.x() - width / 2, slotTop(m_toasts.size()));
    toast->show();
    toast->raise();
    m_toasts.append(toast);

    promptErrorWidget::animate(toast, "m_transparencyValue", 255, 1000);
    promptErrorWidget::animate(toast, "m_drawSize", toast->size(), 300);
    // The signal comes from the toast itself, so removeToast() uses deleteLater() and does not
    // destroy the sender during its own signal.
    connect(toast, &promptErrorWidget::deleteWidget, this, [this, toast] { removeToast(toast); });
    // A toast can also go with its window; it must not stay in the list then.
    connect(toast, &QObject::destroyed, this, [this, toast] { m_toasts.removeOne(toast); });
}

void GlobalErrorTips::removeToast(promptErrorWidget *toast)
{
    m_toasts.removeOne(toast);
    toast->deleteLater();
    // The toast has left the list by now, so the indexes are the new slots: with the second of
    // three gone, the third moves up to slot 1.
    for (int i = 0; i < m_toasts.size(); ++i) {
        promptErrorWidget *rest = m_toasts.at(i);
        promptErrorWidget::animate(rest, "pos", QPoint(rest->x(), slotTop(i)), 250);
    }
}
