// The info screen's body and the help article: the topic list and its taps, the categories
// with the tab bar, swipes and the terms page, and an article with its links.
#include "HelpTestSupport.h"

#include "app/controllers/ClassManifest.h"
#include "app/data/HelpItemVO.h"
#include "app/view/chrome/TiledRichText.h"
#include "app/view/help/HelpItemComponent.h"
#include "app/view/help/HelpListComponent.h"
#include "app/view/help/InfoComponent.h"
#include "platform/art/ArtLibrary.h"
#include "platform/scene/Quad.h"

using namespace help_test;

namespace {

const QString kInfo = QStringLiteral("InfoScreen");
const QString kHelpList = QStringLiteral("HelpListScreen");
const QString kItem = QStringLiteral("HelpItemScreen");

class InfoBody : public HelpTest
{
protected:
    Ref<InfoComponent> openInfo(std::optional<int> category = std::nullopt)
    {
        auto vo = make<ValueObject>();
        if (category)
            vo->set(QStringLiteral("category"), *category);
        showScreenWith(kInfo, vo);
        return onScreen<InfoComponent>();
    }
};

TEST_F(InfoBody, TheTopicListIsFetchedOnlyWhileTheStoreIsEmptyAndAFailureGoesBack)
{
    RecordedFlow list(ServiceFlowMap::HELP_LIST);
    showScreenWith(QStringLiteral("ProfileScreen"));
    showScreenWith(kHelpList);
    ASSERT_EQ(list.count(), 1);
    auto rows = onScreen<HelpListComponent>();
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->rows().empty());
    list.answer(true, [this] { giveTopics(3); });
    ASSERT_EQ(rows->rows().size(), 3u);
    // Rows stand 2 design pixels apart, one under the other.
    const auto& r = rows->rows();
    EXPECT_NEAR(r[1]->y() - (r[0]->y() + r[0]->height()), std::ceil(scaled(2)), 0.01);
    EXPECT_GT(r[2]->y(), r[1]->y());
    frames(2);
    scene().saveScreenshot(QStringLiteral("help_list"));

    // A second visit asks for nothing.
    showScreenWith(QStringLiteral("ProfileScreen"));
    showScreenWith(kHelpList);
    EXPECT_EQ(list.count(), 1);

    // An empty reply leaves the store empty: the next visit asks again, and a failure
    // takes the member back.
    help->importListFromAPI(QJsonArray());
    showScreenWith(QStringLiteral("ProfileScreen"));
    showScreenWith(kHelpList);
    ASSERT_EQ(list.count(), 2);
    list.answer(false);
    frames(30);
    EXPECT_EQ(manager().getCurrentScreenName(), QStringLiteral("ProfileScreen"));
}

TEST_F(InfoBody, ATappedTopicOpensItsArticleLoadingItFirstAndAFailedOrRefusedLoadFreesTheList)
{
    RecordedFlow item(ServiceFlowMap::HELP_ITEM);
    giveTopics(3, 1);
    showScreenWith(kHelpList);
    auto list = onScreen<HelpListComponent>();
    ASSERT_EQ(list->rows().size(), 3u);

    // Not loaded yet: the topic is fetched by id, the row lit and the list locked meanwhile.
    list->rows()[1]->triggerTouch();
    ASSERT_EQ(item.count(), 1);
    EXPECT_EQ(item.values(0).value<QString>(0), QStringLiteral("101"));
    EXPECT_TRUE(list->isDisabled());
    ASSERT_TRUE(list->highlight());
    EXPECT_EQ(list->highlight()->color(), HelpListComponent::kHighlightColor);
    EXPECT_DOUBLE_EQ(list->rows()[1]->brightness(), 1);
    list->rows()[2]->triggerTouch();
    EXPECT_EQ(item.count(), 1) << "a locked list takes no second tap";

    // A failed load frees the rows; the tapped one stays lit.
    item.answer(false);
    EXPECT_FALSE(list->isDisabled());
    EXPECT_TRUE(list->highlight());

    // A load that is not even sent (no such flow now) leaves nothing lit and the rows free.
    ServiceFlow::clearLibrary();
    list->rows()[2]->triggerTouch();
    EXPECT_FALSE(list->isDisabled());
    EXPECT_FALSE(list->highlight());
    EXPECT_DOUBLE_EQ(list->rows()[2]->brightness(), 0);

    // A loaded topic opens after 5 frames, without a request.
    list->rows()[0]->triggerTouch();
    frames(4);
    EXPECT_EQ(manager().getCurrentScreenName(), kHelpList);
    frames(30);
    ASSERT_EQ(manager().getCurrentScreenName(), kItem);
    const auto vo = std::dynamic_pointer_cast<HelpItemVO>(manager().getCurrentScreen()->valueObject());
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->help_index, 0);
}

