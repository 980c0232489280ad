#pragma once

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

// Dragging over or dropping on a widget, as the window system delivers it.
namespace DropFixture {

struct Drag
{
    explicit Drag(QMimeData *data) : data(data) {}
    std::unique_ptr<QMimeData> data;

    bool acceptedBy(QWidget *window)
    {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        QCoreApplication::sendEvent(window, &event);
        return event.isAccepted();
    }
    // The drop goes where the drag was taken, as Qt delivers it.
    void dropOn(QWidget *widget)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
};

inline QMimeData *urls(const QList<QUrl> &list)
{
    auto *data = new QMimeData;
    data->setUrls(list);
    return data;
}

inline QMimeData *text(const QString &value)
{
    auto *data = new QMimeData;
    data->setText(value);
    return data;
}

} // namespace DropFixture
