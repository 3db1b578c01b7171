/*
 * Moves a member record between its fields, a JSON object and one local file. Export, import and
 * the text form all walk the reflected fields of the record's own class, so a derived record takes
 * part without overriding them. Saving and loading are built on export and import, and so is
 * clone(). Events are raised after the work has succeeded, so a listener sees the finished state.
 */
#include "framework/data/UserData.h"

#include <QJsonDocument>

#include "framework/events/UserDataEvent.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

const QString kSessionToken = QStringLiteral("session_token");

// exportToObject() uses this table to find texts that are null. A new text field of this class
// needs a row here as well as in the reflection table, or its unset state is not marked in the
// export.
const std::pair<const char*, QString UserData::*> kTextFields[] = {
    {"id", &UserData::id},
    {"first_name", &UserData::first_name},
    {"last_name", &UserData::last_name},
    {"alias", &UserData::alias},
    {"email", &UserData::email},
    {"mobile_phone", &UserData::mobile_phone},
    {"home_phone", &UserData::home_phone},
    {"work_phone", &UserData::work_phone},
    {"address1", &UserData::address1},
    {"address2", &UserData::address2},
    {"city", &UserData::city},
    {"postcode", &UserData::postcode},
    {"country", &UserData::country},
    {"avatar_url", &UserData::avatar_url},
    {"session_token", &UserData::session_token},
};

// Whatever a record calls it, a token or a password is never printed.
bool looksSecret(const QString& name)
{
    const QString lower = name.toLower();
    return lower.contains(QStringLiteral("token")) || lower.contains(QStringLiteral("password"));
}

// The field's kind shows in the type of its current value.
bool fits(const QJsonValue& current, const QJsonValue& value)
{
    // A text field takes any single value, so 7 passes for an id but [7] does not. A number field
    // takes only numbers, so "7" and null are refused. A field that reads as null gives no hint of
    // its kind and takes anything.
    switch (current.type()) {
    case QJsonValue::String:
        return !value.isArray() && !value.isObject();
    case QJsonValue::Bool:
        return true;
    case QJsonValue::Double:
        return value.isDouble();
    case QJsonValue::Array:
        return value.isArray() || value.isNull();
    case QJsonValue::Object:
        return value.isObject() || value.isNull();
    default:
        return true;
    }
}

bool isDataField(const MemberInfo& m)
{
    // Export, import and toString() share this test, so static members and accessors stay out of
    // all three.
    return m.scope == MemberScope::Instance && m.kind != MemberKind::Accessor;
}

} // namespace

QString UserData::full_name() const
{
    if (!first_name.isEmpty() && !last_name.isEmpty())
        return first_name + u' ' + last_name;
    if (!first_name.isEmpty())
        return first_name;
    if (!last_name.isEmpty())
        return last_name;
    if (!alias.isEmpty())
        return alias;
    // An address without "@" is returned whole.
    if (!email.isEmpty())
        return email.section(u'@', 0, 0);
    return {};
}

void UserData::set_full_name(const QString& value)
{
    if (value.isEmpty()) {
        // Null rather than empty text, so that exportToObject() writes both names as unset.
        first_name = QString();
        last_name = QString();
        return;
    }
    QStringList parts = value.split(u' ');
    if (parts.size() == 1) {
        first_name = parts.first();
        return;
    }
    // "Anna Maria Berg" gives the last name "Berg" and the first name "Anna Maria".
    last_name = parts.takeLast();
    first_name = parts.join(u' ');
}

void UserData::set_avatar(const QImage& value)
{
    avatar_ = QImage();
    avatar_ = value;
}

QJsonObject UserData::exportToObject() const
{
    const ReflectedObject target = reflect();
    QJsonObject out;
    for (const auto& m : target.description->members())
        if (isDataField(m) && m.read)
            out.insert(m.name, m.read(target.object));
    // Texts never given are unset, not empty.
    for (const auto& [name, member] : kTextFields)
        if ((this->*member).isNull())
            out.insert(QLatin1String(name), QJsonValue(QJsonValue::Null));
    return out;
}

void UserData::importFromObject(const QJsonObject& obj)
{
    const ReflectedObject target = reflect();
    // This merges: fields the object does not mention keep their values, and a refused key does
    // not undo the ones already written.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const MemberInfo* m = target.description->find(it.key(), MemberScope::Instance);
        if (!m || !isDataField(*m) || !m->write)
            continue;
        const QJsonValue current = m->read ? m->read(target.object) : QJsonValue();
        if (!fits(current, it.value())) {
            trace(QStringLiteral("UserData :: Import error - Field '") + it.key()
                + QStringLiteral("' does not exist or is not a primative data type"));
            continue;
        }
        // reflect() is const and hands out a const pointer; the cast is valid because this method
        // itself is not const.
        m->write(const_cast<void*>(target.object), it.value());
    }
}

bool UserData::loadFromLocalData()
{
    if (!LocalFileUtils::fileExists(FILE_PATH))
        return false;
    const QString text = LocalFileUtils::loadString(FILE_PATH);
    const QJsonValue parsed = loose::parse(text.toUtf8());
    // Checked before the import, so an empty file or one that holds no JSON object leaves the
    // record unchanged.
    if (text.isEmpty() || !parsed.isObject())
        return false;
    importFromObject(parsed.toObject());
    dispatchEvent(UserDataEvent(UserDataEvent::LOADED_FROM_LOCAL_DATA));
    return true;
}

bool UserData::saveToLocalData()
{
    QJsonObject out = exportToObject();
    // The export includes the token because clone() relies on it, so it has to be removed before
    // the file's text is made.
    out.remove(kSessionToken);
    const QString text = QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact));
    if (!LocalFileUtils::saveString(FILE_PATH, text))
        return false;
    dispatchEvent(UserDataEvent(UserDataEvent::SAVED_TO_LOCAL_DATA));
    return true;
}

void UserData::deleteFromLocalData()
{
    // Only the file goes; the fields in memory keep their values.
    if (LocalFileUtils::deleteFile(FILE_PATH))
        dispatchEvent(UserDataEvent(UserDataEvent::DELETED_FROM_LOCAL_DATA));
}

void UserData::dispose()
{
    set_avatar(QImage());
}

QString UserData::toString() const
{
    const ReflectedObject target = reflect();
    QStringList parts;
    for (const auto& m : target.description->members()) {
        // The flag covers fields declared secret, and the name test also catches one declared
        // without it, such as "api_token".
        if (!isDataField(m) || m.secret || looksSecret(m.name) || !m.read)
            continue;
        parts << m.name + u':' + detail::printValue(m.read(target.object));
    }
    return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}

Ref<UserData> UserData::clone() const
{
    auto copy = make<UserData>();
    // The copy is a base record, so its import ignores the keys that a derived class added. The
    // base table lists no password, so the copy starts without one.
    copy->importFromObject(exportToObject());
    // QImage shares its pixels on plain assignment; copy() gives the clone pixels of its own.
    if (!avatar_.isNull())
        copy->set_avatar(avatar_.copy());
    return copy;
}
