/*
 * Keeps the attributes of a directory entry in a block that copies share. Setters reach it through
 * data(), which makes or detaches the block; getters go through view(), which falls back to one
 * common set of defaults, so reading never allocates a block.
 */
#include "qurlinfo.h"

inline namespace fenlow {

class QUrlInfoPrivate : public QSharedData
{
public:
    QString name;
    int permissions = 0;
    QString owner;
    QString group;
    qint64 size = 0;
    QDateTime lastModified;
    bool isDir = false;
    // An entry counts as a readable, writable file until a setter says otherwise.
    bool isFile = true;
    bool isSymLink = false;
    bool writable = true;
    bool readable = true;
};

namespace {
const QUrlInfoPrivate defaults;
}

// Defined here because QSharedDataPointer needs the complete QUrlInfoPrivate to copy or delete it.
QUrlInfo::QUrlInfo() = default;
QUrlInfo::QUrlInfo(const QUrlInfo &other) = default;
QUrlInfo &QUrlInfo::operator=(const QUrlInfo &other) = default;
QUrlInfo::~QUrlInfo() = default;

QUrlInfoPrivate *QUrlInfo::data()
{
    if (!d)
        d = new QUrlInfoPrivate;
    // The non-const d.data() detaches: a block shared with a copy is cloned first, so the change
    // stays in this object.
    return d.data();
}

const QUrlInfoPrivate &QUrlInfo::view() const
{
    // d is const here, so reading through it does not clone.
    return d ? *d : defaults;
}

void QUrlInfo::setName(const QString &name) { data()->name = name; }
// The kinds are independent flags: setDir(true) leaves isFile at true until setFile(false) is
// called.
void QUrlInfo::setDir(bool isDir) { data()->isDir = isDir; }
void QUrlInfo::setFile(bool isFile) { data()->isFile = isFile; }
void QUrlInfo::setSymLink(bool isSymLink) { data()->isSymLink = isSymLink; }
void QUrlInfo::setOwner(const QString &owner) { data()->owner = owner; }
void QUrlInfo::setGroup(const QString &group) { data()->group = group; }
void QUrlInfo::setSize(qint64 size) { data()->size = size; }
void QUrlInfo::setWritable(bool writable) { data()->writable = writable; }
void QUrlInfo::setReadable(bool readable) { data()->readable = readable; }
void QUrlInfo::setPermissions(int permissions) { data()->permissions = permissions; }
void QUrlInfo::setLastModified(const QDateTime &lastModified) { data()->lastModified = lastModified; }

QString QUrlInfo::name() const { return view().name; }
int QUrlInfo::permissions() const { return view().permissions; }
QString QUrlInfo::owner() const { return view().owner; }
QString QUrlInfo::group() const { return view().group; }
qint64 QUrlInfo::size() const { return view().size; }
QDateTime QUrlInfo::lastModified() const { return view().lastModified; }
bool QUrlInfo::isDir() const { return view().isDir; }
bool QUrlInfo::isFile() const { return view().isFile; }
bool QUrlInfo::isSymLink() const { return view().isSymLink; }
bool QUrlInfo::isWritable() const { return view().writable; }
bool QUrlInfo::isReadable() const { return view().readable; }

} // namespace fenlow
