/*
 * Points FENLOW_DATA_DIR at a temporary folder while a TestDataDir lives, and tells the layout
 * editor's objects from others by their ancestors.
 */
#include "testenv.h"

#include <QtGlobal>

TestDataDir::TestDataDir()
    : m_previous(qgetenv("FENLOW_DATA_DIR"))
{
    qputenv("FENLOW_DATA_DIR", m_dir.path().toLocal8Bit());
}

TestDataDir::~TestDataDir()
{
    if (m_previous.isEmpty())
        qunsetenv("FENLOW_DATA_DIR");
    else
        qputenv("FENLOW_DATA_DIR", m_previous);
}

QString runtimeDir()
{
    return qEnvironmentVariable("FENLOW_RUNTIME_DIR");
}

bool insideLayoutEditor(const QObject *object)
{
    // Starts at the parent, so the editor window itself does not count as inside.
    for (const QObject *parent = object->parent(); parent; parent = parent->parent())
        if (parent->inherits("layerMainWindow"))
            return true;
    return false;
}
