#include "app/data/SafeSegment.h"

#include <QCryptographicHash>

namespace {

// File names stay well below the 255 bytes most file systems allow, with room for the
// suffixes and prefixes callers add.
constexpr qsizetype kMaxOrdinaryLength = 100;
constexpr qsizetype kEncodedKeep = 80;

bool isPlainCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_';
}

bool isOrdinary(const QString& id)
{
    if (id.isEmpty() || id.size() > kMaxOrdinaryLength || id.front() == u'.' || id.back() == u'.')
        return false;
    for (QChar c : id) {
        if (!isPlainCharacter(c) && c != u'.')
            return false;
    }
    return true;
}

} // namespace

QString safePathSegment(const QString& id)
{
    if (isOrdinary(id))
        return id;

    const QByteArray utf8 = id.toUtf8();
    QString encoded = QStringLiteral("%");
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80 && isPlainCharacter(QChar(c))) {
            encoded += QChar(c);
        } else {
            encoded += u'%';
            encoded += QChar(kHex[c >> 4]);
            encoded += QChar(kHex[c & 0xF]);
        }
    }
    if (encoded.size() > kMaxOrdinaryLength) {
        const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha1).toHex();
        encoded = encoded.left(kEncodedKeep) + u'~' + QString::fromLatin1(digest);
    }
    return encoded;
}
