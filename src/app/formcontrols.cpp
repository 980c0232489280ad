/*
 * Enables widgets and actions by object name. setEnabled asks find for the control, and find
 * searches the form's children on a cache miss, passing over widgets inside the layout editor.
 */
#include "formcontrols.h"

#include <QAction>
#include <QWidget>

void FormControls::setEnabled(const QString &objectName, bool enabled, const QWidget *layoutEditor)
{
    QObject *control = find(objectName, layoutEditor);
    if (auto *widget = qobject_cast<QWidget *>(control))
        widget->setEnabled(enabled);
    else if (auto *action = qobject_cast<QAction *>(control))
        action->setEnabled(enabled);
}

QObject *FormControls::find(const QString &objectName, const QWidget *layoutEditor)
{
    // A name that was not found is not remembered, so a control created later can still turn up.
    // Found pointers are kept untracked: such a control must not be deleted while its name is in
    // use.
    if (QObject *control = m_byName.value(objectName))
        return control;
    for (QObject *candidate : m_form->findChildren<QObject *>(objectName)) {
        const auto *widget = qobject_cast<QWidget *>(candidate);
        // Actions are no widgets and pass this test; without a layout editor nothing is passed
        // over.
        if (layoutEditor && widget && layoutEditor->isAncestorOf(widget))
            continue;
        m_byName.insert(objectName, candidate);
        return candidate;
    }
    return nullptr;
}