TEST_F(InfoBody, TheBodyFollowsTabsAndSwipesAndTheTermsPageHandsBack)
{
    giveTopics(2);
    const auto body = openInfo();
    ASSERT_TRUE(body);
    const auto vo = manager().getCurrentScreen()->valueObject();
    EXPECT_EQ(body->category(), InfoComponent::HELP);
    EXPECT_EQ(CategoryChangeEvent::categoryOf(*vo), 0) << "the category shown is written back";
    EXPECT_TRUE(std::dynamic_pointer_cast<HelpListComponent>(body->content()));

    // The terms from the contact form: the web view opens and closing it goes back there,
    // the tab bar hearing of it too.
    std::vector<int> heard;
    vo->addEventListener(CategoryChangeEvent::CHANGE,
        platform::guarded(owner, [&heard](const CategoryChangeEvent& e) { heard.push_back(e.category); }));
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::CONTACT));
    EXPECT_EQ(body->last_category(), InfoComponent::HELP);
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::TERMS));
    EXPECT_EQ(*vo->get<int>(InfoComponent::LAST_CATEGORY), InfoComponent::CONTACT);
    EXPECT_FALSE(body->content());
    frames(20);
    ASSERT_TRUE(webView());
    EXPECT_EQ(webView()->url(), QUrl(presets->terms_url));
    closeWebView();
    EXPECT_EQ(body->category(), InfoComponent::CONTACT);
    EXPECT_EQ(heard.back(), InfoComponent::CONTACT);

    // Without a terms address nothing opens and the body goes back at once.
    presets->terms_url.clear();
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::TERMS));
    frames(5);
    EXPECT_FALSE(webView());
    EXPECT_EQ(body->category(), InfoComponent::CONTACT);
    EXPECT_TRUE(webViewOpened.isEmpty() && systemOpened.isEmpty());

    // Swipes: a swipe to the right on the first category changes nothing; to the left the
    // next one.
    vo->dispatchEvent(CategoryChangeEvent(InfoComponent::HELP));
    frames(5);
    const double y = testing_support::TestScene::kHeight * 0.5;
    const double x = testing_support::TestScene::kWidth / 2.0;
    scene().drag(QPointF(x, y), QPointF(x + 150, y));
    frames(30);
    EXPECT_EQ(body->category(), InfoComponent::HELP);
    scene().drag(QPointF(x, y), QPointF(x - 150, y));
    frames(30);
    EXPECT_EQ(body->category(), InfoComponent::CONTACT);
}

TEST_F(InfoBody, ABodyThatCannotShowItsCategoryNeverGoesBackToTheTermsOrItself)
{
    struct Row
    {
        int asking, last, expected;
    };
    const Row rows[] = {
        {InfoComponent::TOURS, InfoComponent::CONTACT, InfoComponent::CONTACT},
        {InfoComponent::TOURS, InfoComponent::TERMS, InfoComponent::HELP},
        {InfoComponent::TOURS, InfoComponent::TOURS, InfoComponent::HELP},
        {InfoComponent::TERMS, InfoComponent::TOURS, InfoComponent::TOURS},
        {InfoComponent::TERMS, InfoComponent::TERMS, InfoComponent::HELP},
    };
    for (const Row& row : rows)
        EXPECT_EQ(InfoComponent::fallbackFrom(row.asking, row.last), row.expected) << row.asking << row.last;

    // The terms shown first hand back to the help topics, not to a blank body.
    giveTopics(1);
    const auto body = openInfo(InfoComponent::TERMS);
    frames(20);
    ASSERT_TRUE(webView());
    closeWebView();
    EXPECT_EQ(body->category(), InfoComponent::HELP);
    EXPECT_TRUE(std::dynamic_pointer_cast<HelpListComponent>(body->content()));
}

