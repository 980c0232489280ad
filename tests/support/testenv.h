#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

// Gives a test its own data folder (settings file, working folder, lock) so
// tests never touch the user's files nor each other's.
class TestDataDir
{
public:
    TestDataDir();
    ~TestDataDir();
    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// The folder that holds the built program (and its translations and licence).
QString runtimeDir();

// Whether the object sits in the layout editor of the main window's edit
// tab, whose controls' names may repeat those of the window's own form.
bool insideLayoutEditor(const QObject *object);

// A widget, action or menu of the main window's own form, by its object name.
template<typename T>
T *formChild(const QObject *window, const QString &name)
{
    for (T *child : window->findChildren<T *>(name))
        if (!insideLayoutEditor(child))
            return child;
    return nullptr;
}
