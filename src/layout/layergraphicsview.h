#pragma once

#include <QGraphicsView>

class QAbstractButton;

// The view over the layout canvas with its origin tool panel.
class layerGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit layerGraphicsView(QWidget *parent = nullptr);

    // Selects an origin (0 centre, 1 left-bottom, 2 left-top, 3 right-bottom,
    // 4 right-top, 5 centre-top) as if its button had been clicked.
    void clickCoordinateButton(int origin);
    int coordinateSystem() const { return m_origin; }

    void retranslateUi() {}

    // Screen pixels per millimetre. Setting it resizes the handles and frame
    // pens of every layout item, so that they keep their size on screen.
    double getViewScale() const { return viewScale; }
    void setViewScale(double scale);

signals:
    void coordinateSystemChanged(int origin);

private:
    QList<QAbstractButton *> m_originButtons;
    int m_origin = 0;
    double viewScale = 1.0;
};
