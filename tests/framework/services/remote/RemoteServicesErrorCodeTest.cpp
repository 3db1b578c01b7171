/*
 * Checks the texts shown to members for error packets of different shapes. getErrorMessage finds a
 * code in the packet, picks the text for it and adds the code in brackets; errorOf and describe
 * start from a bare code instead. The functions are static and need neither a server nor a running
 * application.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "framework/services/remote/RemoteServicesErrorCode.h"

using Codes = RemoteServicesErrorCode;

// The code may stand at the top, inside error, or under status_code. 401 has two texts: the
// message "Code doesn't exist" selects the one about promotional codes, and any other message
// tried gives the one about login credentials. A code with no text of its own, such as 99 or 12,
// quotes the packet's message with backslashes removed. An error that is plain text is returned as
// it is, without a code.
TEST(RemoteServicesErrorCode, EachCodeGivesItsTextForTheMember)
{
    const std::pair<QJsonObject, QString> cases[] = {
        {{{"code", -103}},
            "Time ran out. This might be because your data service coverage is weak. Check your network "
            "connection "
            "and try again. (-103)"},
        {{{"code", -105}},
            "A security sandbox violation was detected. Please contact the service administrator. (-105)"},
        {{{"error", QJsonObject{{"code", 401}, {"message", "Code doesn't exist"}}}},
            "The code you entered doesn't match any existing promotional codes. Please try a different code "
            "(401)"},
        {{{"code", 401}, {"message", "User credentials don't exist"}},
            "The login credentials you have used do not match any on record. (401)"},
        {{{"code", 401}, {"message", "Anything else"}},
            "The login credentials you have used do not match any on record. (401)"},
        {{{"status_code", 14}},
            "The code you have entered has already been verified and used. Please try a different code. "
            "(14)"},
        {{{"code", 10}},
            "You have entered an invalid email. Please check the spelling or register for a new account. "
            "(10)"},
        {{{"code", 11}},
            "The email address you have provided is already in use with an existing account.\n\nYou can "
            "retrieve "
            "a lost password from the login screen, or submit a different email address now. (11)"},
        {{{"code", 2}},
            "It appears our remote services are currently undergoing maintenance. Please try again later. "
            "(2)"},
        {{{"code", 99}, {"message", "a\\b"}}, "An error was encountered:\n'ab' (99)"},
        {{{"code", 12}, {"message", "Not twelve"}}, "An error was encountered:\n'Not twelve' (12)"},
        {{{"error", "Plain words"}}, "Plain words"},
    };
    // A failing row prints its packet as JSON, as the rows have no names.
    for (const auto& [packet, text] : cases)
        EXPECT_EQ(Codes::getErrorMessage(packet), text) << QJsonDocument(packet).toJson().toStdString();

    // A packet without an error gives a null string, which isNull tells apart from an empty text.
    EXPECT_TRUE(Codes::getErrorMessage({}).isNull());
    EXPECT_EQ(Codes::ERROR_USER_DOESNT_EXIST, 401);
}

// These codes come without a message to quote. The quotation marks are looked for because the
// fallback for unknown codes would otherwise show an empty pair of them.
TEST(RemoteServicesErrorCode, TheInvalidTokenAndUnexplainedStatusesStillSaySomething)
{
    const QString token = Codes::errorOf(Codes::ERROR_INVALID_TOKEN).value("message").toString();
    EXPECT_TRUE(token.endsWith(" (16)"));
    EXPECT_FALSE(token.contains("'"));
    EXPECT_TRUE(Codes::describe(503).endsWith(" (503)"));
    EXPECT_FALSE(Codes::describe(503).contains("'"));
    // Describing a bare code must match a packet that holds nothing but that code.
    EXPECT_EQ(Codes::describe(-104), Codes::getErrorMessage({{"code", -104}}));
}
