/*
 * Paints sample pictures from short layouts and returns them as PNG or JPEG bytes. picture() takes
 * the file name apart, looks in the cache and calls paint() on a miss; paint() reads size, colours
 * and motif from the layout, with defaults where it is silent, and drawMotif() picks the shape.
 * Shapes use fixed coordinates in a 1000 by 1000 box, which the painter scales to the picture. The
 * mutex guards the cache, and painting goes on outside it. thumbnail() stands apart and shrinks or
 * enlarges image bytes it is given.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace quillory::demo {

namespace {

// The app's palette.
const char* const kPalette[] = {"#6950A1", "#FFD200", "#00B8DE", "#49B969", "#FF8732", "#EC008C", "#F05139",
    "#45346A", "#F4F2F9", "#272732"};

// A missing colour arrives as an undefined value, not a string, and so takes the fallback. The 10
// is the length of kPalette, and the fallback must not be negative.
QColor paletteColour(const QJsonValue& value, int fallback)
{
    if (value.isString())
        return QColor(value.toString());
    return QColor(kPalette[fallback % 10]);
}

// Sets the brush and leaves it set, but uses whatever pen is active. Callers that have drawn lines
// must reset the pen first or the rectangle gets an outline.
void roundRect(QPainter& p, QRectF r, double radius, const QColor& c)
{
    p.setBrush(c);
    p.drawRoundedRect(r, radius, radius);
}

// The two colours of a picture's palette and a near-white, for the motifs.
struct Inks
{
    QColor a;
    QColor b;
    // Slightly see-through, at 230 of 255. Inks{a, b} leaves this default in place.
    QColor light{255, 255, 255, 230};
};

void drawCup(QPainter& p, const Inks& ink)
{
    roundRect(p, {330, 360, 340, 380}, 60, ink.a);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.a, 42));
    p.drawEllipse(QRectF(620, 440, 130, 160));
    // Without this the rim would be outlined with the handle's 42-unit pen.
    p.setPen(Qt::NoPen);
    roundRect(p, {300, 330, 400, 70}, 35, ink.b);
    p.setPen(QPen(ink.light, 22, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        steam.moveTo(400 + i * 100, 300);
        steam.cubicTo(360 + i * 100, 250, 440 + i * 100, 210, 400 + i * 100, 160);
        p.drawPath(steam);
    }
}

void drawBottle(QPainter& p, const Inks& ink)
{
    // The neck reaches down to 320 while the body starts at 300, so the body, painted later,
    // covers the join.
    roundRect(p, {430, 180, 140, 140}, 30, ink.b);
    QPainterPath body;
    body.moveTo(440, 300);
    body.lineTo(560, 300);
    body.cubicTo(660, 360, 660, 420, 660, 470);
    body.lineTo(660, 800);
    body.quadTo(660, 850, 610, 850);
    body.lineTo(390, 850);
    body.quadTo(340, 850, 340, 800);
    body.lineTo(340, 470);
    body.cubicTo(340, 420, 340, 360, 440, 300);
    p.setBrush(ink.a);
    p.drawPath(body);
    // Spans 340 to 660, exactly the width of the body's straight sides.
    roundRect(p, {340, 520, 320, 170}, 0, ink.light);
    roundRect(p, {400, 575, 200, 60}, 30, ink.b);
}

void drawShoe(QPainter& p, const Inks& ink)
{
    QPainterPath shoe;
    shoe.moveTo(180, 640);
    shoe.cubicTo(200, 520, 300, 430, 420, 420);
    shoe.lineTo(500, 470);
    shoe.cubicTo(600, 540, 740, 560, 820, 600);
    shoe.quadTo(860, 630, 850, 680);
    shoe.lineTo(180, 680);
    shoe.closeSubpath();
    p.setBrush(ink.a);
    p.drawPath(shoe);
    // The sole starts at 670, above the upper's lower edge at 680, so no gap shows between them.
    roundRect(p, {160, 670, 710, 70}, 35, ink.light);
    p.setPen(QPen(ink.b, 18, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(450 + i * 55, 500 + i * 20), QPointF(520 + i * 55, 470 + i * 20));
}

void drawJar(QPainter& p, const Inks& ink)
{
    roundRect(p, {320, 300, 360, 90}, 30, ink.b);
    roundRect(p, {300, 380, 400, 440}, 90, ink.a);
    roundRect(p, {360, 520, 280, 160}, 80, ink.light);
    p.setBrush(ink.b);
    p.drawEllipse(QRectF(470, 560, 60, 60));
}

void drawBike(QPainter& p, const Inks& ink)
{
    // The frame is an open path that would be filled if a brush were set.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.a, 36));
    p.drawEllipse(QRectF(150, 480, 300, 300));
    p.drawEllipse(QRectF(560, 480, 300, 300));
    p.setPen(QPen(ink.b, 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath frame;
    // The frame begins and ends at the wheel centres, (300, 630) and (710, 630). Each moveTo
    // starts a separate stroke, so handlebar and saddle are not joined by stray lines.
    frame.moveTo(300, 630);
    frame.lineTo(420, 420);
    frame.lineTo(640, 420);
    frame.lineTo(710, 630);
    frame.moveTo(420, 420);
    frame.lineTo(500, 630);
    frame.lineTo(640, 420);
    frame.moveTo(380, 360);
    frame.lineTo(470, 360);
    frame.moveTo(640, 420);
    frame.lineTo(610, 330);
    frame.lineTo(680, 320);
    p.drawPath(frame);
}

void drawHeadphones(QPainter& p, const Inks& ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.a, 60, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half of the ellipse. Its ends, at height 480, lie under the ear pieces, which
    // start at 460.
    p.drawArc(QRectF(250, 220, 500, 520), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    roundRect(p, {200, 460, 150, 260}, 60, ink.b);
    roundRect(p, {650, 460, 150, 260}, 60, ink.b);
}

void drawLeaf(QPainter& p, const Inks& ink)
{
    QPainterPath leaf;
    leaf.moveTo(500, 180);
    leaf.cubicTo(800, 300, 760, 700, 500, 840);
    leaf.cubicTo(240, 700, 200, 300, 500, 180);
    p.setBrush(ink.a);
    p.drawPath(leaf);
    p.setPen(QPen(ink.light, 20, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(500, 260), QPointF(500, 800));
    // Four pairs of veins leave the midrib at 360, 460, 560 and 660, each rising 60 units to its
    // tip.
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(500, 360 + i * 100), QPointF(600, 300 + i * 100));
        p.drawLine(QPointF(500, 360 + i * 100), QPointF(400, 300 + i * 100));
    }
}

void drawBox(QPainter& p, const Inks& ink)
{
    roundRect(p, {250, 380, 500, 420}, 30, ink.a);
    roundRect(p, {220, 320, 560, 120}, 30, ink.b);
    roundRect(p, {460, 320, 80, 480}, 0, ink.light);
}

void drawBook(QPainter& p, const Inks& ink)
{
    roundRect(p, {260, 220, 480, 600}, 30, ink.a);
    roundRect(p, {300, 220, 40, 600}, 0, ink.b);
    roundRect(p, {400, 320, 260, 40}, 20, ink.light);
    roundRect(p, {400, 400, 200, 30}, 15, ink.light);
}

void drawAvatar(QPainter& p, const Inks& ink)
{
    p.setBrush(ink.b);
    p.drawEllipse(QRectF(360, 230, 280, 280));
    QPainterPath shoulders;
    shoulders.moveTo(220, 900);
    shoulders.cubicTo(220, 620, 780, 620, 780, 900);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
}

void drawBadge(QPainter& p, const Inks& ink)
{
    p.setBrush(ink.b);
    QPainterPath star;
    // Ten corners, 36 degrees apart, alternate between radius 330 and 150, which makes five
    // points. The start at minus 90 degrees points up because y grows downwards: the first corner
    // is (500, 190).
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 ? 150 : 330;
        const QPointF point(500 + radius * std::cos(angle), 520 + radius * std::sin(angle));
        i ? star.lineTo(point) : star.moveTo(point);
    }
    star.closeSubpath();
    p.setBrush(ink.a);
    // The disc is painted before the star, or it would cover it. Both are centred on (500, 520).
    p.drawEllipse(QRectF(120, 140, 760, 760));
    p.setBrush(ink.b);
    p.drawPath(star);
}

void drawSun(QPainter& p, const Inks& ink)
{
    p.setBrush(ink.b);
    p.drawEllipse(QRectF(330, 200, 340, 340));
    // The hills come after the sun so that they hide whatever of it they overlap.
    p.setBrush(ink.a);
    QPainterPath hills;
    hills.moveTo(0, 900);
    hills.cubicTo(250, 520, 420, 560, 560, 700);
    hills.cubicTo(700, 560, 860, 540, 1000, 700);
    hills.lineTo(1000, 1000);
    hills.lineTo(0, 1000);
    hills.closeSubpath();
    p.drawPath(hills);
}

void drawPhone(QPainter& p, const Inks& ink)
{
    roundRect(p, {340, 180, 320, 640}, 50, ink.a);
    roundRect(p, {365, 240, 270, 480}, 16, ink.light);
    roundRect(p, {395, 280, 210, 120}, 16, ink.b);
    roundRect(p, {395, 430, 210, 24}, 12, ink.b);
    roundRect(p, {395, 480, 150, 24}, 12, ink.b);
}

void drawDots(QPainter& p, const Inks& ink)
{
    for (int i = 0; i < 5; ++i) {
        // Colours alternate b, a, b, a, b, while the heights run 300, 420, 540, 300, 420.
        p.setBrush(i % 2 ? ink.a : ink.b);
        p.drawEllipse(QRectF(200 + i * 90, 300 + (i % 3) * 120, 260, 260));
    }
}

// One product shape, drawn in a box of 1000 x 1000 centred on the picture.
void drawMotif(QPainter& p, const QString& motif, const QColor& a, const QColor& b)
{
    using Draw = void (*)(QPainter&, const Inks&);
    // Built once, on first use, and only read afterwards. The keys are the values a layout's
    // "motif" may have; a new shape needs its entry here.
    static const QHash<QString, Draw> motifs{
        {QStringLiteral("cup"), drawCup},
        {QStringLiteral("bottle"), drawBottle},
        {QStringLiteral("shoe"), drawShoe},
        {QStringLiteral("jar"), drawJar},
        {QStringLiteral("bike"), drawBike},
        {QStringLiteral("headphones"), drawHeadphones},
        {QStringLiteral("leaf"), drawLeaf},
        {QStringLiteral("box"), drawBox},
        {QStringLiteral("book"), drawBook},
        {QStringLiteral("avatar"), drawAvatar},
        {QStringLiteral("badge"), drawBadge},
        {QStringLiteral("sun"), drawSun},
        {QStringLiteral("phone"), drawPhone},
    };
    // The shapes rely on starting without a pen, as most of them only fill.
    p.setPen(Qt::NoPen);
    // A name not in the table falls back to the dots.
    motifs.value(motif, drawDots)(p, Inks{a, b});
}

} // namespace

// The layouts are keyed by picture name, without "_thumb" and without the extension.
Pictures::Pictures(QJsonObject layouts)
    : layouts_(std::move(layouts))
{ }

// "tea_thumb.png" becomes the name "tea", a thumbnail, as PNG. Any ending but .png or .jpg, in
// lower case, gives empty bytes and leaves contentType untouched; otherwise contentType must point
// to something.
QByteArray Pictures::picture(const QString& fileName, QByteArray* contentType)
{
    const bool png = fileName.endsWith(".png");
    if (!png && !fileName.endsWith(".jpg"))
        return {};
    QString name = fileName.left(fileName.lastIndexOf('.'));
    const bool thumb = name.endsWith("_thumb");
    if (thumb)
        name.chop(6);
    *contentType = png ? "image/png" : "image/jpeg";
    {
        // The lock ends with this block, so a slow painting does not hold up requests for other
        // pictures. Two threads may then paint the same picture at once; the second simply stores
        // it again.
        std::lock_guard lock(mutex_);
        const auto found = cache_.constFind(fileName);
        if (found != cache_.constEnd())
            return *found;
    }
    QByteArray bytes = paint(name, thumb, png);
    std::lock_guard lock(mutex_);
    // The key is the full file name, because thumbnail and full size, PNG and JPEG, each have
    // bytes of their own.
    cache_.insert(fileName, bytes);
    return bytes;
}

QByteArray Pictures::paint(const QString& name, bool thumb, bool png)
{
    // Unknown names still get a picture, its colours taken from the name.
    const QJsonObject layout = layouts_.value(name).toObject();
    // The hash only turns the name into a number that stays the same from run to run.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    // The cast keeps the byte within 0 to 255; a negative seed would give a negative palette
    // index.
    const int seed = static_cast<unsigned char>(digest[0]);
    QSize size(layout.value("width").toInt(1200), layout.value("height").toInt(900));
    // The default 1200 by 900 becomes 360 by 270.
    if (thumb)
        size = size.scaled(360, 360, Qt::KeepAspectRatio);
    const QJsonArray colours = layout.value("colours").toArray();
    const QColor top = paletteColour(colours.at(0), seed);
    // The offsets 0, 7, 3 and 1 differ modulo 10, so the four fallbacks are different palette
    // entries: seed 25 gives 5, 2, 8 and 6.
    const QColor bottom = paletteColour(colours.at(1), seed + 7);
    const QColor shapeA = paletteColour(colours.at(2), seed + 3);
    const QColor shapeB = paletteColour(colours.at(3), seed + 1);

    QImage image(size, png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width() * 0.3, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(image.rect(), gradient);

    // Soft rings behind the product.
    p.setPen(Qt::NoPen);
    QColor glow(255, 255, 255, 40);
    p.setBrush(glow);
    const double side = std::min(size.width(), size.height());
    p.drawEllipse(QPointF(size.width() * 0.82, size.height() * 0.18), side * 0.32, side * 0.32);
    p.drawEllipse(QPointF(size.width() * 0.12, size.height() * 0.9), side * 0.25, side * 0.25);

    // The box takes 80 percent of the shorter side. At 1200 by 900 the scale is 0.72, the box 720
    // pixels wide, and the shift 240 and 90.
    const double scale = side * 0.8 / 1000.0;
    // The shift is in pixels and so has to come before the scaling, which would shrink it too.
    p.translate((size.width() - 1000 * scale) / 2, (size.height() - 1000 * scale) / 2);
    p.scale(scale, scale);
    drawMotif(p, layout.value("motif").toString("dots"), shapeA, shapeB);
    // Painting must be finished before the image is saved.
    p.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, png ? "PNG" : "JPEG", 88);
    return bytes;
}

// Fits the image into a square of the given side and keeps its proportions: 4000 by 3000 with side
// 360 gives 360 by 270. Smaller images are enlarged, and bytes that are no readable image give an
// empty result.
QByteArray Pictures::thumbnail(const QByteArray& imageBytes, int side)
{
    QImage image;
    if (!image.loadFromData(imageBytes))
        return {};
    const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no transparency, so the alpha channel is dropped before saving.
    scaled.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace quillory::demo
