#pragma once

#include <QColor>
#include <QString>

class QWidget;

// The modal questions of the layout editor: colour, files to add, and the
// confirmation before the canvas is emptied. The editor owns one; tests give
// it one that answers at once.
class LayoutDialogs
{
public:
    virtual ~LayoutDialogs() = default;

    // An invalid colour when the user cancels.
    virtual QColor chooseColor(const QColor &initial);
    // An empty path when the user cancels.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter);
    // A yes/no box; the yes button is the default one.
    virtual bool confirm(const QString &styleSheet, const QString &text, const QString &yesText,
                         const QString &noText);
};
