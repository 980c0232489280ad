#pragma once

#include "settingskeys.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

class QTemporaryFile;

// Reads the settings file (INI, UTF-8, one section) by the key table. An
// absent key reads as the table says, and so does a value that does not read
// as its type (a text where a number belongs, a colour that names none),
// except a matrix of the wrong shape, which leaves the matrix in use.
class SettingsReader
{
public:
    explicit SettingsReader(const QString &path);

    bool contains(const QString &name) const { return m_settings.contains(name); }
    QVariant value(const SettingKey &key, const QVariant &current = QVariant()) const;
    // One of the fixed keys, by name.
    QVariant value(const QString &name, const QVariant &current = QVariant()) const;

    static QVariant emptyValue(SettingKey::Type type);
    static bool convert(const SettingKey &key, const QVariant &stored, QVariant *value);

private:
    QVariant absentValue(const SettingKey &key, const QVariant &current) const;

    QSettings m_settings;
};

// Writes the settings file whole or not at all: the values go into a draft
// beside the old file ("settings.ini.draft-XXXXXX", which starts with the old
// file's keys, so keys not set keep what the file held), and only a complete
// draft takes the old file's place. A link is followed: the file it points to
// is replaced. A read-only settings file is left as it is.
class SettingsWriter
{
public:
    explicit SettingsWriter(const QString &path);
    ~SettingsWriter();

    void setValue(const QString &name, const QVariant &value);
    bool commit();

    // A save cut short (the program killed) leaves its draft, passwords and
    // all, beside the settings file: drafts older than half a minute (a
    // younger one may be a closing copy's save) are removed. Gives how many.
    static int removeStaleDrafts(const QString &path);

private:
    bool replaceTarget();

    QString m_path;
    std::unique_ptr<QTemporaryFile> m_draft;
    std::unique_ptr<QSettings> m_settings;
};
