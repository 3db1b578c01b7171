/*
 * Checks that answers about the application descriptor follow its XML text as it stands at the
 * moment of each call. The fixture installs itself as the descriptor provider, so a test only has
 * to change one string and the next getter reads it. A template with three slots makes the
 * well-formed descriptors, while damaged ones are assigned directly. The provider is global, so it
 * is set before each test and cleared after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Trace.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The first slot lies inside the opening tag so that a namespace can be added there. The id is
// padded with spaces, and the tests expect it back without them.
const char* const kDescriptor = R"(<?xml version="1.0" encoding="utf-8"?>
<application%1>
    <id> com.quillory.app </id>
    <versionNumber>1.4.0</versionNumber>
    %2
    <initialWindow>
        <aspectRatio>portrait</aspectRatio>
        %3
    </initialWindow>
    <extensions>
        <extensionID>com.quillory.camera</extensionID>
        <extensionID>com.quillory.share</extensionID>
    </extensions>
</application>)";

// Serves whatever text the test last set, read again on every call.
class Descriptor : public ::testing::Test, public Object
{
protected:
    void SetUp() override
    {
        NativeApplicationUtils::setDescriptorProvider(guarded(this, [this] { return text; }));
    }
    void TearDown() override { NativeApplicationUtils::setDescriptorProvider(nullptr); }
    void write(const QString& ns, const QString& label, const QString& fullScreen)
    {
        // The arg overload with several strings fills all slots in one pass, so a "%2" inside an
        // inserted value would stay as it is.
        text = QString::fromUtf8(kDescriptor).arg(ns, label, fullScreen);
    }
    QString text;
};

} // namespace

TEST_F(Descriptor, AnswersFromTheElementsWhateverTheNamespace)
{
    for (const QString ns :
        {"", " xmlns=\"http://ns.example.com/application/33.1\"", " xmlns:a=\"urn:other\""}) {
        // The template also holds versionNumber 1.4.0, so the answer "1.4 beta" shows that the
        // label wins. "TRUE" shows that letter case does not matter.
        write(ns, "<versionLabel>1.4 beta</versionLabel>", "<fullScreen>TRUE</fullScreen>");
        EXPECT_EQ(NativeApplicationUtils::getAppId(), "com.quillory.app") << ns;
        EXPECT_EQ(NativeApplicationUtils::getAppVersion(), "1.4 beta") << ns;
        EXPECT_EQ(NativeApplicationUtils::getAspectRatio(), "portrait") << ns;
        EXPECT_TRUE(NativeApplicationUtils::isFullScreen()) << ns;
        EXPECT_THAT(NativeApplicationUtils::getNativeExtensions(),
            ElementsAre("com.quillory.camera", "com.quillory.share"))
            << ns;
    }
}

TEST_F(Descriptor, EveryCallReadsAfreshAndFallsBackWhenAbsent)
{
    write("", "<versionLabel>2.0</versionLabel>", "<fullScreen>true</fullScreen>");
    EXPECT_EQ(NativeApplicationUtils::getAppVersion(), "2.0");
    // An element that is present but says "no" counts as false, just like a missing one.
    write("", "", "<fullScreen>no</fullScreen>");
    EXPECT_EQ(NativeApplicationUtils::getAppVersion(), "1.4.0") << "no label: the number";
    EXPECT_FALSE(NativeApplicationUtils::isFullScreen());
    write("", "", "");
    EXPECT_FALSE(NativeApplicationUtils::isFullScreen()) << "missing";
}

TEST_F(Descriptor, NoOrDamagedDescriptorGivesEmptyAnswers)
{
    TraceCapture traced;
    for (const QString bad : {"", "<application><id>x</application>", "not xml"}) {
        text = bad;
        EXPECT_EQ(NativeApplicationUtils::getAppId(), "") << bad;
        EXPECT_EQ(NativeApplicationUtils::getAppVersion(), "") << bad;
        EXPECT_EQ(NativeApplicationUtils::getAspectRatio(), "") << bad;
        EXPECT_FALSE(NativeApplicationUtils::isFullScreen()) << bad;
        EXPECT_THAT(NativeApplicationUtils::getNativeExtensions(), IsEmpty()) << bad;
    }
    EXPECT_TRUE(traced.contains("application descriptor cannot be read"));
    // The same text is not parsed again: the layout asks for the orientation all the time.
    const auto told = traced.lines().size();
    NativeApplicationUtils::getAppId();
    NativeApplicationUtils::getAspectRatio();
    EXPECT_EQ(traced.lines().size(), told);
    // New text replaces the remembered failure. The descriptor is well formed but has no
    // initialWindow, hence the empty aspect ratio.
    text = "<application><id>only</id></application>";
    EXPECT_EQ(NativeApplicationUtils::getAppId(), "only");
    EXPECT_EQ(NativeApplicationUtils::getAspectRatio(), "");
}
