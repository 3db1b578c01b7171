// The two prompts: layout from the art, one button per label, the choice reported once the
// prompt has gone, and nothing of it left behind.
#include <gmock/gmock.h>

#include "OverlayTestSupport.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/overlay/PromptTemplate.h"
#include "platform/scene/Container.h"

using namespace overlay_test;
using platform::make;
using platform::Ref;

namespace {

// The smallest entry a prompt can be opened from here: it names the art and nothing else.
QJsonObject entry(const char* asset)
{
    return QJsonObject{{QStringLiteral("asset"), QString::fromLatin1(asset)}};
}

const QString kHeading = QStringLiteral("Leave the mission?");
const QString kBody = QStringLiteral("Your answers stay saved.");

class PromptTest : public OverlayTest
{
protected:
    // Opens a prompt the way each test needs it: on the scene first, then built, then given 20
    // frames to arrive, so that positions are measured at rest. The template argument picks the
    // class and the asset picks the art.
    template <class T>
    Ref<T> open(const QStringList& labels, PromptTemplate::SelectCallback onSelect = {},
        const QString& body = kBody, const char* asset = "ui_prompt", const QString& heading = kHeading)
    {
        auto prompt = show(make<T>(entry(asset)));
        prompt->build(heading, body, labels, std::move(onSelect));
        frames(20);
        return prompt;
    }

    // The card is the first child of the prompt's content. Its bounds are taken in the coordinates
    // of the whole scene, where the centre is (180, 320).
    static QRectF card(const PromptTemplate& prompt) { return prompt.content()->childAt(0)->bounds(nullptr); }
    // Buttons are found by name, "0_button" for the first. The result is dereferenced directly, so
    // j must be the index of a button that was built.
    static QRectF button(const PromptTemplate& prompt, int j)
    {
        return prompt.content()->childByName(QString::number(j) + QStringLiteral("_button"))->bounds(nullptr);
    }
};

} // namespace

TEST_F(PromptTest, TheFirstTemplateStacksEveryLabelInTheFirstButtonsLookAndGrowsTheCard)
{
    auto two = open<PromptTemplate1>({QStringLiteral("Stay"), QStringLiteral("Leave")});
    const QRectF twoCard = card(*two);
    scene().saveScreenshot(QStringLiteral("prompt1_two"));
    // The rectangle was copied above, so the first prompt can go before the second is opened and
    // drawn.
    two->removeFromParent();

    auto four = open<PromptTemplate1>({QStringLiteral("Camera"), QStringLiteral("Gallery"),
        QStringLiteral("Files"), QStringLiteral("Cancel")});
    scene().saveScreenshot(QStringLiteral("prompt1_four"));
    EXPECT_EQ(four->buttonCount(), 4);
    for (const char* label : {"Camera", "Gallery", "Files", "Cancel"})
        EXPECT_TRUE(scene().shows(QString::fromLatin1(label))) << label;

    // The card is 1040 pixels wide in the art; its buttons 150 high, 30 apart.
    const double scale = card(*four).width() / 1040;
    const double step = (150 + 30) * scale;
    for (int j = 1; j < 4; ++j) {
        EXPECT_NEAR(button(*four, j).top() - button(*four, j - 1).top(), step, 1.0) << j;
        EXPECT_NEAR(button(*four, j).left(), button(*four, 0).left(), 0.5);
        EXPECT_NEAR(button(*four, j).width(), button(*four, 0).width(), 0.5) << "one look";
    }
    // Four buttons against two make two more steps of height.
    EXPECT_NEAR(card(*four).height() - twoCard.height(), 2 * step, 1.5) << "two steps taller";
    EXPECT_LT(button(*four, 3).bottom(), card(*four).bottom());
    EXPECT_NEAR(card(*four).center().x(), 180, 1) << "centred";
    EXPECT_NEAR(card(*four).center().y(), 320, 1);
}

TEST_F(PromptTest, ALongerBodyMakesTheCardTallerAndMovesTheButtonsDownByAsMuch)
{
    auto shortOne = open<PromptTemplate1>({QStringLiteral("OK")});
    const QRectF shortCard = card(*shortOne);
    const QRectF shortButton = button(*shortOne, 0);
    shortOne->removeFromParent();

    const QString longBody = kBody + QStringLiteral("\n") + kBody + QStringLiteral(" ") + kBody
        + QStringLiteral(" We keep your photos too, until you send them.");
    auto longOne = open<PromptTemplate1>({QStringLiteral("OK")}, {}, longBody);
    scene().saveScreenshot(QStringLiteral("prompt1_long"));
    const double grown = card(*longOne).height() - shortCard.height();
    EXPECT_GT(grown, 20);
    // Distances are measured from the card's own top. The card stays centred, so as it grows its
    // top moves up, and plain scene positions would show only part of the shift.
    EXPECT_NEAR(
        button(*longOne, 0).top() - card(*longOne).top(), shortButton.top() - shortCard.top() + grown, 1.5);
}

