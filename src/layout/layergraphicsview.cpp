#include "layergraphicsview.h"

#include "layergraphicsitem.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

layerGraphicsView::layerGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 4, 4, 4);
    auto *group = new QButtonGroup(this);
    for (int origin = 0; origin < 6; ++origin) {
        auto *button = new QToolButton(panel);
        button->setCheckable(true);
        button->setText(QString::number(origin));
        row->addWidget(button);
        group->addButton(button, origin);
        m_originButtons.append(button);
        connect(button, &QToolButton::clicked, this, [this, origin](bool checked) {
            if (!checked)
                return;
            m_origin = origin;
            emit coordinateSystemChanged(origin);
        });
    }
    m_originButtons.first()->setChecked(true);
}

void layerGraphicsView::clickCoordinateButton(int origin)
{
    if (origin < 0 || origin >= m_originButtons.size())
        return;
    QAbstractButton *button = m_originButtons.at(origin);
    button->setChecked(false);
    emit button->clicked(true);
    button->setChecked(true);
}

void layerGraphicsView::setViewScale(double scale)
{
    viewScale = scale;
    for (QGraphicsItem *item : items()) {
        if (auto *layoutItem = dynamic_cast<layerGraphicsItem *>(item)) {
            layoutItem->setHandleMargin(10 / scale);
            layoutItem->setHandleSize(20 / scale);
            layoutItem->setFramePenWidth(1 / scale);
        }
    }
}
