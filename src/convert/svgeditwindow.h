#pragma once

#include "workareaimportpanel.h"

class QPushButton;

// The panel over the work area through which art from an SVG file or a
// picture becomes a knife job. For now only its frame and its cancel
// button: choosing, sizing and converting the art are still to come.
class SvgEditWindow : public WorkAreaImportPanel
{
    Q_OBJECT

public:
    explicit SvgEditWindow(QWidget *parent = nullptr);

    void retranslate() override;

private:
    QPushButton *m_cancelButton = nullptr;
};
