#pragma once

#include <QStringList>
#include <QWidget>

// The panel over the work area through which art from other programs becomes
// a job. The work-area view shows it from its open button and passes on the
// G-code it makes; the main window makes it and hands it to the view, so this
// library needs nothing of the converters behind it.
class WorkAreaImportPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Puts the panel's texts into the current language.
    virtual void retranslate() = 0;

signals:
    void loadGcode(QStringList lines);
};
