#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

// While it exists, files are opened as an ordinary user would (the tests may
// run as root, for whom no permission counts); the folder becomes theirs.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QString &folder)
    {
        if (geteuid() != 0)
            return;
        const uid_t nobody = 65534;
        if (chown(QFile::encodeName(folder).constData(), nobody, nobody) == 0 && setegid(nobody) == 0
            && seteuid(nobody) == 0)
            m_switched = true;
    }
    ~OrdinaryUser()
    {
        if (m_switched && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("cannot return to the test's own user");
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

private:
    bool m_switched = false;
};
