// What the texture tests share: sequences of plain coloured frames, a small art library
// with two symbols, the colour of a stage pixel, and a clean registry around each test.
#pragma once

#include <QColor>
#include <initializer_list>

#include "framework/textures/SpriteSequence.h"
#include "framework/textures/TexturePack.h"
#include "platform/art/ArtLibrary.h"
#include "platform/base/Trace.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

namespace textures_test {

// A sequence with one opaque frame of each size, filled with colour.
inline platform::Ref<SpriteSequence> frames(
    const QString& name, std::initializer_list<QSize> sizes, QColor colour = QColor(0x3366CC))
{
    auto s = platform::make<SpriteSequence>();
    s->sequence = name;
    for (QSize size : sizes) {
        platform::Bitmap b(size.width(), size.height());
        b.image().fill(colour);
        s->sprites.push_back(b);
        s->cell_width = size.width();
        s->cell_height = size.height();
    }
    s->total_cells = int(sizes.size());
    return s;
}

// "block": a 300 x 500 red rectangle at the symbol's origin. "lamp": two frames, a green
// square on frame 1 and a red one on frame 2, 40 pixels wide, standing at (20, 30).
inline platform::Ref<platform::ArtLibrary> library()
{
    auto lib = platform::ArtLibrary::create();
    lib->addSymbol(QStringLiteral("block"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="500">
             <rect x="0" y="0" width="300" height="500" fill="#FF0000"/></svg>)");
    lib->addSymbol(QStringLiteral("lamp"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-frame-count="2">
             <rect id="on" x="20" y="30" width="40" height="40" fill="#00FF00" data-frames="1"/>
             <rect id="off" x="20" y="30" width="40" height="40" fill="#FF0000" data-frames="2"/></svg>)");
    return lib;
}

inline int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

inline QRgb stagePixel(QPointF at)
{
    using testing_support::scene;
    const QImage shot = scene().grab();
    return shot.pixel(scene().engine().stageToWindow(at).toPoint());
}

class TexturesTest : public testing_support::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        platform::setTraceQuiet(true);
    }
    void TearDown() override
    {
        TexturePack::deleteAllTexturePacks();
        TexturePack::context_controls_disposal = false;
        SceneTest::TearDown();
        platform::setTraceQuiet(false);
    }
};

} // namespace textures_test
