// A display item's texture section: its name, its numbered packs, lookups by sequence and
// what kill frees.
#include <gmock/gmock.h>

#include "TexturesTestSupport.h"
#include "framework/display/DisplayItem.h"
#include "framework/display/DisplayServices.h"
#include "platform/scene/Image.h"
#include "support/FakeApplication.h"

using namespace textures_test;
using platform::make;
using platform::Ref;

class LoginScreen : public DisplayItem
{
public:
    using DisplayItem::deleteTexturePack;
    using DisplayItem::DisplayItem;
    using DisplayItem::getTexturePack;
    using DisplayItem::getTexturePackBySequence;
    using DisplayItem::iPhoneXFooterPad;
    using DisplayItem::optimizeSprites;
    using DisplayItem::section;
    using DisplayItem::stage_height;
};

namespace {

class Sections : public TexturesTest
{
protected:
    std::shared_ptr<FakeApplication> app = FakeApplication::install();
};

} // namespace

TEST_F(Sections, AreNamedAfterTheClassAndTheSuffix)
{
    const std::vector<std::pair<int, QString>> cases{{-1, QStringLiteral("LoginScreen")},
        {-7, QStringLiteral("LoginScreen")}, {0, QStringLiteral("0_LoginScreen")},
        {3, QStringLiteral("3_LoginScreen")}};
    for (const auto& [suffix, section] : cases)
        EXPECT_EQ(make<LoginScreen>(suffix)->section(), section) << suffix;
}

TEST_F(Sections, PacksAreNumberedOverTheGroupsThatFitTheDevice)
{
    app->system = DeviceOperatingSystem::ANDROID;
    auto item = make<LoginScreen>();
    auto logo = frames(QStringLiteral("logo2"), {{100, 100}});
    logo->metadata = QJsonObject{{QStringLiteral("scale"), 2}};
    item->optimizeSprites(
        {frames(QStringLiteral("wide"), {{3000, 10}}), logo, frames(QStringLiteral("tall"), {{10, 3000}})});
    for (const char* sequence : {"0_assets", "1_assets", "2_assets"})
        EXPECT_TRUE(item->getTexturePack(QString::fromLatin1(sequence))) << sequence;
    EXPECT_FALSE(item->getTexturePack(QStringLiteral("3_assets")));
    EXPECT_EQ(item->getTexturePack(QStringLiteral("1_assets"))->metadata,
        QJsonObject({{QStringLiteral("logo2"), QJsonObject{{QStringLiteral("scale"), 2}}}}));
    EXPECT_TRUE(item->getTexturePack(QStringLiteral("0_assets"))->metadata.isEmpty());

    EXPECT_EQ(item->getTexturePackBySequence(QStringLiteral("logo")),
        item->getTexturePack(QStringLiteral("1_assets")))
        << "found by prefix";
    EXPECT_EQ(item->getTexturePackBySequence(QStringLiteral("tall")),
        item->getTexturePack(QStringLiteral("2_assets")));
    EXPECT_EQ(item->getTexturePackBySequence(QStringLiteral("none")), nullptr);
    item->deleteTexturePack(QStringLiteral("0_assets"));
    EXPECT_EQ(item->getTexturePackBySequence(QStringLiteral("tall")), nullptr)
        << "the numbers stop at the first gap";
    EXPECT_TRUE(item->getTexturePack(QStringLiteral("2_assets")));
}

TEST_F(Sections, KillFreesTheSectionAndThePixelsButKeepsTheChildren)
{
    auto item = make<LoginScreen>();
    auto neighbour = make<LoginScreen>(1);
    item->optimizeSprites({frames(QStringLiteral("a"), {{10, 10}})});
    neighbour->optimizeSprites({frames(QStringLiteral("a"), {{10, 10}})});
    auto pack = item->getTexturePack(QStringLiteral("0_assets"));
    auto panel = item->addChild(make<platform::Container>());
    auto image = panel->addChild(pack->getImage(QStringLiteral("a")));
    auto loose = item->addChild(make<platform::Image>(pack->texture));

    item->kill();
    EXPECT_EQ(TexturePack::getTexturePack(QStringLiteral("LoginScreen")), nullptr);
    EXPECT_TRUE(neighbour->getTexturePack(QStringLiteral("0_assets"))) << "another section keeps its packs";
    EXPECT_TRUE(pack->texture == nullptr);
    EXPECT_TRUE(image->disposed());
    EXPECT_TRUE(loose->disposed());
    EXPECT_FALSE(panel->disposed()) << "containers are walked, not disposed";
    EXPECT_EQ(item->numChildren(), 2);
    EXPECT_EQ(panel->numChildren(), 1);

    item->kill();
    EXPECT_EQ(item->numChildren(), 2) << "a section without packs only disposes again";
}

TEST_F(Sections, StageHeightLiesBelowTheApplicationContainerAndIsMeasuredOnce)
{
    app->viewport_size = QSizeF(1242, 2208);
    auto layers = make<platform::Container>();
    layers->setY(60);
    DisplayServices::application_container = layers;
    auto item = make<LoginScreen>();
    EXPECT_EQ(item->stage_height(), 2148);
    layers->setY(0);
    EXPECT_EQ(item->stage_height(), 2148);
    DisplayServices::application_container.reset();
}

TEST_F(Sections, TheFooterPadIsForTallPhoneStagesOfIosAndWindows)
{
    using testing_support::TestScene;
    struct Case
    {
        QString os;
        QSizeF stage;
        double pad;
    };
    const std::vector<Case> cases{{DeviceOperatingSystem::IOS, {1125, 2436}, 40},
        {DeviceOperatingSystem::WINDOWS, {1125, 2436}, 40}, {DeviceOperatingSystem::ANDROID, {1125, 2436}, 0},
        {DeviceOperatingSystem::IOS, {1242, 2208}, 0}};
    auto item = make<LoginScreen>();
    for (const auto& c : cases) {
        app->system = c.os;
        testing_support::scene().engine().setStageSize(c.stage.width(), c.stage.height());
        EXPECT_EQ(item->iPhoneXFooterPad(), c.pad) << c.os << " " << c.stage.width();
    }
    testing_support::scene().engine().setStageSize(TestScene::kWidth, TestScene::kHeight);
}
