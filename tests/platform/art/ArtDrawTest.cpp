// Art drawn into bitmaps: effects done by our own renderer, texts recorded, icons,
// nested frames, and pictures that must never be fetched.
#include "ArtTestSupport.h"
#include "platform/art/ArtBitmap.h"
#include "platform/art/ArtRenderer.h"
#include "platform/art/ArtShape.h"
#include "platform/art/Clip.h"
#include "platform/art/ColorTransform.h"
#include "platform/art/TextField.h"
#include "platform/base/Trace.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <cmath>
#include <iomanip>
#include <limits>

using namespace platform;
using art_test::ArtTest;
using art_test::countPixels;
using art_test::near;

namespace {

class ArtDrawTest : public ArtTest
{
protected:
    Ref<ArtLibrary> library = art_test::fixtureLibrary();

    QImage draw(const Ref<Clip>& clip, const QString& artifact)
    {
        const QSizeF size = library->designSize(clip->symbolName);
        Bitmap bitmap = renderArt(*clip, QRectF(QPointF(0, 0), size));
        art_test::saveArtifact(artifact, bitmap.image());
        return bitmap.image();
    }
};

TEST_F(ArtDrawTest, TintColourMatrixMaskGlowAndClipReachThePixels)
{
    auto art = library->create("test_effects");
    ASSERT_TRUE(art);
    const QImage plain = draw(art, "effects-plain");
    art->find("tintme")->setTint(QColor(0, 255, 0), 1);
    art->find("greyme")->filters.push_back(ColorMatrixFilter::adjust(0, -100, 0, 0));
    const QImage edited = draw(art, "effects-edited");

    // Tint replaces the colour; the plain drawing shows the file's own.
    EXPECT_TRUE(near(plain.pixelColor(70, 70), QColor(255, 0, 0)));
    EXPECT_TRUE(near(edited.pixelColor(70, 70), QColor(0, 255, 0)));
    // Saturation -100 leaves grey.
    const QColor grey = edited.pixelColor(210, 70);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_GT(grey.alpha(), 200);
    // The mask lets through only the circle, and is not drawn itself.
    EXPECT_TRUE(near(edited.pixelColor(350, 70), QColor(0xFF, 0xD2, 0)));
    EXPECT_EQ(edited.pixelColor(305, 25).alpha(), 0);
    // The glow paints outside the shape and fades away from it.
    EXPECT_GT(edited.pixelColor(455, 70).alpha(), 0);
    EXPECT_GT(edited.pixelColor(455, 70).blue(), edited.pixelColor(455, 70).red());
    EXPECT_EQ(edited.pixelColor(420, 70).alpha(), 0);
    // The SVG clip path keeps the left half only.
    EXPECT_TRUE(near(edited.pixelColor(40, 175), QColor(0x49, 0xB9, 0x69)));
    EXPECT_EQ(edited.pixelColor(100, 175).alpha(), 0);

    // A drop shadow falls down and to the right of the square, not up and to the left.
    DropShadowFilter shadow;
    shadow.distance = 8;
    shadow.blur = 2;
    art->find("tintme")->filters.push_back(shadow);
    const QImage shadowed = draw(art, "effects-shadow");
    EXPECT_GT(shadowed.pixelColor(124, 124).alpha(), 100);
    EXPECT_LT(shadowed.pixelColor(124, 124).green(), 60);
    EXPECT_EQ(shadowed.pixelColor(16, 16).alpha(), 0);
    art->find("tintme")->filters.clear();

    // Half strength mixes, and taking the tint off restores the art.
    art->find("tintme")->setTint(QColor(0, 0, 255), 0.5);
    EXPECT_TRUE(near(draw(art, "effects-half").pixelColor(70, 70), QColor(128, 0, 127), 3));
    art->find("tintme")->colorTransform = {};
    EXPECT_TRUE(near(draw(art, "effects-undone").pixelColor(70, 70), QColor(255, 0, 0)));
}

TEST_F(ArtDrawTest, DrawingRecordsTheVisibleTextsWhereTheyStand)
{
    auto card = library->create("test_card");
    ASSERT_TRUE(card);
    card->text("label2")->visible = false;
    Bitmap bitmap(600, 300);
    // Twice the size: the recorded rectangles follow the matrix.
    Bitmap big(1200, 600);
    drawArt(bitmap, *card, QTransform());
    drawArt(big, *card, QTransform::fromScale(2, 2));
    art_test::saveArtifact("card", big.image());

    QStringList texts;
    for (const DrawnText& t : bitmap.texts())
        texts << t.text;
    EXPECT_EQ(texts, QStringList({"Heading", "7"}));
    const QRectF heading = bitmap.texts().first().rect;
    EXPECT_NEAR(heading.x(), 20, 0.5);
    EXPECT_LT(heading.top(), 190);
    EXPECT_GT(heading.bottom(), 190) << "the field's box holds the baseline";
    EXPECT_EQ(big.texts().first().rect, QTransform::fromScale(2, 2).mapRect(heading));
    // Ink of the heading lies inside the recorded box.
    EXPECT_GT(countPixels(bitmap.image(), heading.toAlignedRect(),
                  [](QColor c) { return c.red() < 100 && c.alpha() > 200; }),
        50);
}

TEST_F(ArtDrawTest, IconsAndNestedFramesAreDrawn)
{
    auto card = library->create("test_card");
    ASSERT_TRUE(card);
    QImage image = draw(card, "card-frame1");
    // The camera icon in its box (120..200 in the panel at 20, 20), in the element's fill.
    EXPECT_GT(countPixels(
                  image, QRect(140, 20, 80, 80), [](QColor c) { return near(c, QColor(0x00, 0xB8, 0xDE)); }),
        200);
    // The badge stands on its own frame 2, red, whatever the card's frame.
    for (int frame : {1, 3}) {
        card->gotoFrame(frame);
        image = draw(card, QStringLiteral("card-frame%1").arg(frame));
        EXPECT_TRUE(near(image.pixelColor(470, 200), QColor(0xF0, 0x51, 0x39))) << frame;
    }
    card->clip("badge")->gotoFrame(1);
    EXPECT_TRUE(near(draw(card, "card-badge1").pixelColor(470, 200), QColor(0x49, 0xB9, 0x69)));
    // Keyed motion reaches the pixels: the slider is 100 to the right on frame 3.
    EXPECT_TRUE(near(image.pixelColor(420, 40), QColor(0x49, 0xB9, 0x69)));
    EXPECT_EQ(image.pixelColor(310, 40), QColor(0xF4, 0xF2, 0xF9));
}

TEST_F(ArtDrawTest, RunTimeShapesBitmapsAndMasksCompose)
{
    auto root = ArtContainer::create();
    auto pill = ArtShape::roundRect(0, 0, 200, 100, 50, QColor(0x69, 0x50, 0xA1));
    pill->setStroke(QColor(0xFF, 0xD2, 0x00), 10);
    root->addChild(pill);
    QImage photo(10, 10, QImage::Format_ARGB32_Premultiplied);
    photo.fill(QColor(0x00, 0xB8, 0xDE));
    auto picture = ArtBitmap::create(photo);
    picture->moveTo(100, 0);
    picture->setScale(10); // 100 x 100
    root->addChild(picture);
    // A mask standing in the tree is placed where it stands and is not drawn.
    auto window = ArtShape::rect(150, 0, 50, 100, Qt::white);
    root->addChild(window);
    picture->setMask(window);

    Bitmap bitmap(220, 110);
    drawArt(bitmap, *root, QTransform::fromTranslate(5, 5));
    art_test::saveArtifact("runtime", bitmap.image());
    const QImage& image = bitmap.image();
    EXPECT_TRUE(near(image.pixelColor(55, 55), QColor(0x69, 0x50, 0xA1)));
    EXPECT_TRUE(near(image.pixelColor(55, 6), QColor(0xFF, 0xD2, 0x00))) << "the stroke";
    EXPECT_TRUE(near(image.pixelColor(180, 55), QColor(0x00, 0xB8, 0xDE))) << "the picture inside the mask";
    EXPECT_TRUE(near(image.pixelColor(125, 55), QColor(0x69, 0x50, 0xA1))) << "masked away: the pill shows";
    EXPECT_EQ(root->bounds(), QRectF(-5, -5, 210, 110)) << "the mask does not shrink the bounds";
}

TEST_F(ArtDrawTest, ArtOutOfAllProportionDrawsWithoutHarm)
{
    auto card = library->create("test_card");
    ASSERT_TRUE(card);
    auto panel = card->group("panel");
    card->find("swatch")->setScale(1e300);
    card->find("camera")->setX(std::numeric_limits<double>::quiet_NaN());
    card->text("label1")->setWidth(1e12);
    GlowFilter wide;
    wide.blur = 1e9;
    card->text("label2")->filters.push_back(wide);
    panel->setMask(panel); // refused: nothing masks itself
    EXPECT_EQ(panel->mask(), nullptr);
    panel->addChild(card); // refused: a node cannot hold its ancestor
    EXPECT_EQ(card->parent(), nullptr);
    card->find("bg")->setMask(card->find("star"));
    card->find("star")->setMask(card->find("bg")); // a loop of masks ends

    Bitmap bitmap(600, 300);
    drawArt(bitmap, *card, QTransform());
    QStringList texts;
    for (const DrawnText& t : bitmap.texts())
        texts << t.text;
    EXPECT_TRUE(texts.contains("Heading")) << "the sound parts are still drawn";
    // Bounds out of all proportion give no picture rather than a giant one.
    setTraceQuiet(true);
    card->find("camera")->setX(0);
    EXPECT_TRUE(renderArt(*card).isNull());
    setTraceQuiet(false);
}

TEST_F(ArtDrawTest, PicturesComeOnlyFromInsideTheFileAndNeverAsSvg)
{
    QTemporaryDir dir;
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString path = dir.filePath("red.png");
    ASSERT_TRUE(red.save(path));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    const QByteArray svgPicture = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                                  "<rect width='40' height='40' fill='red'/></svg>";

    const QString symbol
        = QStringLiteral(
            "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='200' "
            "height='50'>"
            "<defs><pattern id='p' width='40' height='40'><image href='%1' width='40' "
            "height='40'/></pattern></defs>"
            "<image x='0' y='0' width='40' height='40' href='%1'/>"
            "<image x='50' y='0' width='40' height='40' xlink:href='file://%1'/>"
            "<image x='100' y='0' width='40' height='40' href='data:image/svg+xml;base64,%2'/>"
            "<rect x='150' y='0' width='40' height='40' fill='url(#p)'/>"
            "<image id='inside' x='0' y='45' width='5' height='5' href='data:image/png;base64,%3'/>"
            "</svg>")
              .arg(path, QString::fromLatin1(svgPicture.toBase64()), QString::fromLatin1(png.toBase64()));
    library->addSymbol("pictures", symbol.toUtf8());
    auto art = library->create("pictures");
    ASSERT_TRUE(art);
    Bitmap bitmap = renderArt(*art, QRectF(0, 0, 200, 50));
    auto isRed = [](QColor c) { return near(c, Qt::red); };
    EXPECT_EQ(countPixels(bitmap.image(), QRect(0, 0, 200, 44), isRed), 0);
    EXPECT_EQ(countPixels(bitmap.image(), QRect(0, 45, 5, 5), isRed), 25)
        << "a picture carried in the file shows";
}

TEST_F(ArtDrawTest, AColourTransformOnALayerMatchesItOnEachPixel)
{
    // Every alpha level and colour value a layer can hold, transparent pixels among them.
    QImage layer(256, 64, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            layer.setPixel(x, y, qPremultiply(qRgba(x, (x * 7 + y) % 256, 255 - x, (y * 4 + x / 64) % 256)));
    ColorTransform fade;
    fade.alphaMultiplier = 0.3;
    ColorTransform wild;
    wild.redMultiplier = -0.5;
    wild.greenMultiplier = 2.5;
    wild.blueOffset = 300;
    wild.redOffset = -20;
    wild.alphaOffset = 40.5;
    ColorTransform recolourAndShow = ColorTransform::tint(QColor(0x6950A1));
    recolourAndShow.alphaOffset = 12;
    for (const ColorTransform& ct : {ColorTransform::tint(Qt::white), ColorTransform::tint(QColor(0x49B969)),
             ColorTransform::tint(QColor(0x49B969), 0.35), fade, wild, recolourAndShow}) {
        QImage fast = layer;
        ct.applyTo(fast);
        int wrong = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const QRgb p = layer.pixel(x, y);
                const QRgb want
                    = p == 0 && ct.alphaOffset <= 0 ? p : qPremultiply(ct.apply(qUnpremultiply(p)));
                wrong += fast.pixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << ct.redMultiplier << " " << ct.alphaOffset;
    }
}

TEST_F(ArtDrawTest, AChannelRoundsAsTheLibraryDoesAndStaysWithin0To255)
{
    std::vector<double> values{-1e12, -0.5, -0.0, 0.49999999999999994, 254.49999999999997, 255.5, 1e12};
    for (double v = -3; v <= 260; v += 0.125)
        values.insert(values.end(), {v, std::nextafter(v, -1e9), std::nextafter(v, 1e9)});
    for (const double v : values)
        ASSERT_EQ(channelOf(v), std::clamp(std::lround(v), 0L, 255L)) << std::setprecision(17) << v;
    EXPECT_EQ(channelOf(std::nan("")), 0);
    EXPECT_EQ(channelOf(-HUGE_VAL), 0);
    EXPECT_EQ(channelOf(HUGE_VAL), 255);
}

} // namespace
