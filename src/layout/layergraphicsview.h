#pragma once

#include "utils.h"

#include <QGraphicsView>
#include <QPoint>

class CoordinateToolsWidget;
class LayoutWindowInterface;
class QRubberBand;
class formInfo;
class layerGraphicsItem;
class layerGraphicsScene;

// The one view of the layout canvas. It turns mouse, wheel, key and drop
// input into canvas operations: band selection and the band the shape tools
// draw from, right-button panning, Ctrl-click selection, zoom, nudging and
// deleting with the keyboard, dropped pictures and SVG files, pen cursors and
// handle hover pictures. It owns the origin tool and announces the origin.
class layerGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit layerGraphicsView(QWidget *parent = nullptr);

    // Screen pixels per millimetre. Setting it resizes the handles and frame
    // pens of every layout item, so that they keep their size on screen.
    double getViewScale() const { return viewScale; }
    void setViewScale(double scale);
    // The origin applied (ECoordinateSystem); setting it applies nothing.
    int getCoordinateType() const { return coordinateType; }
    void setCoordinateType(int type) { coordinateType = type; }
    CoordinateToolsWidget *getCoordinateToolsWidget() const { return coordinateToolsWidget; }
    formInfo *getTestMatrixForm() const { return testMatrixForm; }
    // The band was last drawn square (Shift, or the ellipse tool).
    bool isSquareBand() const { return squareBand; }

    // Makes the item the only selection, handles shown, and tells the panel;
    // no item just clears the selection.
    void selectItem(layerGraphicsItem *item);
    // Removes the selected layout items in one undo step.
    void removeSelectedItems();
    // Selects an origin (0 centre, 1 left-bottom, 2 left-top, 3 right-bottom,
    // 4 right-top, 5 centre-top) as if its button had been clicked.
    void clickCoordinateButton(int index);
    void toggleTestMatrixForm();
    // Texts of the test-matrix form after a language change.
    void retranslate();

signals:
    void updateAttribute(layerGraphicsItem *item);
    void mainUpdateBackground(ECoordinateSystem type);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    layerGraphicsScene *layoutScene() const;
    LayoutWindowInterface *window() const;
    int toolState() const;
    bool penToolActive() const;
    // The layout item whose frame (handles included) holds the scene point.
    bool onLayoutItem(const QPointF &scenePos) const;

    void showOrigin(int origin);
    void hideGrid();
    void applyOrigin(int origin);

    void updateBand(const QPoint &pos, Qt::KeyboardModifiers modifiers);
    void showHandleHover(const QPoint &pos);
    // Each returns true when the release ends there.
    bool releaseBand(QMouseEvent *event);
    void toggleUnderCtrl(const QPointF &scenePos);
    bool releaseGroup(QMouseEvent *event);
    void selectFrom(const QList<layerGraphicsItem *> &selected);

    double viewScale = 1.0;
    QPoint bandOrigin;
    QPoint panLastPos;
    bool panning = false;
    bool leftPressed = false;
    QRubberBand *rubberBand = nullptr;
    bool squareBand = false;
    int coordinateType = CoordinateLeftBottom;
    CoordinateToolsWidget *coordinateToolsWidget = nullptr;
    formInfo *testMatrixForm = nullptr;
};
