/*
 * Builds the panel an empty list shows, in two separate steps. create() fills the library art with
 * a picture and texts chosen by type_ and returns it as a sequence, adding nothing to the widget
 * itself. construct() later looks that sequence up by name in the pack it is given and adds the
 * image. centreBetweenGroups() reads the widget's height and parent, so it belongs after
 * construct() and after the widget is added to its list.
 */
#include "app/view/chrome/NoContentWidget.h"

#include <cmath>

#include "app/view/ViewUtils.h"
#include "app/view/chrome/ChromeArt.h"
#include "app/view/chrome/ViewMetrics.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const QString kCategory = QStringLiteral("NoContentWidget");

QString textOr(const QString& given, int type, const char* suffix)
{
    // An empty text falls back to a language key made of type and suffix: type 4 with "_heading"
    // reads "4_heading".
    if (!given.isEmpty())
        return given;
    return Language::getField(kCategory, QString::number(type) + QLatin1String(suffix));
}

} // namespace

NoContentWidget::NoContentWidget(int type)
    : type_(type)
{ }

Ref<SpriteSequence> NoContentWidget::create(const QString& heading, const QString& body)
{
    const auto clip = ArtLibrary::shared()->create(ART);
    if (!clip)
        return nullptr;
    const auto picture = clip->clip(QStringLiteral("picture"));
    // type_ doubles as the frame number of the picture, so the type constants must match the
    // frames of the art.
    if (picture)
        picture->gotoFrame(type_);
    // The widths are compared in the art's own units, hence the division by scale. With a stage of
    // 640, scaled gutters of 40 and a scale of 0.5, room is 1200.
    const double scale = getScaled() * chrome::fontScale();
    // Where large type meets a small screen, the texts wrap within the gutters.
    const double room = scale > 0 ? (stage_width() - getScaled(view_metrics::gutters())) / scale : 0;
    const auto fitted = [room](TextField& field) {
        if (room > 0 && field.width() > room)
            field.setWidth(room);
    };
    const auto headingField = clip->text(QStringLiteral("heading"));
    if (headingField) {
        fitted(*headingField);
        headingField->setHtmlText(textOr(heading, type_, "_heading"));
    }
    if (const auto bodyField = clip->text(QStringLiteral("body"))) {
        fitted(*bodyField);
        bodyField->setAutoSize(AutoSize::Left);
        bodyField->setHtmlText(textOr(body, type_, "_body"));
    }
    // Done after the heading may have been narrowed, since the picture is centred on its width. A
    // heading at 20 that is 300 wide and a picture 101 wide give 20 + floor(99.5), so the picture
    // starts at 119.
    if (picture && headingField) {
        const QRectF own = picture->bounds(clip.get());
        picture->setX(picture->x() - own.x() + headingField->x()
            + std::floor((headingField->width() - own.width()) / 2));
    }
    clip->setScale(scale);
    return chrome::draw(clip, SEQUENCE, 1, 1, {}, 0);
}

void NoContentWidget::construct(const Ref<TexturePack>& pack)
{
    if (!pack)
        return;
    if (auto image = pack->getImage(SEQUENCE))
        addChild(image);
}

bool NoContentWidget::centreBetweenGroups(double min_y)
{
    const auto* list = parent();
    if (!list)
        return false;
    const OrvelScreen* screen = ViewUtils::screenAbove(list);
    if (!screen)
        return false;
    const auto header = screen->getComponentBounds(QStringLiteral("content_header"));
    const auto footer = screen->getComponentBounds(QStringLiteral("footer"));
    // The place of the parent's own zero on the screen: subtracting its local top cancels content
    // that doesn't start at 0.
    const double listTop = list->bounds(screen).top() - list->bounds(list).top();
    const double top = header ? header->bottom() : listTop;
    const double bottom = footer ? footer->top() : stage_height();
    // With the header ending at 100, the footer at 900, a height of 301 and listTop 100, this is
    // floor(349.5) - 100 = 249. A panel taller than the band comes out above it, and min_y then
    // holds it down.
    const double centred = std::floor(top + (bottom - top - height()) / 2) - listTop;
    setY(std::max(min_y, centred));
    return true;
}