TEST_F(InfoBody, AnArticleShowsItsTopicInTilesAndFollowsLinksUnlessMuted)
{
    giveTopics(2);
    help->getHelpDataByIndex(1)->importItem(QJsonObject{{"content",
        QStringLiteral("<p>Read <a href=\"https://www.quillory.example/more\">the guide</a> first.</p>")}});
    auto vo = make<HelpItemVO>();
    vo->help_index = 1;
    showScreenWith(kItem, vo);
    const auto article = onScreen<HelpItemComponent>();
    ASSERT_TRUE(article);
    ASSERT_TRUE(article->text());
    ASSERT_FALSE(article->text()->tiles().empty());
    EXPECT_TRUE(article->getImage(QStringLiteral("0_tile")));
    EXPECT_FALSE(article->getImage(QStringLiteral("9_tile")));
    ASSERT_EQ(article->text()->links().size(), 1);
    scene().saveScreenshot(QStringLiteral("help_item"));

    const auto& link = article->text()->links().front();
    QPointF point;
    bool found = false;
    for (double py = 0; py < article->text()->height() && !found; py += 2)
        for (double px = 0; px < article->text()->width() && !found; px += 4)
            if (article->text()->linkAt({px, py}) == &link) {
                point = {px, py};
                found = true;
            }
    ASSERT_TRUE(found);
    const QPointF onStage = article->text()->localToGlobal(point);
    article->disable();
    scene().tap(onStage);
    frames(5);
    EXPECT_TRUE(webViewOpened.isEmpty() && !webView()) << "a scrolling screen follows no link";
    article->enable();
    scene().tap(onStage);
    frames(20);
    EXPECT_TRUE(webView() || !webViewOpened.isEmpty());

    // An index outside the list shows an empty article.
    auto outside = make<HelpItemVO>();
    outside->help_index = 7;
    showScreenWith(QStringLiteral("ProfileScreen"));
    showScreenWith(kItem, outside);
    ASSERT_TRUE(onScreen<HelpItemComponent>());
    EXPECT_FALSE(onScreen<HelpItemComponent>()->text());
}

} // namespace

namespace {

// Every view, overlay, symbol and text that the manifest and these screens name exists.
TEST_F(InfoBody, TheManifestsHelpScreensNameOnlyWhatExists)
{
    for (const char* name : {"HelpListComponent", "HelpItemComponent", "InfoComponent",
             "ContactFormComponent", "FooterButtonComponent", "OnboardingListComponent", "OnboardingOverlay",
             "AchievementsListComponent", "RecentAchievementsComponent"})
        EXPECT_FALSE(ClassManifest::missing().contains(QString::fromLatin1(name))) << name;
    const QJsonObject overlays = entry_test::appManifest().value(QStringLiteral("overlays")).toObject();
    EXPECT_EQ(overlays.value(QStringLiteral("onboarding_overlay"))
                  .toObject()
                  .value(QStringLiteral("template"))
                  .toString(),
        QStringLiteral("com.quillory.view.ui.OnboardingOverlay"));
    for (const char* symbol :
        {"mc_helplistcomponent", "mc_helpitem", "mc_onboarding_closebutton", "mc_onboardingoverlay_heading",
            "mc_onboardingoverlay_pagedot", "mc_onboardingoverlay_text", "mc_dropdown2", "mc_achievementclip",
            "mc_recentachievements_heading", "mc_recentachievements_item"})
        EXPECT_TRUE(platform::ArtLibrary::shared()->create(QString::fromLatin1(symbol))) << symbol;
    const std::pair<const char*, const char*> texts[]
        = {{"ContactScreen", "dropdown_default"}, {"ContactScreen", "category_picker_title"},
            {"ContactScreen", "category_error"}, {"ContactScreen", "send"}, {"InfoScreen", "project_default"},
            {"InfoScreen", "project_picker_title"}, {"InfoScreen", "no_project"},
            {"InfoScreen", "other_project"}, {"InfoScreen", "email_label"}, {"InfoScreen", "message_label"},
            {"InfoScreen", "button"}, {"InfoScreen", "cat4"}, {"RecentAchievementsComponent", "heading"},
            {"RegisterScreen", "error100"}, {"RegisterScreen", "error101"}, {"RegisterScreen", "error103"}};
    for (const auto& [category, id] : texts)
        EXPECT_FALSE(Language::getField(QString::fromLatin1(category), QString::fromLatin1(id)).isNull())
            << id;
}

} // namespace
