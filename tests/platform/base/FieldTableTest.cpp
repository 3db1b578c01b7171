/*
 * Checks that a FieldTable can import, print, export and access struct members by name. Each table
 * maps a key to a member pointer or to a getter and setter pair, and all conversions from JSON
 * pass through it. The two tables at the top serve the first two tests, while the last test builds
 * its own.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "platform/base/FieldTable.h"

using namespace platform;

namespace {
struct Member
{
    QString id;
    QString email;
    QString token;
    int level = 0;
    bool sound = true;
    std::optional<double> points;
    static const FieldTable<Member> fields;
};
const FieldTable<Member> Member::fields{
    {"id", &Member::id},
    {"email", &Member::email},
    {"token", &Member::token, FieldFlag::Secret | FieldFlag::NoExport},
    {"level", &Member::level},
    {"sound", &Member::sound},
    {"points", &Member::points},
};

struct Ambassador : Member
{
    QStringList networks;
    static const FieldTable<Ambassador> fields;
};
// The base rows come first and the new row is appended, so networks is printed last.
const FieldTable<Ambassador> Ambassador::fields{Member::fields, {{"networks", &Ambassador::networks}}};
} // namespace

TEST(FieldTable, ImportsWhatIsGivenAndKeepsTheRest)
{
    Member m;
    m.email = "kept@example.com";
    // Values are converted to the member's type, so 17 becomes "17" and "4" becomes 4. The absent
    // email key leaves that member alone, and null leaves the optional empty.
    Member::fields.importFrom(
        m, QJsonObject{{"id", 17}, {"level", "4"}, {"sound", "false"}, {"points", QJsonValue()}});
    EXPECT_EQ(m.id, "17");
    EXPECT_EQ(m.email, "kept@example.com");
    EXPECT_EQ(m.level, 4);
    EXPECT_FALSE(m.sound);
    EXPECT_FALSE(m.points.has_value());
    Member::fields.importFrom(m, QJsonObject{{"points", 2.5}, {"level", "lots"}});
    EXPECT_EQ(*m.points, 2.5);
    EXPECT_EQ(m.level, 4) << "a value that is no number leaves the field as it was";
}

TEST(FieldTable, PrintsAndExportsWithoutSecrets)
{
    Ambassador a;
    a.id = "3";
    a.token = "s3cret";
    a.networks = {"facebook"};
    const QString printed = Ambassador::fields.print(a);
    EXPECT_FALSE(printed.contains("s3cret"));
    // The token field lies between email and level in the table, so this prefix also shows that it
    // is skipped without a gap.
    EXPECT_TRUE(printed.startsWith("{id:3, email:, level:0"));
    EXPECT_TRUE(printed.endsWith("networks:[\"facebook\"]}"));
    const QJsonObject out = Ambassador::fields.exportTo(a);
    EXPECT_FALSE(out.contains("token"));
    EXPECT_EQ(out.value("networks").toArray().size(), 1);
    double level = -1;
    // Writing 9.7 to an int member drops the fraction: it reads back as 9, not 10.
    EXPECT_TRUE(Ambassador::fields.setNumber(a, "level", 9.7));
    EXPECT_TRUE(Ambassador::fields.number(a, "level", level));
    EXPECT_EQ(level, 9);
}

TEST(FieldTable, WriteOnlyAccessorIsSetButNeverReadBack)
{
    struct Login
    {
        QString typed;
    };
    const FieldTable<Login> fields{
        {"password", std::function<QJsonValue(const Login&)>(),
            [](Login& l, const QJsonValue& v) { l.typed = v.toString(); }},
    };
    Login login;
    EXPECT_TRUE(fields.set(login, "password", "hunter2"));
    EXPECT_EQ(login.typed, "hunter2");
    EXPECT_TRUE(fields.exportTo(login).isEmpty());
    EXPECT_EQ(fields.print(login), "{}");
    EXPECT_TRUE(fields.get(login, "password").isUndefined());
}
