#include "settingsfile.h"

#include "fenlowlog.h"
#include "matrixtext.h"
#include "staledrafts.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void useUtf8(QSettings &settings)
{
    settings.setIniCodec("UTF-8");
}

bool readBool(const QVariant &stored, QVariant *value)
{
    if (stored.type() == QVariant::Bool) {
        *value = stored;
        return true;
    }
    const QString text = stored.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        *value = true;
    else if (text == QLatin1String("false") || text == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

bool isList(const QVariant &stored)
{
    return stored.userType() == QMetaType::QStringList || stored.userType() == QMetaType::QVariantList;
}

// Every file a save makes (the draft, and the lock and temporary file of its
// own store) carries this after the settings file's name.
const char kDraftMark[] = ".draft-";

// The file the settings go to: a link is followed, so that the draft stands
// beside the file it replaces (a rename cannot cross file systems).
QString writeTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : path;
}

} // namespace

SettingsReader::SettingsReader(const QString &path)
    : m_settings(path, QSettings::IniFormat)
{
    useUtf8(m_settings);
}

QVariant SettingsReader::value(const SettingKey &key, const QVariant &current) const
{
    if (!m_settings.contains(key.name))
        return absentValue(key, current);
    QVariant converted;
    if (convert(key, m_settings.value(key.name), &converted))
        return converted;
    qCDebug(lcFenlow) << Q_FUNC_INFO << "unreadable value of" << key.name;
    // A matrix is only ever replaced by a whole one: the calibration in use stays.
    QVariant kept;
    if (key.type == SettingKey::Matrix && current.isValid() && convert(key, current, &kept))
        return kept;
    return absentValue(key, current);
}

QVariant SettingsReader::value(const QString &name, const QVariant &current) const
{
    const SettingKey *key = SettingsKeys::find(name);
    if (!key) {
        qCDebug(lcFenlow) << Q_FUNC_INFO << "unknown key" << name;
        return current;
    }
    return value(*key, current);
}

QVariant SettingsReader::absentValue(const SettingKey &key, const QVariant &current) const
{
    switch (key.absent) {
    case SettingKey::UseDefault:
        return key.defaultValue;
    case SettingKey::KeepCurrent:
        if (current.isValid())
            return current;
        break;
    case SettingKey::UseEmpty:
        break;
    }
    return emptyValue(key.type);
}

QVariant SettingsReader::emptyValue(SettingKey::Type type)
{
    switch (type) {
    case SettingKey::Bool:
        return false;
    case SettingKey::Int:
        return 0;
    case SettingKey::Double:
        return 0.0;
    case SettingKey::TextList:
        return QStringList();
    case SettingKey::Bytes:
        return QByteArray();
    case SettingKey::Size:
        return QSize();
    case SettingKey::Text:
    case SettingKey::Colour:
    case SettingKey::Matrix:
        break;
    }
    return QString();
}

bool SettingsReader::convert(const SettingKey &key, const QVariant &stored, QVariant *value)
{
    bool ok = false;
    switch (key.type) {
    case SettingKey::Bool:
        return readBool(stored, value);
    case SettingKey::Int: {
        const int number = stored.toString().trimmed().toInt(&ok);
        *value = number;
        return ok && !isList(stored);
    }
    case SettingKey::Double: {
        const double number = stored.toString().trimmed().toDouble(&ok);
        *value = number;
        return ok && !isList(stored);
    }
    case SettingKey::Text:
        *value = stored.toString();
        return !isList(stored);
    case SettingKey::TextList:
        // An empty list is stored as an invalid value.
        *value = stored.isValid() ? stored.toStringList() : QStringList();
        return true;
    case SettingKey::Bytes:
        *value = stored.toByteArray();
        return !isList(stored);
    case SettingKey::Size:
        *value = stored.toSize();
        return stored.type() == QVariant::Size;
    case SettingKey::Colour:
        *value = stored.toString();
        return !isList(stored) && QColor::isValidColor(stored.toString());
    case SettingKey::Matrix:
        *value = stored.toString();
        return !isList(stored) && MatrixText::hasShape(stored.toString(), key.rows, key.cols);
    }
    return false;
}

SettingsWriter::SettingsWriter(const QString &path)
    : m_path(writeTarget(path))
    , m_draft(std::make_unique<QTemporaryFile>(m_path + QLatin1String(kDraftMark) + QStringLiteral("XXXXXX")))
{
    if (!m_draft->open()) {
        qCDebug(lcFenlow) << Q_FUNC_INFO << "cannot create" << m_draft->fileTemplate() << m_draft->errorString();
        return;
    }
    m_draft->close();
    m_settings = std::make_unique<QSettings>(m_draft->fileName(), QSettings::IniFormat);
    useUtf8(*m_settings);
    // The draft starts with every key the old file holds and can be read;
    // lines the store cannot read would otherwise block every later write.
    QSettings old(m_path, QSettings::IniFormat);
    useUtf8(old);
    for (const QString &key : old.allKeys())
        m_settings->setValue(key, old.value(key));
}

SettingsWriter::~SettingsWriter() = default;

void SettingsWriter::setValue(const QString &name, const QVariant &value)
{
    if (m_settings)
        m_settings->setValue(name, value);
}

bool SettingsWriter::commit()
{
    if (!m_settings)
        return false;
    m_settings->sync();
    const bool written = m_settings->status() == QSettings::NoError;
    m_settings.reset();
    const bool replaced = written && replaceTarget();
    m_draft.reset();   // removes the draft
    return replaced;
}

bool SettingsWriter::replaceTarget()
{
    const QFileInfo target(m_path);
    if (target.exists() && !target.isWritable()) {
        qCDebug(lcFenlow) << Q_FUNC_INFO << "the settings file is read-only:" << m_path;
        return false;
    }
    const QString draft = m_draft->fileName();
    // The file holds passwords of the machine's Wi-Fi module and card: owner only.
    // The draft, complete and on disk, takes the target's place in one step.
    if (!QFile::setPermissions(draft, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(m_path).constData()) != 0) {
        qCDebug(lcFenlow) << Q_FUNC_INFO << "cannot replace" << m_path << std::strerror(errno);
        return false;
    }
    return true;
}

int SettingsWriter::removeStaleDrafts(const QString &path)
{
    const QFileInfo target(writeTarget(path));
    const QString prefix = target.fileName() + QLatin1String(kDraftMark);
    return ::removeStaleDrafts(target.dir(), [&prefix](const QString &name) { return name.startsWith(prefix); });
}
