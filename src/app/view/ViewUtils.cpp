/*
 * Builds the loading line, maps names to avatar frames and walks up the display tree to a screen.
 * The functions keep no state between calls. addLoadingText does the most: it gathers the
 * viewport, the view scale and the heading font through local helpers, each with a fallback, so it
 * still returns a usable box when the application, the art or the language text is absent.
 */
#include "app/view/ViewUtils.h"

#include <QRandomGenerator>
#include <cmath>

#include "app/view/chrome/ViewMetrics.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/display/DisplayServices.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/TextField.h"
#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TextBox.h"

using namespace platform;

namespace {

QRectF viewport()
{
    // The application gives only a size, so its rectangle starts at zero; the engine's keeps its
    // own origin, which addLoadingText adds back through view.y().
    if (const auto app = IOrvelApplication::current())
        return QRectF(QPointF(0, 0), app->viewport());
    return Engine::exists() ? Engine::instance().viewport() : QRectF();
}

// The font of the sub-heading art, so that the loading line reads like the headings.
TextFormat headingFormat()
{
    if (const auto clip = ArtLibrary::shared()->create(ViewUtils::FONT_ART))
        if (const auto label = clip->text(QStringLiteral("label")))
            return label->defaultFormat();
    TextFormat format;
    format.font = QStringLiteral("Quicksand");
    format.bold = true;
    format.size = 56;
    return format;
}

double applicationOffset()
{
    // The container is held weakly; once it is gone, the offset counts as 0.
    const auto container = DisplayServices::application_container.lock();
    return container ? container->y() : 0;
}

} // namespace

Ref<TextBox> ViewUtils::addLoadingText(const QString& copy, const Ref<Container>& target)
{
    QString text = copy;
    if (text.isEmpty())
        text = Language::getField(QStringLiteral("global"), QStringLiteral("loading"));
    if (text.isEmpty())
        text = QStringLiteral("Loading");

    const QRectF view = viewport();
    const auto* scale = view_metrics::scaling();
    const double factor = scale ? scale->getScaled() : 1.0;
    const TextFormat format = headingFormat();
    // With a factor of 1.5 the box is 300 high and a 56 font becomes 84. The lower bound of 1
    // keeps the box and type from collapsing when the viewport is empty.
    auto field = make<TextBox>(std::max(1.0, view.width()), std::max(1.0, kLoadingBoxHeight * factor), text,
        std::max(1.0, format.size * factor), kLoadingColor);
    field->setFontFamily(format.font);
    field->setBold(format.bold);
    field->setHAlign(TextBox::HAlign::Center);
    field->setVAlign(TextBox::VAlign::Center);
    if (!target)
        return field;

    target->addChild(field);
    const QPointF middle(view.width() / 2, (view.height() - applicationOffset()) / 2);
    QPointF local = target->globalToLocal(middle);
    local.ry() += view.y();
    // Half the height is taken off because y is the box's top: a middle at 350 and a height of 200
    // give 250. x is left as it was, since the box already spans the viewport.
    field->setY(std::floor(local.y() - field->height() / 2));
    return field;
}

int ViewUtils::getAlphaFrame(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == kOwnName)
        return kOwnFrame;
    // Characters outside a to z are skipped, accented ones included: "42 Bob" gives 2 for b, and
    // "Éva" gives 22 for v.
    for (const QChar c : lower)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            return c.unicode() - 'a' + 1;
    // bounded(26) yields 0 to 25, hence the 1. Two calls with the same name can differ, so a
    // caller that needs a steady avatar must keep the result.
    return 1 + int(QRandomGenerator::global()->bounded(26));
}

const OrvelScreen* ViewUtils::screenAbove(const platform::DisplayObject* item)
{
    for (auto* above = item ? item->parent() : nullptr; above; above = above->parent())
        if (const auto* screen = dynamic_cast<const OrvelScreen*>(above))
            return screen;
    return nullptr;
}
