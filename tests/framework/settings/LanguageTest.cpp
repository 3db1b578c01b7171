#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QTemporaryDir>

#include "framework/FrameworkTestSupport.h"
#include "framework/core/OrvelConfig.h"
#include "framework/settings/Language.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/storage/Storage.h"

using namespace platform;
using namespace framework_test;

namespace {

const char* kBuiltIn = R"(<data>
  <category name="global">
    <field id="ok">OK</field>
    <field id="please_wait">Please Wait</field>
    <field id="please_wait">Please wait</field>
    <field id="lines">one|two</field>
    <field id="shares">You shared [TOTAL_SHARES] times in [TIME]</field>
    <field id="only_built_in">From the app</field>
    <field id="empty_in_both"></field>
    <field id="link"><![CDATA[<u>Terms</u> &amp; more]]></field>
    <field id="entity">Fish &amp; chips</field>
  </category>
  <category name="Help"><field id="first">First help</field></category>
  <category name="help"><field id="second">Second help</field></category>
</data>)";

QDomDocument document(const QString& text)
{
    QDomDocument d;
    EXPECT_TRUE(d.setContent(text));
    return d;
}

struct Languages : ::testing::Test
{
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override
    {
        Storage::setAppRoot(dir.filePath("storage"));
        Language::reset();
        useConfiguration("");
    }
    void TearDown() override
    {
        Language::reset();
        Language::setConfiguration(nullptr);
    }

    // A configuration as the start-up step leaves it, with the built-in document.
    void useConfiguration(const QString& language)
    {
        payload = make<OrvelConfigPayload>();
        if (!language.isEmpty())
            payload->setValue(OrvelValue("language", language));
        auto asset = make<OrvelAsset>("language_file", "lib/xml/lang_en.xml");
        asset->setAsset(AssetContent(document(kBuiltIn)));
        payload->setAsset(asset);
        Language::setConfiguration(payload);
    }

    ManualClock clock;
    QTemporaryDir dir;
    Ref<OrvelConfigPayload> payload;
};

} // namespace

TEST_F(Languages, LookupsIgnoreCaseFillPlaceholdersAndBreakLines)
{
    EXPECT_EQ(Language::getField("GLOBAL", "OK"), "OK");
    EXPECT_EQ(Language::getField("global", "please_wait"), "Please Wait");
    EXPECT_EQ(Language::getField("global", "lines"), "one\ntwo");
    EXPECT_EQ(Language::getField("global", "shares", {{"TOTAL_SHARES", 3}, {"TIME", "a|day"}}),
        "You shared 3 times in a\nday");
    EXPECT_EQ(Language::getField("global", "shares", {{"total_shares", 3}}),
        "You shared [TOTAL_SHARES] times in [TIME]");
    EXPECT_EQ(Language::getField("global", "link"), "<u>Terms</u> &amp; more");
    EXPECT_EQ(Language::getField("global", "entity"), "Fish & chips");
    EXPECT_EQ(Language::getField("help", "second"), "Second help") << "the second category of the name";
    EXPECT_EQ(Language::getField("help", "first"), "First help");

    const QString empty = Language::getField("global", "empty_in_both");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(Language::getField("global", "nowhere").isNull());
    EXPECT_TRUE(Language::getField("nowhere", "ok").isNull());
    EXPECT_EQ(Language::current_language(), "en");
}

TEST_F(Languages, ADownloadedDocumentWinsWhereItHasTextAndIsCached)
{
    Language::setSource(document(R"(<data><category name="global">
        <field id="ok">Okay</field><field id="only_built_in"></field></category></data>)"));
    EXPECT_EQ(Language::getField("global", "ok"), "Okay");
    EXPECT_EQ(Language::getField("global", "only_built_in"), "From the app");
    EXPECT_TRUE(LocalFileUtils::fileExists("en/lang_en.xml"));

    // The next run reads the cache at its first lookup.
    Language::reset();
    EXPECT_EQ(Language::getField("global", "ok"), "Okay");
}

TEST_F(Languages, ADamagedOrEmptyCacheFallsBackToTheBuiltInDocument)
{
    useConfiguration("fr");
    for (const QString cache : {"<data><category", ""}) {
        Language::reset();
        LocalFileUtils::saveString("fr/lang_fr.xml", cache);
        EXPECT_EQ(Language::getField("global", "ok"), "OK");
        EXPECT_EQ(Language::current_language(), "fr");
    }

    Language::reset();
    Language::setConfiguration(nullptr);
    EXPECT_TRUE(Language::getField("global", "ok").isNull()) << "no document at all";
}
