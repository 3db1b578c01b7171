/*
 * Entries are scrubbed, then traced and appended to one text in a shared state that also holds the
 * secrets, the gesture's press point and the pulse's texture. Stage touches pass through a
 * press-and-release check that starts a growing disc, and the end of that tween opens the viewer.
 * Viewers are found by name among the display root's children, so closing them and asking whether
 * one shows both depend on that name. Keeping entries needs no engine; the gesture and the viewer
 * do.
 */
#include "framework/utils/DebugUtils.h"

#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/animation/BTween.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"
#include "platform/scene/Container.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/scene/TextBox.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TouchEvent.h"

using namespace platform;

namespace {

constexpr double kGestureRadius = 400;
constexpr int kPulseFrames = 30;
constexpr double kPulseRadius = 250;
constexpr double kPulseOutline = 2;
constexpr double kPulseStartScale = 0.01;
constexpr double kPulseStageSides = 3;
constexpr double kPulseStartAlpha = 0.25;
constexpr double kPulseEndAlpha = 0.8;
constexpr double kViewerAlpha = 0.8;
constexpr double kViewerMargin = 50;
constexpr double kViewerFontSize = 30;
constexpr quint32 kViewerTextColor = 0xFFFFFF;
const QString kViewerFont = QStringLiteral("Courier New");
const QString kHidden = QStringLiteral("***");

// What the log keeps between calls. The watcher owns the gesture's stage listener.
struct LogState
{
    QString text;
    QSet<QString> secrets;
    Ref<Object> watcher;
    std::optional<QPointF> pressPoint;
    Ref<Texture> pulseDisc;
};

LogState& state()
{
    static LogState s;
    return s;
}

ScaleGlobals scaling()
{
    const auto globals = OrvelGlobals::instance;
    return globals && globals->scale ? *globals->scale : ScaleGlobals{};
}

// Tokens travel as keys like "token", "session_token", "webPageToken", "push_token".
bool secretKey(const QString& key)
{
    // Matches anywhere in the key, so a harmless "tokenCount" is left out of the log as well.
    return key.contains(QLatin1String("password"), Qt::CaseInsensitive)
        || key.contains(QLatin1String("token"), Qt::CaseInsensitive);
}

// An address with a query or fragment may carry a token in it.
QString scrubAddresses(const QString& text)
{
    static const QRegularExpression address(
        QStringLiteral(R"(\b[a-zA-Z][a-zA-Z0-9+.-]*://[^\s"'<>]*[?#][^\s"'<>]*)"));
    QString out;
    qsizetype from = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        out += text.mid(from, match.capturedStart() - from);
        out += DebugUtils::pageAddress(QUrl(match.captured()));
        from = match.capturedEnd();
    }
    return out + text.mid(from);
}

QString scrub(QString entry)
{
    for (const QString& secret : std::as_const(state().secrets))
        entry.replace(secret, kHidden);
    return scrubAddresses(entry);
}

void append(const QString& entry)
{
    QString& text = state().text;
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += entry;
}

std::vector<Ref<DisplayObject>> viewers()
{
    std::vector<Ref<DisplayObject>> out;
    if (!Engine::exists() || !Engine::instance().root())
        return out;
    for (const auto& child : Engine::instance().root()->children())
        if (child->name == DebugUtils::VIEWER_NAME)
            out.push_back(child);
    return out;
}

void closeViewers()
{
    // The list is taken before anything is removed, since removal changes the root's children. Its
    // references keep each viewer alive through the loop, even when a viewer's own touch listener
    // made the call.
    const auto open = viewers();
    for (const auto& viewer : open) {
        viewer->removeAllEventListeners();
        viewer->removeFromParent(true);
    }
    // The hook runs only when something was closed. Each new entry comes through here, and would
    // otherwise bring the native fields back in the middle of a pulse.
    if (!open.empty())
        DebugUtils::showNativeTextFields();
}

Ref<Texture> pulseDisc()
{
    auto& disc = state().pulseDisc;
    if (disc && !disc->disposed())
        return disc;
    // Radius 250 and outline 2 give a side of 504. The pen straddles the circle's edge and reaches
    // 251 from the centre, which leaves one transparent pixel around it.
    const int side = int(std::ceil(2 * (kPulseRadius + kPulseOutline)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kPulseOutline));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), kPulseRadius, kPulseRadius);
    painter.end();
    disc = Texture::fromImage(image);
    return disc;
}

void startPulse(QPointF at)
{
    Stage& stage = Engine::instance().stage();
    auto disc = stage.addChild(make<Image>(pulseDisc()));
    // With the pivot in the middle the disc grows around the press point, not out of its own
    // corner.
    disc->setPivot(disc->size().width() / 2, disc->size().height() / 2);
    disc->setPosition(at.x(), at.y());
    DebugUtils::hideNativeTextFields();

    // On a 1008 by 756 stage a disc 504 wide ends at scale 3 * 1008 / 504 = 6. Its radius is then
    // 1500, longer than the stage's diagonal of 1260, so it covers the screen from any point on
    // the stage.
    const double endScale
        = kPulseStageSides * std::max(stage.stageWidth(), stage.stageHeight()) / disc->size().width();
    auto tween = BTween::create(disc, kPulseFrames, BTween::EASE_OUT);
    tween->scaleFromTo(kPulseStartScale, endScale);
    tween->fadeFromTo(kPulseStartAlpha, kPulseEndAlpha);
    tween->onComplete = guarded(disc, [disc = disc.get()] {
        disc->removeFromParent();
        DebugUtils::showLog();
    });
    tween->start();
    state().pressPoint.reset();
}

