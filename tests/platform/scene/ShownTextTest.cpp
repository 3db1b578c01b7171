// Reading the screen by its texts, as page objects do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SampleScene.h"
#include "platform/scene/TouchEvent.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing::ElementsAre;
using testing_support::scene;

namespace {

class ShownText : public testing_support::SceneTest
{
protected:
    QStringList shownTexts()
    {
        QStringList out;
        for (const auto& t : scene().texts())
            out.append(t.text);
        return out;
    }
};

TEST_F(ShownText, TextsComeFromPictureRegionsAndTextBoxesAsFarAsTheyShow)
{
    auto& root = scene().root();
    auto atlas = sample::twoColourAtlas();
    auto cyan = root.addChild(make<Image>(atlas->texture(QStringLiteral("cyan"))));
    cyan->setPosition(100, 100);
    cyan->setScale(2);

    QImage pixels(100, 40, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::gray);
    auto button = root.addChild(make<Image>(Texture::fromBitmap(
        Bitmap(pixels, {{QStringLiteral("LOGIN"), QRectF(10, 10, 80, 20)}}), KeepPixels::No)));
    button->setPosition(0, 300);

    auto hidden = root.addChild(make<TextBox>(100, 20, QStringLiteral("hidden")));
    hidden->setVisible(false);
    auto masked = root.addChild(make<Container>());
    masked->setMask(QRectF(0, 0, 10, 10));
    masked->addChild(make<TextBox>(100, 20, QStringLiteral("clipped")))->setPosition(50, 50);
    root.addChild(make<TextBox>(200, 30, QStringLiteral("Welcome"), 20));
    scene().stepFrames(2);

    EXPECT_EQ(button->texture()->bitmap(), nullptr) << "the pixels went once uploaded";
    EXPECT_THAT(shownTexts(), ElementsAre("CYAN", "LOGIN", "Welcome"));
    // The region's text, in the region's own place, scaled with the image.
    EXPECT_EQ(*scene().textRect(QStringLiteral("CYAN")), QRectF(108, 116, 48, 32));
}

TEST_F(ShownText, TappingByTextReachesTheTopmostObjectShowingIt)
{
    auto& root = scene().root();
    auto under = root.addChild(make<TextBox>(100, 40, QStringLiteral("OK")));
    auto over = root.addChild(make<TextBox>(100, 40, QStringLiteral("OK")));
    over->setY(200);
    QStringList tapped;
    for (auto [box, name] : {std::pair{under, "under"}, std::pair{over, "over"}})
        box->addEventListener(DisplayObject::kTouch,
            guarded(box, [box = box.get(), label = name, &tapped](const TouchEvent& e) {
                if (e.touch(box, Touch::Phase::Ended))
                    tapped.append(QString::fromLatin1(label));
            }));
    scene().stepFrames(1);
    EXPECT_TRUE(scene().tapText(QStringLiteral("OK")));
    EXPECT_FALSE(scene().tapText(QStringLiteral("Cancel")));
    EXPECT_THAT(tapped, ElementsAre("over"));
}

} // namespace
