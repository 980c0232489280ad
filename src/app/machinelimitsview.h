#pragma once

#include <QObject>

class MachineConnection;
class QGraphicsView;
class layerMainWindow;
class myGraphicsScene;
class parameterSettings;

// The machine's limits as GRBL's settings report them, wherever the window
// uses them: the bed's travel sizes the work area, the layout canvas and
// the longest jog step; the X axis's highest rate bounds the layout's run
// speed and the jog and preview speeds. It follows the mirrored settings
// by itself.
class MachineLimitsView : public QObject
{
public:
    struct Parts
    {
        myGraphicsScene *scene;
        QGraphicsView *view;
        layerMainWindow *layoutEditor;
        parameterSettings *panel;
    };

    MachineLimitsView(MachineConnection &connection, const Parts &parts, QObject *parent);

private:
    void showSetting(int key);
    void showWorkArea();

    Parts m_parts;
};