// Follows the first touch only. With a radius of 400, a press at (100, 100) released at (450, 300)
// ends 541 from the corner and 403 from the press, so the pulse starts. A release at (400, 100)
// has left the corner but lies 300 from the press, so nothing opens.
void onStageTouch(const TouchEvent& event)
{
    if (DebugUtils::isShowing() || event.allTouches().empty())
        return;
    const Touch& touch = event.allTouches().front();
    const QPointF p = touch.global;
    const double r = scaling().getScaled(kGestureRadius);
    auto& press = state().pressPoint;
    if (std::hypot(p.x(), p.y()) < r) {
        if (touch.phase == Touch::Phase::Began)
            press = p;
        return;
    }
    if (!press)
        return;
    // A release inside the corner leaves the press point set, so a new touch that begins outside
    // must clear it; otherwise its release could complete the old gesture.
    if (touch.phase == Touch::Phase::Began) {
        press.reset();
    } else if (touch.phase == Touch::Phase::Ended) {
        if (QLineF(*press, p).length() > r)
            startPulse(*press);
        else
            press.reset();
    }
}

} // namespace

// Scrubbing comes before both outputs, so the trace gets the same text as the log. The viewer is
// closed because an open one is not given the new entry.
void DebugUtils::logEntry(const QStringList& parts)
{
    const QString entry = scrub(parts.join(QLatin1Char(' ')));
    trace(entry);
    append(entry);
    closeViewers();
}

void DebugUtils::clearLog()
{
    state().text.clear();
}

const QString& DebugUtils::logText()
{
    return state().text;
}

void DebugUtils::initLog()
{
    auto& s = state();
    if (!s.watcher)
        s.watcher = make<Object>();
    if (Engine::exists())
        Engine::instance().stage().addEventListener(
            DisplayObject::kTouch, guarded(s.watcher, [](const TouchEvent& e) { onStageTouch(e); }));
    // The header goes straight to append(): it is scrubbed and kept, but not traced, and it closes
    // no viewer.
    append(scrub(NativeApplicationUtils::getAppId() + QStringLiteral(" :: Version ")
        + NativeApplicationUtils::getAppVersion() + QLatin1Char('\n')
        + QString(kHeaderRuleLength, QLatin1Char('-'))));
}

bool DebugUtils::isShowing()
{
    return !viewers().empty();
}

void DebugUtils::showLog()
{
    if (!Engine::exists() || !Engine::instance().root())
        return;
    const Stage& stage = Engine::instance().stage();
    const double width = stage.stageWidth();
    const double height = stage.stageHeight();
    const ScaleGlobals scale = scaling();

    auto viewer = make<Container>();
    viewer->name = VIEWER_NAME;
    viewer->touchGroup = true;
    auto backdrop = viewer->addChild(make<Quad>(width, height, 0x000000));
    backdrop->setAlpha(kViewerAlpha);
    auto text = viewer->addChild(make<TextBox>(width - 2 * kViewerMargin, height - 2 * kViewerMargin,
        state().text, std::ceil(scale.getScaled(scale.font_scale() * kViewerFontSize)), kViewerTextColor));
    text->setPosition(kViewerMargin, kViewerMargin);
    text->setFontFamily(kViewerFont);
    text->setHAlign(TextBox::HAlign::Left);
    text->setVAlign(TextBox::VAlign::Bottom);

    viewer->addEventListener(DisplayObject::kTouch, guarded(viewer, [v = viewer.get()](const TouchEvent& e) {
        if (e.touch(v, Touch::Phase::Ended))
            closeViewers();
    }));
    Engine::instance().root()->addChild(viewer);
}

void DebugUtils::addSecret(const QString& value)
{
    // An empty string matches between all characters, so registering one would scatter "***"
    // through the entries. Text logged earlier is not rewritten when a secret is added.
    if (!value.isEmpty())
        state().secrets.insert(value);
}

void DebugUtils::removeSecret(const QString& value)
{
    state().secrets.remove(value);
}

QString DebugUtils::pageAddress(const QUrl& url)
{
    // An address without a host, such as a data address, shrinks to its scheme and a colon;
    // without a scheme either, the result is empty.
    if (url.host().isEmpty())
        return url.scheme().isEmpty() ? QString() : url.scheme() + QLatin1Char(':');
    return url.scheme() + QStringLiteral("://") + url.host();
}

QJsonValue DebugUtils::withoutSecrets(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            if (!secretKey(it.key()))
                out.insert(it.key(), withoutSecrets(it.value()));
        return out;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const auto& item : value.toArray())
            out.append(withoutSecrets(item));
        return out;
    }
    return value;
}

QString DebugUtils::numberText(double value)
{
    return loose::text(QJsonValue(value));
}

QString DebugUtils::jsonText(const QJsonValue& value)
{
    const QJsonValue clean = withoutSecrets(value);
    if (clean.isObject())
        return QString::fromUtf8(QJsonDocument(clean.toObject()).toJson(QJsonDocument::Compact));
    if (clean.isArray())
        return QString::fromUtf8(QJsonDocument(clean.toArray()).toJson(QJsonDocument::Compact));
    // QJsonDocument takes only an object or an array at the top, so single values go this way,
    // with null spelled out.
    return loose::text(clean, clean.isNull() ? QStringLiteral("null") : QString());
}

void DebugUtils::reset()
{
    closeViewers();
    auto& s = state();
    s.text.clear();
    s.secrets.clear();
    s.pressPoint.reset();
    // The listener comes off while the watcher still exists, since the watcher's pointer is what
    // identifies it. The pulse's texture stays cached.
    if (s.watcher && Engine::exists())
        Engine::instance().stage().removeEventListeners(s.watcher.get());
    s.watcher.reset();
}
