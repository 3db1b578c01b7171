// What the scene draws, and when it draws at all.
#include <QtQuick/QQuickWindow>
#include <gtest/gtest.h>

#include "SampleScene.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/RenderTexture.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;

namespace {

int distance(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

constexpr int kTolerance = 8;

class Render : public testing_support::SceneTest
{
protected:
    QRgb pixelAt(QPoint stagePoint)
    {
        const QImage shot = scene().grab();
        return shot.pixel(scene().engine().stageToWindow(stagePoint).toPoint());
    }
};

TEST_F(Render, DrawsTransformsMaskTintAndAtlasRegions)
{
    sample::build(scene().root());
    scene().stepFrames(1);
    const QImage shot = scene().grab();
    for (const auto& probe : sample::probes())
        EXPECT_LE(distance(shot.pixel(probe.at), probe.expected), kTolerance)
            << probe.what << " at " << probe.at.x() << "," << probe.at.y() << " is #" << std::hex
            << (shot.pixel(probe.at) & 0xFFFFFF);
}

TEST_F(Render, AStillSceneDrawsNoFramesAndAChangeDrawsOne)
{
    auto quad = scene().root().addChild(make<Quad>(50, 50, 0xFF0000));
    scene().stepFrames(2);
    const qint64 before = scene().engine().framesDrawn();
    scene().stepFrames(60);
    EXPECT_EQ(scene().engine().framesDrawn(), before);

    quad->setX(10);
    scene().stepFrames(60);
    EXPECT_EQ(scene().engine().framesDrawn(), before + 1);

    // A value written back unchanged is no change.
    quad->setX(10);
    scene().stepFrames(5);
    EXPECT_EQ(scene().engine().framesDrawn(), before + 1);
}

TEST_F(Render, TheDrawCountCoversSubtreesThatDidNotChange)
{
    auto& root = scene().root();
    auto still = root.addChild(make<Container>());
    for (int i = 0; i < 3; ++i)
        still->addChild(make<Quad>(5, 5))->setX(10 * i);
    auto moving = root.addChild(make<Quad>(5, 5));
    auto hidden = root.addChild(make<Quad>(5, 5));
    scene().stepFrames(1);
    EXPECT_EQ(scene().engine().drawCount(), 5);

    hidden->setVisible(false);
    moving->setY(30);
    scene().stepFrames(1);
    EXPECT_EQ(scene().engine().drawCount(), 4);
}

TEST_F(Render, ForcedRedrawsSwitchesAndStopDecideWhatIsDrawn)
{
    auto& engine = scene().engine();
    scene().stepFrames(2);
    qint64 drawn = engine.framesDrawn();
    engine.forceRedraw();
    scene().stepFrames(3);
    EXPECT_EQ(engine.framesDrawn(), drawn + 1);

    engine.setSkipUnchangedFrames(false);
    drawn = engine.framesDrawn();
    scene().stepFrames(10);
    EXPECT_EQ(engine.framesDrawn(), drawn + 10);
    engine.setSkipUnchangedFrames(true);

    // A stopped engine draws nothing and raises no "enterFrame", even with changes.
    int enterFrames = 0;
    auto quad = scene().root().addChild(make<Quad>(5, 5));
    auto owner = make<Container>();
    engine.stage().addEventListener(DisplayObject::kEnterFrame, guarded(owner, [&] { ++enterFrames; }));
    engine.stop();
    drawn = engine.framesDrawn();
    quad->setX(30);
    scene().stepFrames(10);
    EXPECT_EQ(engine.framesDrawn(), drawn);
    EXPECT_EQ(enterFrames, 0);
    engine.start();
    scene().stepFrames(3);
    EXPECT_EQ(engine.framesDrawn(), drawn + 1);
    EXPECT_EQ(enterFrames, 3);
}

TEST_F(Render, TexturesReportTheirUploadAndDrawNothingOnceDisposed)
{
    auto texture = sample::whiteSquare();
    int uploads = 0;
    auto image = scene().root().addChild(make<Image>(texture));
    auto owner = make<Container>();
    texture->uploaded.connect(guarded(owner, [&] { ++uploads; }));
    image->setTint(0x0000FF);
    scene().stepFrames(2);
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(texture->isUploaded());
    EXPECT_LE(distance(pixelAt({20, 20}), 0x0000FF), kTolerance);

    texture->dispose();
    scene().stepFrames(1);
    EXPECT_LE(distance(pixelAt({20, 20}), 0xFFFFFF), kTolerance) << "the window's clear colour shows through";

    // New pixels bring a disposed texture back, also in the frame its old copy goes.
    auto plain = scene().root().addChild(make<Image>(texture));
    plain->setX(50);
    QImage blue(40, 40, QImage::Format_ARGB32_Premultiplied);
    blue.fill(QColor(0x0000FF));
    texture->update(blue);
    scene().stepFrames(1);
    EXPECT_LE(distance(pixelAt({70, 20}), 0x0000FF), kTolerance) << "back after a frame apart";
    texture->dispose();
    texture->update(blue);
    scene().stepFrames(1);
    EXPECT_LE(distance(pixelAt({70, 20}), 0x0000FF), kTolerance) << "back within the same frame";
}

TEST_F(Render, NewTintsAndNewPixelsShowOnTheNextFrame)
{
    auto texture = sample::whiteSquare();
    auto image = scene().root().addChild(make<Image>(texture));
    struct Step
    {
        const char* what;
        std::function<void()> change;
        QRgb expected;
    };
    QImage blue(40, 40, QImage::Format_ARGB32_Premultiplied);
    blue.fill(QColor(0x0000FF));
    const std::vector<Step> steps{
        {"tinted red", [&] { image->setTint(0xFF0000); }, 0xFF0000},
        {"tinted green", [&] { image->setTint(0x00FF00); }, 0x00FF00},
        {"half brightened", [&] { image->setBrightness(0.5); }, 0x80FF80},
        {"new pixels, tint and brightness kept", [&] { texture->update(blue); }, 0x808080},
        {"tint taken off",
            [&] {
                image->setTint(0xFFFFFF);
                image->setBrightness(0);
            },
            0x0000FF},
    };
    for (const auto& step : steps) {
        step.change();
        scene().stepFrames(1);
        EXPECT_LE(distance(pixelAt({20, 20}), step.expected), kTolerance) << step.what;
    }
}

TEST_F(Render, TheStatisticsDisplayShowsFramesASecond)
{
    scene().engine().showStatistics(true, {0, 0}, 2);
    scene().stepFrames(31);
    const auto texts = scene().texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(texts.back().text.startsWith(QStringLiteral("60.0 fps"))) << texts.back().text;
    EXPECT_EQ(texts.back().rect.left(), 8) << "scaled by 2 from its 4-pixel margin";
    scene().engine().showStatistics(false);
    scene().stepFrames(1);
    EXPECT_FALSE(scene().engine().statisticsShown());
}

TEST_F(Render, AnAtlasOutlivesTheImagesAndRegionsDisposedFromIt)
{
    auto atlas = sample::twoColourAtlas();
    auto first = scene().root().addChild(make<Image>(atlas->texture(QStringLiteral("cyan"))));
    auto second = scene().root().addChild(make<Image>(atlas->texture(QStringLiteral("yellow"))));
    second->setX(50);
    scene().stepFrames(1);

    first->dispose();
    atlas->texture(QStringLiteral("cyan"))->dispose();
    scene().stepFrames(1);
    EXPECT_LE(distance(pixelAt({16, 16}), 0xFFFFFF), kTolerance) << "the disposed image draws nothing";
    EXPECT_LE(distance(pixelAt({66, 16}), 0xFFFF00), kTolerance) << "its neighbour on the atlas still draws";

    atlas->dispose();
    scene().stepFrames(1);
    EXPECT_LE(distance(pixelAt({66, 16}), 0xFFFFFF), kTolerance) << "nothing draws from a disposed atlas";
}

TEST_F(Render, FrameClipsShowTheFrameTheirOwnerPicks)
{
    auto atlas = sample::twoColourAtlas();
    auto clip = scene().root().addChild(make<FrameClip>(atlas->textures(), 12));
    // Sorted by name: "cyan" before "yellow".
    scene().stepFrames(10);
    EXPECT_EQ(clip->currentFrame(), 0) << "a clip never plays by itself";
    EXPECT_LE(distance(pixelAt({16, 16}), 0x00FFFF), kTolerance);
    clip->step();
    scene().stepFrames(1);
    EXPECT_LE(distance(pixelAt({16, 16}), 0xFFFF00), kTolerance);
    clip->step();
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(Render, TexturesComeBackAfterALostContext)
{
    auto kept = sample::whiteSquare();
    QImage green(40, 40, QImage::Format_ARGB32_Premultiplied);
    green.fill(QColor(0x00FF00));
    auto dropped = Texture::fromImage(green, KeepPixels::No);
    auto first = scene().root().addChild(make<Image>(kept));
    first->setTint(0xFF0000);
    auto second = scene().root().addChild(make<Image>(dropped));
    second->setX(100);
    int hooks = 0, restored = 0;
    auto owner = make<Container>();
    dropped->setRestoreHook(guarded(owner, [&] {
        ++hooks;
        dropped->update(green);
    }));
    scene().engine().contextRestored.connect(guarded(owner, [&] { ++restored; }));
    scene().stepFrames(2);

    scene().engine().loseContext();
    scene().stepFrames(3);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(hooks, 1) << "only the texture that gave its pixels up asks for them";
    EXPECT_LE(distance(pixelAt({20, 20}), 0xFF0000), kTolerance);
    EXPECT_LE(distance(pixelAt({120, 20}), 0x00FF00), kTolerance);
    EXPECT_EQ(dropped->bitmap(), nullptr) << "given up again once uploaded";
}

TEST_F(Render, ASceneMovedToANewWindowIsBuiltAgainThere)
{
    sample::build(scene().root());
    scene().stepFrames(1);
    QImage shot;
    {
        QQuickWindow other;
        other.resize(testing_support::TestScene::kWidth, testing_support::TestScene::kHeight);
        other.show();
        scene().engine().attachTo(other.contentItem());
        scene().engine().forceRedraw();
        scene().stepFrames(1);
        shot = other.grabWindow();
        scene().engine().attachTo(scene().window()->contentItem());
    }
    scene().stepFrames(1);
    for (const auto& probe : sample::probes())
        EXPECT_LE(distance(shot.pixel(probe.at), probe.expected), kTolerance) << probe.what;
}

TEST_F(Render, RenderTexturesDrawTreesWithTheirTexts)
{
    auto source = make<Container>();
    sample::build(*source);
    auto target = make<RenderTexture>(360, 640);
    target->draw(*source);
    const QImage& pixels = target->bitmap()->image();
    for (const auto& probe : sample::probes())
        EXPECT_LE(distance(pixels.pixel(probe.at), probe.expected), kTolerance) << probe.what;

    auto shown = scene().root().addChild(make<Image>(target));
    shown->setScale(0.5);
    scene().stepFrames(1);
    EXPECT_TRUE(scene().shows("Hello scene"));
    EXPECT_TRUE(scene().shows("CYAN"));
    EXPECT_LT(scene().textRect("CYAN")->right(), 180);
}

} // namespace
