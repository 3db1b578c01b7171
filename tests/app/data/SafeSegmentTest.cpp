/*
 * Checks that safePathSegment returns plain ids unchanged and turns every other listed id into a
 * distinct single name that starts with a percent sign.
 */
#include "app/data/SafeSegment.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(SafeSegment, OrdinaryIdsStayAsTheyAre)
{
    for (const QString id : {"42", "abc-DEF_9", "v1.2", "0"})
        EXPECT_EQ(safePathSegment(id), id) << id.toStdString();
}

TEST(SafeSegment, EveryOtherIdBecomesOneHarmlessName)
{
    const QStringList hostile{"", ".", "..", "../..", "/", "a/b", "a\\b", "..\\x", "C:", ".hidden", "x.",
        "a b", QString(QChar(0)) + "x", "ünï", "%41", "~", QString(300, 'a'), QString(200, '/')};
    // A set holds equal names once, so its size reaches the size of the list only if no two ids
    // were given the same segment.
    QSet<QString> seen;
    for (const QString& id : hostile) {
        const QString segment = safePathSegment(id);
        SCOPED_TRACE(id.toStdString() + " -> " + segment.toStdString());
        EXPECT_FALSE(segment.isEmpty());
        EXPECT_NE(segment, ".");
        EXPECT_NE(segment, "..");
        EXPECT_FALSE(segment.contains('/') || segment.contains('\\') || segment.contains(':')
            || segment.contains(QChar(0)));
        EXPECT_LE(segment.size(), 130);
        EXPECT_TRUE(segment.startsWith('%'));
        seen.insert(segment);
    }
    EXPECT_EQ(seen.size(), hostile.size()) << "two ids share a name";
}

TEST(SafeSegment, EncodedIdsNeverMeetOrdinaryOnes)
{
    EXPECT_NE(safePathSegment("a/b"), safePathSegment("a_b"));
    // An encoding that left a percent sign in the id alone would give both of these the same name.
    EXPECT_NE(safePathSegment("a/b"), safePathSegment("a%2Fb"));
    // These differ only in length, so simply cutting long ids at a limit would make them equal.
    EXPECT_NE(safePathSegment(QString(300, 'a')), safePathSegment(QString(301, 'a')));
}
