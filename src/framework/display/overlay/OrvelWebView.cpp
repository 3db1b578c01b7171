/*
 * Drives the page through a fixed run of steps in which each step starts the next. build() lays
 * out the panel, then the close button, which needs the panel, and slideIn() raises the panel from
 * below the stage. The end of that slide calls showPage(), which creates native_ and points it at
 * the panel's final area. native_ doubles as the state flag: while it is empty close() does
 * nothing, and close() and onRemove() both empty it through dropNativeView().
 */
#include "framework/display/overlay/OrvelWebView.h"

#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/components/IComponentManager.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/settings/Language.h"
#include "framework/utils/DebugUtils.h"
#include "platform/native/NativeWebView.h"
#include "platform/scene/Quad.h"

using platform::Ref;

namespace {

const QString kCloseSequence = QStringLiteral("close_button");
const QString kButtonPack = QStringLiteral("button");

// A gutter the manifest leaves out counts as none.
struct Gutters
{
    double left = 0;
    double right = 0;
    double bottom = 0;
};

Gutters gutters()
{
    Gutters g;
    const auto& globals = OrvelGlobals::instance;
    if (!globals || !globals->layout)
        return g;
    // A NaN left in place would spread through every size and position computed from it.
    const auto value = [](double v) { return std::isnan(v) ? 0.0 : v; };
    g.left = value(globals->layout->gutter_left);
    g.right = value(globals->layout->gutter_right);
    g.bottom = value(globals->layout->gutter_bottom);
    return g;
}

} // namespace

OrvelWebView::OrvelWebView(const QJsonObject& entry)
    : OrvelUIOverlay(entry)
{
    const QJsonValue button = entry.value(QStringLiteral("close_button"));
    if (button.isObject())
        closeLabel_ = Language::getField(button[QStringLiteral("language_cat")].toString(),
            button[QStringLiteral("language_id")].toString());
}

void OrvelWebView::build(const BuildArguments& args)
{
    // The second argument is the fallback, so an address handed over as a string is parsed into a
    // QUrl here.
    const QUrl url = args.value<QUrl>(0, QUrl(args.value<QString>(0)));
    build(url, args.value<platform::Action>(1));
}

void OrvelWebView::build(const QUrl& url, platform::Action onClose)
{
    // The path and query can carry the member's tokens.
    DebugUtils::log(
        QStringLiteral("OrvelWebView.build :: Attempting to connect to ") + DebugUtils::pageAddress(url));
    url_ = url;
    onClose_ = std::move(onClose);
    addPanel();
    addCloseButton();
    slideIn();
}

void OrvelWebView::addPanel()
{
    const Gutters g = gutters();
    // One sum serves both axes: on a 1000 by 800 stage with a scaled sum of 40, the panel is 960
    // by 760 and sits at (20, 20).
    const double gutter = getScaled(g.left + g.right);
    const double width = stage_width() - gutter;
    const double height = stage_height() - gutter;
    panel_ = addChild(platform::make<platform::Quad>(width, height, kPanelColor));
    panel_->setPosition(std::floor((stage_width() - width) / 2), std::floor((stage_height() - height) / 2));
}

void OrvelWebView::addCloseButton()
{
    const double bottomGutter = getScaled(gutters().bottom);
    const auto factory = components();
    const auto art = factory ? factory->createButton(kCloseButtonDefinition, closeLabel_) : nullptr;
    // Without art the method ends here, so closeButton_ stays null and the panel keeps its full
    // height.
    if (!art) {
        DebugUtils::log(QStringLiteral("OrvelWebView.build :: No close button could be drawn."));
        return;
    }
    const auto pack = TexturePack::createFromHelper({art}, section(), kButtonPack, {kCloseSequence});
    closeButton_ = addChild(
        platform::make<OrvelButton>(pack, platform::guarded(this, [this] { close(); }), kCloseSequence));
    closeButton_->name = kCloseSequence;

    // The button's pivot sits at its art's offset: place it by its bounds.
    const QRectF bounds = closeButton_->bounds(this);
    const double left = std::floor((stage_width() - bounds.width()) / 2);
    const double top = stage_height() - bottomGutter - bounds.height();
    // Moves the button by the distance between the wanted and the present edge. With x at 0,
    // bounds starting at -30 and a wanted left of 400, x becomes 430 and the visible edge lands on
    // 400.
    closeButton_->setPosition(
        closeButton_->x() + left - bounds.left(), closeButton_->y() + top - bounds.top());
    // Ends the panel one bottom gutter above the button. With a stage height of 800, a gutter of
    // 20 and a button of 60, top is 720; a panel at y 20 gets height 680 and ends at 700.
    panel_->setSize(QSizeF(panel_->size().width(), std::max(0.0, top - panel_->y() - bottomGutter)));
}

void OrvelWebView::slideIn()
{
    // Read before moveFrom() puts the panel at the stage's lower edge; the completion handler sets
    // this exact value again before showPage() measures the panel.
    const double place = panel_->y();
    auto slide = BTween::create(panel_, kSlideFrames, BTween::EASE_OUT);
    slide->moveFrom(panel_->x(), stage_height());
    slide->onComplete = platform::guarded(this, [this, place] {
        panel_->setY(place);
        showPage();
    });
    slide->start();
}

void OrvelWebView::showPage()
{
    // The slide can finish after the overlay has begun to close; no system view may be created
    // then.
    if (closing())
        return;
    native_ = platform::make<platform::NativeWebView>();
    // The system's view is not a child of the panel, so its area must be given in global
    // coordinates.
    const QPointF topLeft = panel_->localToGlobal(QPointF(0, 0));
    native_->setViewPort(QRectF(topLeft, QSizeF(panel_->width(), panel_->height())));
    native_->attach();
    native_->loadUrl(url_);
    setOnAndroidBackButton(platform::guarded(this, [this] { close(); }));
}

void OrvelWebView::close()
{
    if (!native_ || closing())
        return;
    // The system's view lies over the scene and would not move with the panel, so it goes before
    // the slide out starts.
    dropNativeView();
    setOnAndroidBackButton({});
    // Clears earlier tweens of the panel so that two of them do not move it at once.
    BTween::removeTargetFromCue(panel_.get());
    auto slide = BTween::create(panel_, kSlideFrames, BTween::EASE_IN);
    slide->moveTo(panel_->x(), stage_height());
    slide->fadeTo(0);
    slide->start();
    tweenOutBackground(std::move(onClose_));
}

void OrvelWebView::dropNativeView()
{
    // native_ is emptied before the view is told to let go, so a repeated call finds nothing to
    // do, even if detach() or dispose() throws.
    const auto view = std::move(native_);
    native_.reset();
    if (!view)
        return;
    try {
        view->detach();
        view->dispose();
    } catch (...) {
        // A view that fails to let go is gone to us all the same.
    }
}

void OrvelWebView::onRemove()
{
    OrvelUIOverlay::onRemove();
    // Taken off the stage by any other means, the system's view would otherwise stay over
    // the app with no way to close it.
    dropNativeView();
}
