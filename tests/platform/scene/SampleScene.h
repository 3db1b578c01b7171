// One scene with each way of drawing: nested transforms, a mask, tint, brightness,
// alpha and atlas regions. The pixel test checks it offscreen; the snapshot program draws
// it under OpenGL so that the two can be compared by eye.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/base/Bitmap.h"
#include "platform/scene/Container.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TextBox.h"
#include "platform/scene/TextureAtlas.h"

namespace sample {

using namespace platform;

// Where the scene puts a colour, and which colour, in stage pixels.
struct Probe
{
    const char* what;
    QPoint at;
    QRgb expected;
};

inline Ref<TextureAtlas> twoColourAtlas()
{
    QImage sheet(64, 32, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&sheet);
        p.fillRect(0, 0, 32, 32, QColor(0xFFFF00));
        p.fillRect(32, 0, 32, 32, QColor(0x00FFFF));
    }
    Bitmap bitmap(sheet,
        {{QStringLiteral("YELLOW"), QRectF(4, 8, 24, 16)}, {QStringLiteral("CYAN"), QRectF(36, 8, 24, 16)}});
    return make<TextureAtlas>(Texture::fromBitmap(bitmap), QStringLiteral(R"(<atlas imagePath="">
            <frame name="yellow" x="0" y="0" width="32" height="32"/>
            <frame name="cyan" x="32" y="0" width="32" height="32"/>
        </atlas>)"));
}

inline Ref<Texture> whiteSquare()
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return Texture::fromImage(image);
}

inline void build(Container& root)
{
    root.addChild(make<Quad>(360, 640, 0xFFFFFF));

    // Scale 2 outside, a move of 10 inside: the red square lands at 40..60.
    auto outer = root.addChild(make<Container>());
    outer->setPosition(20, 20);
    outer->setScale(2);
    auto inner = outer->addChild(make<Container>());
    inner->setPosition(10, 10);
    inner->addChild(make<Quad>(10, 10, 0xFF0000));

    // A 40 x 20 bar turned a quarter: it stands 20 wide and 40 high, left of its origin.
    auto turned = root.addChild(make<Container>());
    turned->setPosition(200, 40);
    turned->setRotation(M_PI / 2);
    turned->addChild(make<Quad>(40, 20, 0x0000FF));

    // A 100-pixel green square seen through a 50-pixel window.
    auto masked = root.addChild(make<Container>());
    masked->setPosition(40, 120);
    masked->setMask(QRectF(0, 0, 50, 50));
    masked->addChild(make<Quad>(100, 100, 0x00FF00));

    // White pictures tinted red and darkened to black; a half-transparent black quad.
    auto red = root.addChild(make<Image>(whiteSquare()));
    red->setPosition(40, 240);
    red->setTint(0xFF0000);
    auto black = root.addChild(make<Image>(whiteSquare()));
    black->setPosition(100, 240);
    black->setBrightness(-1);
    auto grey = root.addChild(make<Quad>(40, 40, 0x000000));
    grey->setPosition(160, 240);
    grey->setAlpha(0.5);

    // Atlas regions: cyan as it is, yellow at twice the size.
    auto atlas = twoColourAtlas();
    auto cyan = root.addChild(make<Image>(atlas->texture(QStringLiteral("cyan"))));
    cyan->setPosition(40, 320);
    auto yellow = root.addChild(make<Image>(atlas->texture(QStringLiteral("yellow"))));
    yellow->setPosition(100, 320);
    yellow->setScale(2);

    // A tinted region: yellow through a green filter stays green only.
    auto filtered = root.addChild(make<Image>(atlas->texture(QStringLiteral("yellow"))));
    filtered->setPosition(200, 320);
    filtered->setTint(0x00FF00);

    auto label = root.addChild(make<TextBox>(200, 30, QStringLiteral("Hello scene"), 20, 0x000000));
    label->setPosition(40, 420);
}

inline const std::vector<Probe>& probes()
{
    static const std::vector<Probe> list{
        {"background", {300, 600}, 0xFFFFFF},
        {"nested transforms", {50, 50}, 0xFF0000},
        {"outside the nested square", {65, 50}, 0xFFFFFF},
        {"quarter turn", {190, 60}, 0x0000FF},
        {"right of the quarter turn", {205, 60}, 0xFFFFFF},
        {"inside the mask", {65, 145}, 0x00FF00},
        {"masked off", {120, 200}, 0xFFFFFF},
        {"tint", {60, 260}, 0xFF0000},
        {"brightness", {120, 260}, 0x000000},
        {"alpha", {180, 260}, 0x808080},
        {"atlas region", {56, 336}, 0x00FFFF},
        {"scaled atlas region", {130, 350}, 0xFFFF00},
        {"tinted atlas region", {216, 336}, 0x00FF00},
    };
    return list;
}

} // namespace sample
