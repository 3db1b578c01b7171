/*
 * Exercises the reflection functions on small types whose static tables name their members. A
 * FieldTable describes what an object has and StaticMembers what the class has; the functions
 * answer from these by kind, name or value. Records also override a virtual reflect, so a call
 * through a base reference still reaches the table of the concrete class. Catalogue::opened is
 * changed by tests and keeps its value between them, so a test that relies on it must set it
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/ClassUtils.h"
#include "framework/utils/StringTools.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Two variables and a read-write accessor over a private field.
struct Badge
{
    QString title = "Starter";
    int level = 2;
    QString note() const { return note_; }
    // Trimming makes the setter visible: a write that went around it would leave the spaces in the
    // note.
    void setNote(const QString& n) { note_ = n.trimmed(); }
    static const FieldTable<Badge> fields;

private:
    QString note_ = "new";
};
// A member pointer is enough for a public variable. The note is private, so its entry carries a
// reading and a writing function that go through the accessors.
const FieldTable<Badge> Badge::fields{
    {"title", &Badge::title},
    {"level", &Badge::level},
    {"note", [](const Badge& b) { return QJsonValue(b.note()); },
        [](Badge& b, const QJsonValue& v) { b.setNote(v.toString()); }},
};

// Every kind of member: instance constant, read-only and write-only accessors, statics.
struct Catalogue
{
    int count = 7;
    QString kind = "shop"; // listed as a constant
    static inline int opened = 0;
    static inline const QString DEFAULT_KIND{QStringLiteral("shop")};
    static const FieldTable<Catalogue> fields;
    static const StaticMembers statics;
};
// What an entry offers decides its kind: "size" has only a reader and is read-only, while "reset"
// passes an empty function as its reader and is write-only. "size" is twice the count, so 7 reads
// as 14.
const FieldTable<Catalogue> Catalogue::fields{
    {"count", &Catalogue::count},
    {"kind", &Catalogue::kind, FieldFlag::Constant},
    {"size", [](const Catalogue& c) { return QJsonValue(c.count * 2); }},
    {"reset", std::function<QJsonValue(const Catalogue&)>(),
        [](Catalogue& c, const QJsonValue&) { c.count = 0; }},
};
// No flag is needed here: DEFAULT_KIND points to a const string and is listed as a constant,
// opened to a plain int and is listed as a variable. "summary" is worked out anew at each read.
const StaticMembers Catalogue::statics{
    {"DEFAULT_KIND", &Catalogue::DEFAULT_KIND},
    {"opened", &Catalogue::opened},
    {"summary", [] { return QJsonValue(QStringLiteral("%1 opened").arg(Catalogue::opened)); }},
};

// Has neither table, which the functions must accept as a type without members.
struct Empty
{
};

// A family reached through its base.
struct Record : Reflected
{
    QString id;
    static const FieldTable<Record> fields;
    // Inside this method the pointer has the type Record, so a derived class has to repeat the
    // override. Without its own, a Member would be described as a plain Record.
    ReflectedObject reflect() const override { return reflectAs(this); }
};
const FieldTable<Record> Record::fields{{"id", &Record::id}};

struct Member : Record
{
    QString email;
    QString token;
    static const FieldTable<Member> fields;
    ReflectedObject reflect() const override { return reflectAs(this); }
};
// Passing the base table first puts "id" ahead of the fields added here. Secret does not hide the
// token from the member lists; it only keeps it out of toString.
const FieldTable<Member> Member::fields{
    Record::fields, {{"email", &Member::email}, {"token", &Member::token, FieldFlag::Secret}}};

} // namespace

TEST(Reflection, AccessorKindPicksWhichAccessorsJoinTheVariables)
{
    const Badge badge;
    struct Row
    {
        const QString& type;
        QStringList names;
    };
    // "note" can be both read and written, so it belongs to READ_WRITE and ALL. READ_ONLY and
    // WRITE_ONLY mean accessors with that side alone and leave it out. The variables appear
    // whatever is asked.
    const Row rows[] = {
        {AccessorType::NONE, {"title", "level"}},
        {AccessorType::READ_WRITE, {"title", "level", "note"}},
        {AccessorType::ALL, {"title", "level", "note"}},
        {AccessorType::READ_ONLY, {"title", "level"}},
        {AccessorType::WRITE_ONLY, {"title", "level"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(getClassVariables(badge, row.type), row.names) << row.type;
}

TEST(Reflection, KindsComeInOrderVariablesConstantsAccessors)
{
    const Catalogue c;
    EXPECT_EQ(getClassVariables(c, AccessorType::ALL), (QStringList{"count", "kind", "size", "reset"}));
    EXPECT_EQ(getClassVariables(c, AccessorType::READ_ONLY), (QStringList{"count", "kind", "size"}));
    EXPECT_EQ(getClassVariables(c, AccessorType::WRITE_ONLY), (QStringList{"count", "kind", "reset"}));

    const auto values = getClassVariableValues(c, AccessorType::ALL);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->at(0), QJsonValue(7));
    EXPECT_EQ(values->at(1), QJsonValue("shop"));
    EXPECT_EQ(values->at(2), QJsonValue(14));
    // The write-only member still takes up a place, so that the values stay in step with the
    // names: index 3 is "reset" in both lists.
    EXPECT_TRUE(values->at(3).isNull() || values->at(3).isUndefined())
        << "a write-only accessor has no value";
}

TEST(Reflection, AClassTargetMeansItsStaticMembers)
{
    Catalogue::opened = 3;
    // Without an object the call is about the class itself. Variables come before constants,
    // although the table lists DEFAULT_KIND first.
    EXPECT_EQ(getClassVariables<Catalogue>(), (QStringList{"opened", "DEFAULT_KIND"}));
    EXPECT_EQ(getClassVariables<Catalogue>(AccessorType::READ_ONLY),
        (QStringList{"opened", "DEFAULT_KIND", "summary"}));
    const auto values = getClassVariableValues<Catalogue>(AccessorType::ALL);
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (QJsonArray{3, "shop", "3 opened"}));

    EXPECT_THAT(ClassUtils::getStaticConstants<Catalogue>(), ElementsAre("DEFAULT_KIND"));
    EXPECT_THAT(ClassUtils::getStaticVariables<Catalogue>(), ElementsAre("opened"));
    EXPECT_THAT(ClassUtils::getConstants<Catalogue>(), ElementsAre("kind"));
    EXPECT_THAT(ClassUtils::getVariables<Catalogue>(), ElementsAre("count"));
    EXPECT_EQ(ClassUtils::getStaticValue<Catalogue>("opened"), QJsonValue(3));
}

TEST(Reflection, NoMembersIsNoListButEmptyClassLists)
{
    // The free functions answer nullopt when there is nothing to list, while the ClassUtils ones
    // answer an empty list. Callers of the former must test the result before using it.
    EXPECT_EQ(getClassVariables(Empty{}), std::nullopt);
    EXPECT_EQ(getClassVariableValues(Empty{}), std::nullopt);
    EXPECT_EQ(getClassVariables<Badge>(), std::nullopt) << "Badge has no static members";
    EXPECT_THAT(ClassUtils::getStaticConstants<Badge>(), IsEmpty());
    EXPECT_THAT(ClassUtils::getVariables<Empty>(), IsEmpty());
}

TEST(Reflection, ConstantClassesListTheirConstants)
{
    EXPECT_THAT(ClassUtils::getStaticConstants<AccessorType>(),
        ElementsAre("READ_WRITE", "READ_ONLY", "WRITE_ONLY", "NONE", "ALL"));
    // The name of a constant and its value differ: WRITE_ONLY holds "writeonly".
    EXPECT_EQ(ClassUtils::getStaticValue<AccessorType>("WRITE_ONLY"), QJsonValue("writeonly"));
}

TEST(Reflection, ARecordSeenThroughItsBaseShowsItsConcreteClass)
{
    Member m;
    m.id = "4";
    m.email = "sam@example.com";
    m.token = "tok-1";
    const Record& asBase = m;
    EXPECT_EQ(getClassVariables(asBase), (QStringList{"id", "email", "token"}));
    // The secret token is given in full here, so code that passes these values on has to leave it
    // out itself.
    EXPECT_EQ(getClassVariableValues(asBase), (QJsonArray{"4", "sam@example.com", "tok-1"}));
    const Record plain;
    EXPECT_EQ(getClassVariables(plain), QStringList{"id"});
}

TEST(Reflection, MembersAreWrittenByNameThroughTheDescription)
{
    Badge badge;
    const ClassDescription& d = ClassDescription::of<Badge>();
    // The note is written through setNote and loses its spaces, while the level is stored
    // directly, with the text "5" converted to the number 5.
    d.find("note", MemberScope::Instance)->write(&badge, QJsonValue("  shiny  "));
    d.find("level", MemberScope::Instance)->write(&badge, QJsonValue("5"));
    EXPECT_EQ(badge.note(), "shiny");
    EXPECT_EQ(badge.level, 5);

    EXPECT_FALSE(ClassDescription::of<Catalogue>().find("kind", MemberScope::Instance)->write)
        << "constants are not written";
    EXPECT_FALSE(ClassDescription::of<Catalogue>().find("size", MemberScope::Instance)->write) << "read-only";
    // A static member belongs to no object, so the pointer is null. This leaves opened at 11 for
    // whatever runs next.
    ClassDescription::of<Catalogue>().find("opened", MemberScope::Static)->write(nullptr, QJsonValue(11));
    EXPECT_EQ(Catalogue::opened, 11);
}

TEST(Reflection, ToStringPrintsTheListedMembersAndNoSecret)
{
    Member m;
    m.id = "4";
    m.email = "sam@example.com";
    m.token = "tok-1";
    const Record& asBase = m;
    // The token is missing although the object is seen through its base, so the flag is honoured
    // from the concrete class's table.
    EXPECT_EQ(StringTools::toString(asBase), "{id:4, email:sam@example.com}");
    EXPECT_EQ(StringTools::toString(Badge{}, AccessorType::ALL), "{title:Starter, level:2, note:new}");
    // A type without members gives a null string, not "{}".
    EXPECT_TRUE(StringTools::toString(Empty{}).isNull());
}