TEST_F(PromptTest, AHeadingTooLongForOneLineWrapsAndPushesTheBodyAndTheButtonsDown)
{
    // Both pieces of art go through the same checks, since a wrapped heading must push the rest
    // down in each.
    for (const char* asset : {"ui_prompt", "ui_prompt_pair"}) {
        auto shortOne
            = open<PromptTemplate2>({QStringLiteral("STAY"), QStringLiteral("LEAVE")}, {}, kBody, asset);
        const QRectF shortCard = card(*shortOne);
        const QRectF shortBody = *scene().textRect(kBody);
        const QRectF shortButton = button(*shortOne, 1);
        // Removed before the next prompt opens: textRect looks for the body by its text, and both
        // prompts show the same one.
        shortOne->removeFromParent();

        auto longOne = open<PromptTemplate2>({QStringLiteral("STAY"), QStringLiteral("LEAVE")}, {}, kBody,
            asset, QStringLiteral("Leave this mission before you have finished every step of it?"));
        const double grown = card(*longOne).height() - shortCard.height();
        // A heading kept on one line would leave this at 0, and the two distance checks below
        // would then pass without proving anything.
        EXPECT_GT(grown, 10) << asset;
        const auto body = scene().textRect(kBody);
        ASSERT_TRUE(body) << asset;
        EXPECT_NEAR(body->top() - card(*longOne).top(), shortBody.top() - shortCard.top() + grown, 1.5)
            << asset;
        EXPECT_NEAR(button(*longOne, 1).top() - card(*longOne).top(),
            shortButton.top() - shortCard.top() + grown, 1.5)
            << asset;
        longOne->removeFromParent();
    }
}

TEST_F(PromptTest, TheSecondTemplateShowsTwoButtonsAndReportsTheTappedOneAfterItHasGone)
{
    std::vector<int> chosen;
    bool onStage = true;
    // Declared ahead of the call because the callback captures it by reference. The callback runs
    // only after a tap, by which time open() has returned and the variable is set.
    Ref<PromptTemplate2> prompt;
    prompt
        = open<PromptTemplate2>({QStringLiteral("Not now"), QStringLiteral("Send"), QStringLiteral("Later")},
            platform::detached([&](int id) {
                chosen.push_back(id);
                onStage = prompt->stage() != nullptr;
            }),
            kBody, "ui_prompt_pair");
    scene().saveScreenshot(QStringLiteral("prompt2"));
    // Three labels are passed but this template makes two buttons, so "Later" is dropped without
    // an error.
    EXPECT_EQ(prompt->buttonCount(), 2);
    EXPECT_FALSE(scene().shows(QStringLiteral("Later")));
    EXPECT_NEAR(button(*prompt, 0).top(), button(*prompt, 1).top(), 0.5) << "side by side, as drawn";

    ASSERT_TRUE(scene().tapText(QStringLiteral("Send")));
    // The prompt is already closing after this frame. The tap on the other button and the direct
    // call that follow must both be ignored, which leaves index 1 as the only choice reported.
    frames(1);
    scene().tapText(QStringLiteral("Not now"));
    prompt->triggerChoice(0);
    frames(30);
    EXPECT_EQ(chosen, std::vector<int>{1}) << "once, with the first choice";
    // It began as true, so false shows that the callback ran, and ran after the prompt had left
    // the stage.
    EXPECT_FALSE(onStage);
    EXPECT_EQ(events, (QStringList{UIEvent::UI_ADDED, UIEvent::UI_REMOVED}));
    EXPECT_EQ(packsOf(QStringLiteral("PromptTemplate2")), 0) << "no pack of its section is left";
}

TEST_F(PromptTest, ACallbackWithoutParametersIsCalledAndAMissingButtonIsNoChoice)
{
    int calls = 0;
    // The callback type also accepts a function that takes no index.
    auto prompt = open<PromptTemplate1>({QStringLiteral("OK")}, platform::detached([&] { ++calls; }));
    // One label means that 0 is the only valid index. Both calls miss, and the frames after them
    // would be enough for a close to finish. The later call with 0 still works, so a miss doesn't
    // use up the prompt's single choice.
    prompt->triggerChoice(1);
    prompt->triggerChoice(-1);
    frames(30);
    EXPECT_EQ(calls, 0);
    prompt->triggerChoice(0);
    frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(PromptTest, TwoPromptsOfOneClassKeepTheirOwnArtWhenStacked)
{
    auto lower = open<PromptTemplate1>({QStringLiteral("Stay")});
    // Opened by hand because its heading and body are in place of the helper's defaults, and so
    // that both prompts share one class and one art.
    auto upper = show(make<PromptTemplate1>(entry("ui_prompt")));
    upper->build(QStringLiteral("Photo too large"), kBody, {QStringLiteral("Try again")});
    frames(20);
    EXPECT_TRUE(scene().shows(QStringLiteral("Photo too large")));
    // Closing the upper prompt must release its own textures alone. Each pack is looked up under a
    // number and the class name, so the two can be told apart, and exactly one is left for the
    // lower prompt.
    upper->triggerChoice(0);
    frames(30);
    EXPECT_TRUE(scene().shows(kHeading)) << "the lower prompt still draws";
    EXPECT_TRUE(scene().shows(QStringLiteral("Stay")));
    EXPECT_FALSE(scene().shows(QStringLiteral("Photo too large")));
    EXPECT_EQ(packsOf(QStringLiteral("PromptTemplate1")), 1);
}

TEST_F(PromptTest, APromptDoesNotAnswerTheBackKey)
{
    app->system = DeviceOperatingSystem::ANDROID;
    int calls = 0;
    auto prompt = open<PromptTemplate1>({QStringLiteral("OK")}, platform::detached([&] { ++calls; }));
    platform::AppLifecycle::instance().pressBack();
    // Long enough for a prompt to close and report, so a count of 0 means that it never began to.
    frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(prompt->stage());
}
