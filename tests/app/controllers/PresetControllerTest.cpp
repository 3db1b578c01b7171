/*
 * Checks where PresetController gets its settings: built-in defaults, a status reply, or the cache
 * file kept for the next start. A test makes a controller, which reads the file at FILE_PATH if it
 * can, and may then pass a reply to importFromService, which changes the fields and saves them. A
 * second controller made in the same test plays the restart, as the file is what carries values
 * from one to the other.
 */
#include "app/controllers/PresetController.h"
#include "app/AppTestSupport.h"

using namespace platform;
using namespace app_test;

namespace {

// The two "profile" entries differ on purpose: a bare address and an object with address and name,
// as the import has to accept both forms in one list.
struct Presets : AppTest
{
    // The stand-in server's status reply, trimmed.
    const QJsonObject status = object(R"({
        "version": "1.0.0",
        "config": {"page_limit": 8, "data_refresh": 600, "web_views": {
            "profile": ["https://q.example/survey/1", {"url": "https://q.example/survey/2", "name": "Your household"}],
            "terms": "https://q.example/terms",
            "facebook_connect": "https://q.example/connect/facebook/",
            "contact_categories": ["My account", "Something else"],
            "language_file": "https://q.example/lang_en.xml",
            "stylesheet": "p { fontSize: 42.7; color:#123456; }",
            "max_video_duration": 45}}})");
};

TEST_F(Presets, FirstStartHasTheDefaultsAndTheDefaultStyleSheet)
{
    auto presets = make<PresetController>();

    EXPECT_EQ(presets->page_limit, 5);
    // Milliseconds, so the default refresh period is 15 minutes.
    EXPECT_EQ(presets->data_refresh, 900000);
    EXPECT_EQ(presets->max_video_duration, 30);
    EXPECT_TRUE(presets->terms_url.isNull());
    // False here means that no list was ever set, which is a different state from the empty list a
    // later reply can leave.
    EXPECT_FALSE(presets->profile_surveys);
    EXPECT_FALSE(presets->contact_categories);
    EXPECT_EQ(presets->profile_url, PresetController::PROFILE_URL_PLACEHOLDER);
    const auto sheet = presets->getStylesheet();
    EXPECT_EQ(sheet.style(QStringLiteral("h1")).value(QStringLiteral("font-size")), QStringLiteral("60"));
    EXPECT_EQ(sheet.style(QStringLiteral(".defaultStyle")).value(QStringLiteral("font-family")),
        QStringLiteral("Work Sans"));
}

TEST_F(Presets, AStatusReplyFillsThemAndIsCachedForTheNextStart)
{
    auto presets = make<PresetController>();
    presets->importFromService(status);

    EXPECT_EQ(presets->page_limit, 8);
    // The reply counts in seconds and the field in milliseconds: 600 * 1000 = 600000.
    EXPECT_EQ(presets->data_refresh, 600000);
    // Stops the test here if the list is unset, before the lines below dereference it.
    ASSERT_TRUE(presets->profile_surveys);
    ASSERT_EQ(presets->profile_surveys->size(), 2u);
    EXPECT_EQ(presets->profile_surveys->at(0).url, QStringLiteral("https://q.example/survey/1"));
    EXPECT_TRUE(presets->profile_surveys->at(0).name.isNull());
    EXPECT_EQ(presets->profile_surveys->at(1).name, QStringLiteral("Your household"));
    EXPECT_EQ(presets->connectUrl(QStringLiteral("facebook")),
        QStringLiteral("https://q.example/connect/facebook/"));
    EXPECT_EQ(presets->contact_categories, QStringList({"My account", "Something else"}));
    EXPECT_EQ(presets->max_video_duration, 45);
    // Sizes are whole numbers whatever the server wrote.
    EXPECT_EQ(presets->getStylesheet().style(QStringLiteral("p")).value(QStringLiteral("font-size")),
        QStringLiteral("42"));

    const QJsonObject cached = fileObject(PresetController::FILE_PATH);
    // The file holds the converted milliseconds, so loading must not multiply by 1000 again.
    EXPECT_EQ(cached.value("data_refresh").toDouble(), 600000);
    // An unset address has to be written as an explicit null. A key left out would read as
    // undefined, for which isNull() is false.
    EXPECT_TRUE(cached.value("brennly_content_url").isNull());
    EXPECT_EQ(cached.value("profile_surveys").toArray().at(0).toObject().value("name"), QJsonValue::Null);

    // Nothing is imported into this controller, so what it knows beyond the defaults comes from
    // the file.
    auto restarted = make<PresetController>();
    EXPECT_EQ(restarted->data_refresh, 600000);
    EXPECT_EQ(restarted->terms_url, QStringLiteral("https://q.example/terms"));
    ASSERT_TRUE(restarted->profile_surveys);
    EXPECT_EQ(restarted->profile_surveys->size(), 2u);
    EXPECT_TRUE(restarted->profile_surveys->at(0).name.isNull());
    EXPECT_EQ(restarted->profile_url, PresetController::PROFILE_URL_PLACEHOLDER);
}

TEST_F(Presets, ALaterReplyKeepsTheLanguageFileAndVideoLengthButClearsMissingPages)
{
    auto presets = make<PresetController>();
    presets->importFromService(status);
    // This reply has no "web_views" at all. The language file and video length survive that, while
    // the terms, surveys and style sheet fall back.
    presets->importFromService(object(R"({"config": {"page_limit": 5, "data_refresh": 900}})"));

    EXPECT_EQ(presets->language_file, QStringLiteral("https://q.example/lang_en.xml"));
    EXPECT_EQ(presets->max_video_duration, 45);
    EXPECT_TRUE(presets->terms_url.isNull());
    // The list is set but empty after such a reply, unlike the unset list of a first start.
    EXPECT_TRUE(presets->profile_surveys && presets->profile_surveys->empty());
    EXPECT_EQ(presets->stylesheet, PresetController::DEFAULT_STYLESHEET);
}

TEST_F(Presets, AReplyWithoutConfigChangesAndWritesNothing)
{
    auto presets = make<PresetController>();
    presets->importFromService(object(R"({"version": "1.0.0"})"));
    // Without "config" the import must stop before saving, or the defaults would be cached as if a
    // server had sent them.
    EXPECT_FALSE(LocalFileUtils::fileExists(PresetController::FILE_PATH));
    EXPECT_EQ(presets->page_limit, 5);
}

TEST_F(Presets, ADamagedCacheFileCountsAsMissing)
{
    // The text breaks off after a complete "page_limit" of 9. Getting 5 below shows that nothing
    // is salvaged from a file that does not parse.
    LocalFileUtils::saveString(PresetController::FILE_PATH, QStringLiteral("{\"page_limit\": 9, \"data_ref"));
    auto presets = make<PresetController>();
    EXPECT_EQ(presets->page_limit, 5);
    EXPECT_EQ(presets->data_refresh, 900000);
}

} // namespace
