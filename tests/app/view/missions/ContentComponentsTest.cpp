// The content and action views of a mission: a title cut to one line, rich text whose links
// open by the rule for outside addresses, the divider band, a server picture in its box
// (also one that the cache hands over before the view is on the stage), the app's own link
// behind a button and the web page visit; and pictures of them, unused and used.
#include "AnswerViewsSupport.h"
#include "ScriptedImageSource.h"

#include "app/data/ContentComponentData.h"
#include "app/view/chrome/ChromeOverlayClasses.h"
#include "app/view/chrome/RemotePicture.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/chrome/WebViewFullScreen.h"
#include "app/view/missions/ButtonMissionComponent.h"
#include "app/view/missions/ContentMissionComponents.h"
#include "app/view/missions/WebViewMissionComponent.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"
#include "platform/native/AppLifecycle.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

using namespace answer_views_test;

namespace {

// Default address of image() and also the one the tests hand to source->answer, so the request and
// its scripted answer name the same picture.
const QString kPicture = QStringLiteral("https://media.quillory.example/missions/cup.jpg");

QImage picture(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A view without a text pair counts as not ticked, so the pointer is tested before its frame is
// read; frame 1 is the ticked one.
bool ticked(const MissionComponent& v)
{
    return v.textpair && v.textpair->currentFrame() == 1;
}

// The first display object of that class below the node.
template <class T> Ref<T> findBelow(const platform::DisplayObject& node)
{
    // Only a container has children to search, so a leaf ends the recursion with null. The node
    // passed in is never tested itself, only what lies below it.
    const auto* container = dynamic_cast<const platform::Container*>(&node);
    if (!container)
        return nullptr;
    // Depth first: a child is tested before its own descendants, and those before the next
    // sibling. With several matches the caller therefore gets the first in child order, not the
    // shallowest.
    for (const auto& child : container->children()) {
        if (auto found = std::dynamic_pointer_cast<T>(child))
            return found;
        if (auto deeper = findBelow<T>(*child))
            return deeper;
    }
    return nullptr;
}

// A point on the stage over the link to that address (its host, or the whole address).
std::optional<QPointF> pointOn(const TiledRichText& text, const QString& address)
{
    // The bounds are taken in the text's own coordinates, the ones linkAt is asked in. Only the
    // point that hits is turned into stage coordinates, because tap works on the stage.
    const QRectF area = text.bounds(&text);
    // Probes a grid of points two units apart, starting one unit inside the edge: a side from 0 to
    // 10 is probed at 1, 3, 5, 7 and 9. Rows run from the top, so a link that wraps is found on
    // its upper line. The whole address is compared as well as the host, because a javascript:
    // address has no host to match.
    for (double y = area.top() + 1; y < area.bottom(); y += 2)
        for (double x = area.left() + 1; x < area.right(); x += 2)
            if (const HyperlinkData* link = text.linkAt({x, y}))
                if (QUrl(link->url).host() == address || link->url == address)
                    return text.localToGlobal({x, y});
    // Null means that no probed point carries the link; callers assert on it before they tap.
    return std::nullopt;
}

// Runs the mission views against a scripted image source. No picture arrives until a test calls
// source->answer, so a test can look at the state while loading and then choose the outcome.
// GoogleTest makes a new fixture for each test, so the list of loads starts empty.
class ContentViews : public AnswerViewTest
{
protected:
    void SetUp() override
    {
        AnswerViewTest::SetUp();
        registerChromeOverlayClasses();
        // The current source is global, so it has to be in place before a test builds a view that
        // starts a load, and TearDown has to take it away again.
        ImageSource::setCurrent(source);
    }
    void TearDown() override
    {
        // The loader's queue and cache are static and outlive the fixture. If kPicture stayed
        // cached, the next test would show it without a load, and its source->answer would find
        // nothing waiting.
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageSource::setCurrent(nullptr);
        // Tests set the system to iOS or Android, which changes where links open, so it goes back
        // to unknown while the base fixture still stands.
        app->system = DeviceOperatingSystem::UNKNOWN;
        AnswerViewTest::TearDown();
    }
    QJsonObject image(const QString& url = kPicture)
    {
        // The box is 2 to 1, so pictures of other shapes show the cutting. One of 1000 by 1000
        // covers it at 600 by 600 and loses 300 of its height; one of 1000 by 200 covers it at
        // 1500 by 300 and loses 900 of its width.
        return component("image", {{"image_url", url}, {"width", 600}, {"height", 300}});
    }
    // Leaving the answer undefined gives a component that has not been used; passing "true" gives
    // one that was used earlier.
    QJsonObject button(
        const QString& label, const QString& body, const QJsonValue& answer = QJsonValue::Undefined)
    {
        return component("button",
            {{"label", label}, {"body", body}, {"button_label", "Open the project"}, {"action", "navTo"},
                {"values", QJsonObject{{"screen", "project"}, {"project_id", 12}}}},
            answer);
    }
    QJsonObject page(const QString& url, const QJsonValue& answer = QJsonValue::Undefined)
    {
        return component("web_view",
            {{"label", "Read about the farm"}, {"body", "Where your beans grow."}, {"url", url}}, answer);
    }
    // Searches from the root because the web view is not a child of the mission view. Null means
    // that none is open, which some tests expect.
    Ref<WebViewFullScreen> openWebView() { return findBelow<WebViewFullScreen>(scene().root()); }

    std::shared_ptr<chrome_test::ScriptedSource> source = std::make_shared<chrome_test::ScriptedSource>();
};

} // namespace

TEST_F(ContentViews, ATitleStaysOnOneLineAndALongOneIsCut)
{
    missionWith({component("title", {{"content", "Your first cup"}}),
        component("title",
            {{"content", "A very long title for a mission that tells the whole story of the beans"}})});
    auto shortOne = view<HeaderMissionComponent>(0);
    auto longOne = view<HeaderMissionComponent>(1, 200);
    ASSERT_TRUE(shortOne && longOne && shortOne->picture() && longOne->picture());
    EXPECT_TRUE(scene().shows(QStringLiteral("Your first cup")));
    // Equal heights show that the long title did not wrap, as a second line would make its picture
    // clearly taller.
    EXPECT_NEAR(shortOne->picture()->height(), longOne->picture()->height(), 1) << "one line each";
    EXPECT_LE(longOne->picture()->width(), testing_support::TestScene::kWidth);
    // Where the title is cut depends on the font's measurements, so only its beginning and the
    // closing dots are checked, over all texts on the stage.
    bool cut = false;
    for (const auto& t : scene().texts())
        cut = cut
            || (t.text.startsWith(QStringLiteral("A very long title"))
                && t.text.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(cut);
    EXPECT_TRUE(longOne->validated());
    EXPECT_EQ(longOne->result(), QJsonValue(QJsonValue::Null)) << "content is never sent";
}

TEST_F(ContentViews, ALinkInTheTextOpensByTheRuleForOutsideAddresses)
{
    // The script link stands between the two web links, and the test taps the last one first. A
    // view that simply opened its first link would show the wrong host.
    missionWith({component("text",
                     {{"body",
                         "Read <a href=\"https://one.quillory.example/\">the story</a> and "
                         "<a href=\"javascript:alert(1)\">this</a> or "
                         "<a href=\"https://two.quillory.example/\">the recipe</a>."}}),
        component("text", {{"body", ""}})});
    auto v = view<BodyTextMissionComponent>(0);
    auto empty = view<BodyTextMissionComponent>(1, 300);
    ASSERT_TRUE(v && v->text() && empty && empty->text());
    EXPECT_GT(empty->height(), 5) << "an empty text still takes its line";

    const auto second = pointOn(*v->text(), QStringLiteral("two.quillory.example"));
    ASSERT_TRUE(second);
    scene().tap(*second);
    frames(2);
    // Has to be an ASSERT, since the next line reads element 0 and an empty list would crash
    // there.
    ASSERT_EQ(webViewOpened.size(), 1);
    EXPECT_EQ(webViewOpened[0].host(), QStringLiteral("two.quillory.example")) << "only the link touched";

    const auto script = pointOn(*v->text(), QStringLiteral("javascript:alert(1)"));
    ASSERT_TRUE(script);
    scene().tap(*script);
    frames(2);
    // The sum covers both ways out, inside the app and through the system. It is still 1 from the
    // tap before, so the script added to neither.
    EXPECT_EQ(webViewOpened.size() + systemOpened.size(), 1) << "a script opens nowhere";

    v->disable();
    scene().tap(*second);
    frames(2);
    EXPECT_EQ(webViewOpened.size(), 1) << "no link while the screen scrolls";
    // The same point is tapped again after enabling. That it now opens the page shows that the
    // silence before came from disable() and not from a missed link.
    v->enable();
    scene().tap(*second);
    frames(2);
    EXPECT_EQ(webViewOpened.size(), 2);
}

TEST_F(ContentViews, TheDividerDrawsItsLineAcrossTheMiddleOfItsBand)
{
    missionWith({component("horizontal_line", {})});
    auto v = view<DivLineMissionComponent>();
    ASSERT_TRUE(v && v->line());
    // The server object gives no height, so the expected band height is read from the parsed
    // record, which supplies the default.
    const auto record = std::dynamic_pointer_cast<DivLineMissionComponentData>(mission->components->value(0));
    EXPECT_EQ(v->line()->color(), 0xCCCCCCu);
    // Rounding up keeps the line at least one whole pixel thick on small stages, where three
    // design units may scale to less than one.
    EXPECT_NEAR(v->line()->height(), std::ceil(scaled(3)), 0.01);
    EXPECT_NEAR(v->height(), std::max(1.0, std::round(scaled(record->height))), 1);
    // The centres may differ by up to two pixels, because band and line are rounded separately.
    EXPECT_NEAR(v->line()->y() + v->line()->height() / 2, v->height() / 2, 2);
    EXPECT_NEAR(v->width(), testing_support::TestScene::kWidth - scaled(100), 1) << "between the gutters";
}

TEST_F(ContentViews, APictureCoversItsBoxAndTheGreyBoxStaysWhenItCannotBeHad)
{
    // Three outcomes side by side: a picture that arrives, one whose load fails, and an address
    // with a file scheme that must not reach the source at all.
    missionWith({image(), image(QStringLiteral("https://media.quillory.example/missing.jpg")),
        image(QStringLiteral("file:///etc/passwd"))});
    auto v = view<ImageMissionComponent>(0);
    auto missing = view<ImageMissionComponent>(1, 250);
    auto local = view<ImageMissionComponent>(2, 500);
    ASSERT_TRUE(v && missing && local);
    // Checked before any answer is given: the size comes from the record and not from the picture,
    // so the layout does not jump when the picture arrives.
    EXPECT_NEAR(v->width(), scaled(600), 1) << "width and height are read straight";
    EXPECT_NEAR(v->height(), scaled(300), 1) << "also while it loads";
    ASSERT_TRUE(v->placeholder());
    EXPECT_EQ(v->placeholder()->color(), 0xCCCCCCu);

    ASSERT_TRUE(source->answer(kPicture, picture(1000, 1000, Qt::red)));
    // A null QImage is the scripted form of a failed load.
    ASSERT_TRUE(source->answer(QStringLiteral("https://media.quillory.example/missing.jpg"), QImage()));
    frames(3);
    EXPECT_EQ(v->picture()->state(), RemotePicture::State::Shown);
    EXPECT_FALSE(v->placeholder()) << "the picture takes the grey box's place";
    EXPECT_NEAR(v->picture()->picture()->width(), scaled(600), 1);
    EXPECT_NEAR(v->picture()->picture()->height(), scaled(300), 1) << "cut at top and bottom";
    EXPECT_FALSE(ImageLoader::existsInCache(kPicture)) << "mission pictures stay out of the cache";

    EXPECT_TRUE(missing->placeholder()) << "a failed load keeps the grey box";
    EXPECT_FALSE(missing->picture()->spinner()) << "and its spinner ends";
    EXPECT_TRUE(local->placeholder());
    // The list holds the requests the source was given, so this also covers a request that was
    // made and then dropped. The grey box alone would not show that.
    for (const auto& load : source->loads)
        EXPECT_NE(load->url.scheme(), QStringLiteral("file")) << "a local file from the server is never read";
}

TEST_F(ContentViews, APictureFromTheCacheShowsThoughItArrivesBeforeTheViewIsOnTheStage)
{
    ImageLoader::clearFromCache();
    {
        // The loader lives only in this block. What remains for the view is the cache entry, and
        // the assertion after the block makes sure it is there.
        auto warm = make<ImageLoader>();
        warm->load(kPicture, platform::detached([](const Ref<ImageLoader>&) {}), true);
        ASSERT_TRUE(source->answer(kPicture, picture(1000, 200, Qt::blue)));
        frames(2);
    }
    ASSERT_TRUE(ImageLoader::existsInCache(kPicture));
    // Counted after the warm-up, whose own load is already in the list; any growth from here on
    // comes from the view.
    const auto loadsBefore = source->loads.size();
    missionWith({image()});
    auto v = view<ImageMissionComponent>();
    ASSERT_TRUE(v && v->picture());
    // The source is given no answer after the view is built, so the state can be Shown only
    // through the cache.
    EXPECT_EQ(v->picture()->state(), RemotePicture::State::Shown);
    EXPECT_FALSE(v->picture()->spinner()) << "no endless spinner";
    EXPECT_FALSE(v->placeholder());
    EXPECT_EQ(source->loads.size(), loadsBefore) << "nothing fetched again";
    EXPECT_NEAR(v->picture()->picture()->height(), scaled(300), 1) << "a wide picture is cut at the sides";
    EXPECT_NEAR(v->picture()->picture()->width(), scaled(600), 1);
}

TEST_F(ContentViews, APictureViewThatLeavesEndsOnlyItsOwnLoad)
{
    const QString other = QStringLiteral("https://media.quillory.example/missions/beans.jpg");
    missionWith({image(), image(other)});
    auto leaving = view<ImageMissionComponent>(0);
    auto staying = view<ImageMissionComponent>(1, 250);
    // Both loads are still waiting at this point. Removing the first view must cancel its own
    // request and leave the one for the other address alone.
    leaving->removeFromParent();
    frames(2);
    ASSERT_TRUE(source->answer(other, picture(800, 400, Qt::green))) << "the other load goes on";
    frames(3);
    EXPECT_EQ(staying->picture()->state(), RemotePicture::State::Shown);
    // The answer is false because no load for that address is waiting any more. The address
    // differs from the other view's, so the two checks cannot be confused.
    EXPECT_FALSE(source->answer(kPicture, picture(10, 10, Qt::red)))
        << "the leaving view's own load has ended";
}

TEST_F(ContentViews, TheButtonSavesThatItWasUsedAndFollowsTheAppsOwnLinkOnce)
{
    // deepLink is static and needs only the record, so the link is checked without building a
    // view.
    ButtonMissionComponentData record;
    record.action = QStringLiteral("navTo");
    record.values = QJsonObject{{"screen", "project"}, {"project_id", 12}};
    const QString link = ButtonMissionComponent::deepLink(record);
    // The action comes first and the origin last. The values between them may stand in either
    // order, since the order of keys in a JSON object carries no meaning.
    EXPECT_TRUE(link == QStringLiteral("quillory?action=navTo&screen=project&project_id=12&origin=mission")
        || link == QStringLiteral("quillory?action=navTo&project_id=12&screen=project&origin=mission"))
        << link.toStdString();

    missionWith({button("Visit the project", "See what the others made.")});
    auto v = view<ButtonMissionComponent>();
    ASSERT_TRUE(v && v->button() && v->hasTextPair());
    EXPECT_TRUE(scene().shows(QStringLiteral("OPEN THE PROJECT"))) << "its label in capitals";
    EXPECT_FALSE(v->validated());
    scene().tap(*v->button());
    // After a single frame the answer is already saved while the button is still locked. Saving
    // does not wait for the link to be followed.
    frames(1);
    EXPECT_EQ(lastSaved(), QJsonValue(true));
    EXPECT_EQ(v->result(), QJsonValue(true));
    EXPECT_TRUE(v->button()->isDisabled()) << "a second tap cannot send the link twice";
    // This tap lands on the disabled button. After 30 frames the count is still 1, where a second
    // accepted tap would have made it 2, and the button is free again.
    scene().tap(*v->button());
    frames(30);
    EXPECT_EQ(actions.count(), 1);
    EXPECT_FALSE(v->button()->isDisabled());
    EXPECT_TRUE(ticked(*v));
    EXPECT_TRUE(v->validated());
}

TEST_F(ContentViews, AButtonWithoutABodyStandsAloneAndAUsedOneOpensTicked)
{
    // The first button has an empty body and sends no button_label, so it has no text pair and
    // shows the built-in LET'S GO! wording. The second carries its earlier answer as the text
    // "true", which must count as used just like a boolean.
    missionWith({component("button", {{"label", "Go"}, {"body", ""}, {"action", "navTo"}}),
        button("Visit the project", "See what the others made.", "true")});
    auto bare = view<ButtonMissionComponent>(0);
    auto used = view<ButtonMissionComponent>(1, 200);
    ASSERT_TRUE(bare && used);
    EXPECT_FALSE(bare->hasTextPair());
    // Unlike the button with a body, which is not valid until it is tapped, this one never holds
    // the mission back.
    EXPECT_TRUE(bare->validated()) << "done before it is tapped";
    EXPECT_TRUE(scene().shows(QStringLiteral("LET'S GO!")));
    EXPECT_TRUE(ticked(*used));
    EXPECT_TRUE(used->validated());
}

TEST_F(ContentViews, TheButtonIsBrandPurpleOnTheWhiteScreen)
{
    // One button with a text beside it and one without a body, so that both layouts are checked
    // for the same colour.
    missionWith({button("Visit the project", "See what the others made."),
        component("button", {{"label", "Go"}, {"action", "navTo"}})});
    for (int i = 0; i < 2; ++i) {
        auto v = view<ButtonMissionComponent>(i, i * 400);
        ASSERT_TRUE(v && v->button());
        frames(1);
        const QRectF art = v->button()->bounds(nullptr);
        // Samples half the button's height in from its left edge, on its middle line: art of 300
        // by 80 is read at 40, 40. That keeps clear of the corner and of the middle of the button.
        const QPointF cap = art.topLeft() + QPointF(art.height() / 2, art.height() / 2);
        // The mask drops the alpha byte, which QRgb keeps on top; an opaque pixel would otherwise
        // never equal a plain RGB number.
        EXPECT_EQ(QColor(scene().grab().pixel(cap.toPoint())).rgb() & 0xFFFFFFu, 0x6950A1u)
            << "the primary button on white; button " << i;
    }
}

TEST_F(ContentViews, AWebPageOpensInTheAppsWebViewAndCountsWhenItIsClosed)
{
    // The scheme is in capitals on purpose: the choice between web view and system must not depend
    // on the case of the letters.
    missionWith({page(QStringLiteral("HTTPS://farm.quillory.example/story"))});
    app->system = DeviceOperatingSystem::IOS;
    auto v = view<WebViewMissionComponent>();
    ASSERT_TRUE(v && v->button());
    EXPECT_TRUE(scene().shows(QStringLiteral("VISIT PAGE")));
    scene().tap(*v->button());
    frames(15);
    auto web = openWebView();
    ASSERT_TRUE(web) << "an https address opens inside the app, also on iOS";
    // Opening the page is not enough. The tick and the saved answer are expected only after
    // close() and the frames that follow it.
    EXPECT_FALSE(ticked(*v));
    web->close();
    frames(20);
    EXPECT_EQ(lastSaved(), QJsonValue(true));
    EXPECT_TRUE(ticked(*v));
    EXPECT_EQ(v->result(), QJsonValue(true));
}

TEST_F(ContentViews, OnIosAPlainAddressOpensOutsideAndCountsWhenTheMemberComesBack)
{
    missionWith({page(QStringLiteral("http://farm.quillory.example/story")),
        page(QStringLiteral("file:///etc/hosts"))});
    app->system = DeviceOperatingSystem::IOS;
    auto v = view<WebViewMissionComponent>(0);
    auto local = view<WebViewMissionComponent>(1, 300);
    scene().tap(*v->button());
    frames(2);
    ASSERT_EQ(systemOpened.size(), 1);
    EXPECT_EQ(systemOpened[0].host(), QStringLiteral("farm.quillory.example"));
    EXPECT_FALSE(openWebView());
    // Leaving the app saves nothing yet; the visit counts when the app becomes active again, which
    // the emit below plays.
    EXPECT_EQ(actions.count(), 0);
    platform::AppLifecycle::instance().activated.emit();
    frames(12);
    EXPECT_EQ(lastSaved(), QJsonValue(true));
    EXPECT_TRUE(ticked(*v));
    // A second return to the app must not save again. If the listener stayed connected after the
    // first one, the count would be 2.
    platform::AppLifecycle::instance().activated.emit();
    EXPECT_EQ(actions.count(), 1) << "the listener goes with the visit";

    scene().tap(*local->button());
    frames(15);
    // Still 1 from the visit above, so the file address went neither to the system nor to the web
    // view.
    EXPECT_EQ(systemOpened.size(), 1);
    EXPECT_FALSE(openWebView()) << "a local file opens nowhere";
    EXPECT_EQ(WebViewMissionComponent::destinationOf(QStringLiteral("javascript:alert(1)")),
        LinkDestination::Nowhere);
    // The same kind of plain http address that left the app on iOS stays in the web view on
    // Android. The system is read when destinationOf is called, so setting it here is enough.
    app->system = DeviceOperatingSystem::ANDROID;
    EXPECT_EQ(WebViewMissionComponent::destinationOf(QStringLiteral("http://farm.quillory.example/")),
        LinkDestination::WebView);
}

TEST_F(ContentViews, PicturesOfTheContentViews)
{
    const QString body
        = QStringLiteral("Brew a cup with the new blend and tell us how it fits your mornings. <a "
                         "href=\"https://pages.quillory.example/brew\">How to brew it</a>.");
    // The same mission before and after use, then the action views alone. The entries pair with
    // the names below by index, so a new screen needs its name at the same position.
    const std::vector<QJsonArray> screens{
        {component("title", {{"content", "Your first cup"}}), component("text", {{"body", body}}),
            component("horizontal_line", {}), image(),
            button("Visit the project", "See what the others made.")},
        {component("title", {{"content", "Your first cup"}}), component("text", {{"body", body}}),
            component("horizontal_line", {}), image(),
            button("Visit the project", "See what the others made.", "true")},
        {page(QStringLiteral("https://farm.quillory.example/")),
            component("button", {{"label", "Go"}, {"action", "navTo"}}),
            page(QStringLiteral("https://farm.quillory.example/"), "true")},
    };
    const QStringList names{"mission_content_open", "mission_content_done", "mission_actions"};
    for (int i = 0; i < int(screens.size()); ++i) {
        scene().reset();
        missionWith(screens[i]);
        stack();
        // Only the second screen gets its picture; the first keeps the grey box, and the third has
        // no image. The answer has to follow stack(), because the load must be waiting before it
        // can be answered.
        if (i == 1)
            source->answer(kPicture, picture(1000, 700, QColor(0xFF, 0x87, 0x32)));
        frames(30);
        scene().saveScreenshot(names[i]);
    }
}
