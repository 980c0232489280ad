#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class promptErrorWidget;
class QWidget;

// The toast service: short notices stacked near the top centre of the main
// window, at most eight at a time.
class GlobalErrorTips : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxToasts = 8;
    static constexpr int kSpacing = 5;

    // The first window handed in becomes the home of every toast. A call made
    // before any window exists (or after it is gone) leaves the home open, so a
    // later call with a window still sets it.
    static GlobalErrorTips *instance(QWidget *window = nullptr);

    void showTips(const QString &text);
    const QVector<promptErrorWidget *> &toastList() const { return m_toasts; }

private:
    GlobalErrorTips() = default;
    void adoptWindow(QWidget *window);
    void removeToast(promptErrorWidget *toast);
    static int slotTop(int index);

    QPointer<QWidget> m_window;
    QVector<promptErrorWidget *> m_toasts;
};
