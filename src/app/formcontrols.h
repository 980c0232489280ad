#pragma once

#include <QHash>
#include <QString>

class QObject;
class QWidget;

// The main window's controls by object name, as the control-state rules
// name them: the form's own control of a name, never one of the layout
// editor's, whose names may repeat the form's. Each is found once.
class FormControls
{
public:
    explicit FormControls(QObject *form) : m_form(form) {}

    // Enables the widget or action of that name; a name without a control changes nothing.
    void setEnabled(const QString &objectName, bool enabled, const QWidget *layoutEditor);

private:
    QObject *find(const QString &objectName, const QWidget *layoutEditor);

    QObject *m_form;
    QHash<QString, QObject *> m_byName;
};
