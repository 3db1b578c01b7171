/*
 * Checks the on-screen debug log: how entries are joined into text, which values are kept out of
 * it, and which gestures open or close its viewer. The fixture serves a fixed application
 * descriptor and installs two callbacks for the native text fields that write one shared flag, so
 * a test can read whether the fields were last hidden or shown. Tests act through DebugUtils'
 * static functions or through presses on the scene. After a gesture they step frames so that the
 * pulse tween can end before the viewer is looked for.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/TestScene.h"

#include "framework/FrameworkTestSupport.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Trace.h"

using namespace platform;
using namespace testing_support;

namespace {

const char* const kDescriptor = R"(<?xml version="1.0" encoding="utf-8"?>
<application><id>com.quillory.app</id><versionNumber>1.4.0</versionNumber></application>)";
// Repeats the id and version held in kDescriptor, so the two must change together. No newline
// follows the dashes, because the separator is put in only when a further entry arrives.
const QString kHeader = QStringLiteral("com.quillory.app :: Version 1.4.0\n") + QString(53, QLatin1Char('-'));

// Corner gestures on a 360 x 640 stage, where getScaled(400) is 400.
const QPointF kCorner(10, 10);
const QPointF kFarAway(350, 630);

// The log on a settled scene, with the descriptor served and the native fields counted.
class DebugLog : public SceneTest, public Object
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        NativeApplicationUtils::setDescriptorProvider(
            guarded(this, [] { return QString::fromLatin1(kDescriptor); }));
        // The log is static state shared by the whole process, so whatever an earlier test left is
        // cleared before this one starts.
        DebugUtils::reset();
        DebugUtils::hideNativeTextFields = guarded(this, [this] { fieldsHidden = true; });
        DebugUtils::showNativeTextFields = guarded(this, [this] { fieldsHidden = false; });
        setTraceQuiet(true);
    }
    void TearDown() override
    {
        // The provider and both callbacks are held statically but capture this fixture, so they
        // are dropped here before the fixture is destroyed. The scene goes last, in the reverse of
        // SetUp.
        DebugUtils::reset();
        DebugUtils::hideNativeTextFields.reset();
        DebugUtils::showNativeTextFields.reset();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        BTween::killCue();
        setTraceQuiet(false);
        SceneTest::TearDown();
    }

    // Display frames with the tween cue walked in each, as the per-frame engine does.
    static void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            scene().stepFrames(1);
            BTween::processCue();
        }
    }
    static void swipe(QPointF from, QPointF to)
    {
        // Forty frames outlast the pulse, so the viewer is already open after a valid swipe. In
        // the tests that expect no viewer, the same wait would expose one that opened late.
        scene().press(from);
        scene().move(to);
        scene().release(to);
        frames(40);
    }

    // Starts false, so false also covers the case where neither callback was ever called.
    bool fieldsHidden = false;
};

} // namespace

TEST_F(DebugLog, TheHeaderOpensTheLogAndEntriesFollowOnLinesOfTheirOwn)
{
    DebugUtils::initLog();
    EXPECT_EQ(DebugUtils::logText(), kHeader);

    // Arguments are joined by one space and entries by one newline. The call without arguments
    // adds an empty entry, hence the two newlines between "a 5" and "ratio".
    DebugUtils::log(QStringLiteral("a"), 5);
    DebugUtils::log();
    DebugUtils::log("ratio", 0.5, true, QJsonValue(QJsonValue::Null));
    EXPECT_EQ(DebugUtils::logText(), kHeader + QStringLiteral("\na 5\n\nratio 0.5 true null"));

    DebugUtils::clearLog();
    DebugUtils::log(QStringLiteral("first"));
    EXPECT_EQ(DebugUtils::logText(), QStringLiteral("first"));
}

TEST_F(DebugLog, SecretsReachNeitherTheLogNorTheTraceOutput)
{
    // Only this value is registered by hand. The password and the two tokens in the request are
    // expected to stay out of the log without being registered.
    DebugUtils::addSecret(QStringLiteral("s3ss10n-t0k3n"));
    TraceCapture traced;
    const QJsonObject request{
        {QStringLiteral("email"), QStringLiteral("ann@example.org")},
        {QStringLiteral("password"), QStringLiteral("hunter22")},
        {QStringLiteral("member"),
            QJsonObject{{QStringLiteral("webPageToken"), QStringLiteral("wpt-1")},
                {QStringLiteral("push_token"), QStringLiteral("push-1")},
                {QStringLiteral("name"), QStringLiteral("Ann")}}},
    };

    DebugUtils::log(QStringLiteral("Calling with"), request);
    DebugUtils::log(QStringLiteral("Authorization: Bearer s3ss10n-t0k3n"));
    DebugUtils::log(QStringLiteral("Opening"), QUrl(QStringLiteral("https://example.org/me/page/wpt-1")));
    DebugUtils::log(QStringLiteral("Opening https://example.org/page?token=wpt-1#top now"));
    DebugUtils::log(QStringLiteral("Plain https://example.org/help stays"));

    for (const QString& secret : {QStringLiteral("hunter22"), QStringLiteral("wpt-1"),
             QStringLiteral("push-1"), QStringLiteral("s3ss10n-t0k3n")}) {
        EXPECT_FALSE(DebugUtils::logText().contains(secret)) << secret;
        EXPECT_FALSE(traced.contains(secret)) << secret;
    }
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("ann@example.org")));
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("\"name\":\"Ann\"")));
    // The newline right after the host proves that the whole path went. In the string entry on the
    // next line the path, query and fragment go too, but the words after the address remain.
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("Opening https://example.org\n")));
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("Opening https://example.org now")));
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("https://example.org/help stays")));
}

TEST_F(DebugLog, ASwipeOutOfTheCornerPulsesThenOpensTheViewerOverEverything)
{
    DebugUtils::initLog();
    DebugUtils::log(QStringLiteral("newest line"));
    scene().press(kCorner);
    scene().move(kFarAway);
    scene().release(kFarAway);
    // The fields hide on the release itself, while the viewer waits for the pulse, so the two
    // states differ until the frames have run.
    EXPECT_TRUE(fieldsHidden);
    EXPECT_FALSE(DebugUtils::isShowing()) << "the pulse runs first";
    frames(40);

    ASSERT_TRUE(DebugUtils::isShowing());
    const auto viewer = scene().root().childByName(DebugUtils::VIEWER_NAME);
    // The last child is drawn on top, so this index shows that nothing in the root covers the
    // viewer.
    EXPECT_EQ(scene().root().childIndex(viewer.get()), scene().root().numChildren() - 1);
    EXPECT_EQ(scene().stage().numChildren(), 1 + (scene().engine().statisticsShown() ? 1 : 0))
        << "the pulse disc has gone";
    const auto shown = scene().textRect(DebugUtils::logText());
    ASSERT_TRUE(shown.has_value());
    // Bottom-aligned in the box 50 pixels in from each side: the newest line is at the bottom.
    EXPECT_NEAR(shown->bottom(), TestScene::kHeight - 50, 2);
    EXPECT_GE(shown->left(), 50);
    scene().saveScreenshot(QStringLiteral("debug-log-viewer"));

    scene().tap(QPointF(180, 320));
    EXPECT_FALSE(DebugUtils::isShowing());
    EXPECT_FALSE(fieldsHidden);
}

TEST_F(DebugLog, OnlyAReleaseFarFromCornerAndPressOpensIt)
{
    struct Case
    {
        const char* what;
        QPointF release;
    };
    DebugUtils::initLog();
    // Both distances must pass 400. (100, 100) is about 141 from the corner, so it fails the
    // first. (290, 290) is about 410 from the corner but only about 396 from the press at (10,
    // 10), so it fails the second alone.
    for (const Case& c : {Case{"released inside the corner zone", QPointF(100, 100)},
             Case{"released outside the zone but near the press", QPointF(290, 290)}}) {
        swipe(kCorner, c.release);
        EXPECT_FALSE(DebugUtils::isShowing()) << c.what;
        EXPECT_FALSE(fieldsHidden) << c.what;
    }
    // A press that began outside the corner zone never counts.
    swipe(QPointF(300, 300), kFarAway);
    EXPECT_FALSE(DebugUtils::isShowing());
}

TEST_F(DebugLog, BeforeInitLogNoGestureOpensTheViewer)
{
    swipe(kCorner, kFarAway);
    EXPECT_FALSE(DebugUtils::isShowing());
    EXPECT_FALSE(fieldsHidden);
}

TEST_F(DebugLog, ANewEntryClosesTheViewerAndShowsTheNativeFieldsAgain)
{
    DebugUtils::initLog();
    swipe(kCorner, kFarAway);
    ASSERT_TRUE(DebugUtils::isShowing());
    ASSERT_TRUE(fieldsHidden);

    DebugUtils::log(QStringLiteral("something happened"));
    EXPECT_FALSE(DebugUtils::isShowing());
    EXPECT_FALSE(fieldsHidden);
    // Lets the scene draw again, so the search for the text sees the state after the viewer was
    // closed.
    frames(2);
    EXPECT_FALSE(scene().shows(DebugUtils::logText()));
}

TEST_F(DebugLog, ShowLogAddsAViewerEachTimeAndLeavesNativeFieldsAlone)
{
    // Neither initLog() nor a gesture is involved here, so the callbacks that hide the fields are
    // never reached. The viewers are counted by name because isShowing() cannot tell one from two.
    DebugUtils::log(QStringLiteral("entry"));
    DebugUtils::showLog();
    DebugUtils::showLog();
    int open = 0;
    for (const auto& child : scene().root().children())
        open += child->name == DebugUtils::VIEWER_NAME;
    EXPECT_EQ(open, 2);
    EXPECT_FALSE(fieldsHidden);
    DebugUtils::log(QStringLiteral("closes both"));
    EXPECT_FALSE(DebugUtils::isShowing());
}
