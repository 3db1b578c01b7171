/*
 * Adds a stage-sized quad and then a title to the engine's root container, taking each size from
 * the stage as it is at the moment of the call.
 */
#include "main/StartScene.h"

#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TextBox.h"

using namespace platform;

namespace {
constexpr quint32 kBrandPurple = 0x6950A1;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr double kTitleShareOfWidth = 0.12;
} // namespace

void showStartScene(Engine& engine)
{
    Container& root = *engine.root();
    const double width = engine.stage().stageWidth();
    const double height = engine.stage().stageHeight();

    root.addChild(make<Quad>(width, height, kBrandPurple));
    auto title = root.addChild(
        make<TextBox>(width, height * 0.2, QStringLiteral("Quillory"), width * kTitleShareOfWidth, kWhite));
    title->setFontFamily(QStringLiteral("Quicksand"));
    title->setBold(true);
    title->setHAlign(TextBox::HAlign::Center);
    title->setVAlign(TextBox::VAlign::Center);
    // On a stage 1000 high the box is 200 high, so it starts at (1000 - 200) / 2 = 400.
    title->setY((height - title->height()) / 2);
}
