#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>

// Qt's network library exports a private class named QUrlInfo. The inline
// namespace gives ours other linker symbols, so the two never mix, while
// callers still write QUrlInfo.
inline namespace fenlow {

class QUrlInfoPrivate;

// One entry of a directory listing. A value type: copies share their data,
// which is made on the first change, so the getters give the defaults until a
// setter has run.
class QUrlInfo
{
public:
    enum Permission {
        ReadOwner = 0400, WriteOwner = 0200, ExeOwner = 0100,
        ReadGroup = 040, WriteGroup = 020, ExeGroup = 010,
        ReadOther = 04, WriteOther = 02, ExeOther = 01,
    };

    QUrlInfo();
    QUrlInfo(const QUrlInfo &other);
    QUrlInfo &operator=(const QUrlInfo &other);
    virtual ~QUrlInfo();

    virtual void setName(const QString &name);
    virtual void setDir(bool isDir);
    virtual void setFile(bool isFile);
    virtual void setSymLink(bool isSymLink);
    virtual void setOwner(const QString &owner);
    virtual void setGroup(const QString &group);
    virtual void setSize(qint64 size);
    virtual void setWritable(bool writable);
    virtual void setReadable(bool readable);
    virtual void setPermissions(int permissions);
    virtual void setLastModified(const QDateTime &lastModified);

    QString name() const;
    int permissions() const;
    QString owner() const;
    QString group() const;
    qint64 size() const;
    QDateTime lastModified() const;
    bool isDir() const;
    bool isFile() const;
    bool isSymLink() const;
    bool isWritable() const;
    bool isReadable() const;

private:
    QUrlInfoPrivate *data();              // made on the first change
    const QUrlInfoPrivate &view() const;  // the defaults while there is no data

    QSharedDataPointer<QUrlInfoPrivate> d;
};

} // namespace fenlow

Q_DECLARE_METATYPE(QUrlInfo)
