/*
 * Turns a navigation request into a view with its model and controller, and swaps that view for
 * the one on stage. Requests by name, back and reload build a payload and pass through
 * addScreenByPayload, which sets navigating_ and either tweens the outgoing view away or goes
 * straight on. replaceWithNewScreen then empties the layer, and addNewScreen settles the history
 * and adds the view. navigating_ stays set until the arriving view reports through screenArrived
 * or screenLeft; a request made in between is parked in pending_. Screen templates take a separate
 * path that writes manifest text.
 */
#include "framework/controllers/ScreenManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

#include "framework/animation/BTween.h"
#include "framework/controllers/OrvelScreenController.h"
#include "framework/core/IOrvelApplication.h"
#include "framework/core/Orvel.h"
#include "framework/core/OrvelApplication.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/data/OrvelScreenModel.h"
#include "framework/data/ScreenTransitionType.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/screen/OrvelScreen.h"
#include "framework/events/UIEvent.h"
#include "framework/utils/DebugUtils.h"
#include "platform/base/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Stage.h"

using namespace platform;

namespace {

const QString kPrefix = ScreenManager::CLASS_PATH + QStringLiteral(" :: ");
constexpr int kDefaultTransitionFrames = 10;
constexpr int kMinimumTransitionFrames = 2;

const QString kControllerPackage = QStringLiteral("com.norvane.controllers.screen.");
const QString kModelPackage = QStringLiteral("com.norvane.model.screen.");

// QJsonDocument holds only an array or an object at the top level, so a single value is wrapped in
// an array and the brackets are cut off again: the string a becomes ["a"] and then "a", with its
// quotes and escapes in place.
QString jsonText(const QJsonValue& value)
{
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(list.mid(1, list.size() - 2));
}

QString member(const QString& key, const QJsonValue& value)
{
    return jsonText(key) + QLatin1Char(':') + jsonText(value);
}

// The example's members without the outer braces; nothing when the class has no example.
std::optional<QString> exampleMembers(const ScreenTemplate& declared)
{
    if (!declared.manifestExample)
        return std::nullopt;
    try {
        // Cutting the first and last byte drops the braces: {"a":1} gives "a":1, and an empty
        // object gives an empty string, which still counts as an example.
        const QByteArray text = QJsonDocument(declared.manifestExample()).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(text.mid(1, text.size() - 2));
    } catch (...) {
        return std::nullopt;
    }
}

// An empty example adds no separator, since a trailing comma would make the entry invalid JSON.
QString entryText(const QStringList& members, const QString& example)
{
    QString text = QLatin1Char('{') + members.join(QStringLiteral(", "));
    if (!example.isEmpty())
        text += QStringLiteral(", ") + example;
    return text + QStringLiteral(" }");
}

void hideNativeTextFields()
{
    InputTextField::hideAllInstances();
}

// Without an application this is Qt's default QSizeF, which is -1 by -1 and not zero.
QSizeF viewport()
{
    const auto app = IOrvelApplication::current();
    return app ? app->viewport() : QSizeF();
}

} // namespace

QSizeF ScreenManager::nativeStageSize()
{
    if (Orvel::core)
        if (const auto app = Orvel::core->application(); app && app->nativeStage)
            return QSizeF(app->nativeStage->stageWidth, app->nativeStage->stageHeight);
    return viewport();
}

ScreenManager::ScreenManager(std::optional<QJsonObject> manifest)
    : document_(std::move(manifest))
{ }

void ScreenManager::construct()
{
    EventDispatcher::construct();
    initTarget();
    initSwipeScrollControlDefaults();
}

// Parsed on first use and cached; a document given to the constructor wins over the application's
// manifest. The empty fallback is not cached, so a call made before the application has its
// manifest does not stop a later one from reading it.
const Manifest& ScreenManager::manifest() const
{
    static const Manifest none;
    if (manifest_)
        return *manifest_;
    if (document_) {
        manifest_ = Manifest::read(*document_);
        return *manifest_;
    }
    if (Orvel::core)
        if (const auto app = Orvel::core->application(); app && app->manifest()) {
            manifest_ = Manifest::read(*app->manifest());
            return *manifest_;
        }
    return none;
}

// --- history and factory ---

const ScreenEntry* ScreenManager::entryById(int id) const
{
    const auto& screens = manifest().screens;
    return screens ? screens->byId(id) : nullptr;
}

QString ScreenManager::nameOf(int id) const
{
    const ScreenEntry* entry = entryById(id);
    return entry ? entry->name : QString();
}

// Also the default of addScreenByPayload, so a back or reload has to pass its own list to avoid
// the forward motion.
QStringList ScreenManager::forwardTransitions() const
{
    const auto& globals = OrvelGlobals::instance;
    if (globals && globals->screen_transition && globals->screen_transition->transition_forward)
        return *globals->screen_transition->transition_forward;
    return {ScreenTransitionType::NONE};
}

QStringList ScreenManager::backTransitions() const
{
    const auto& globals = OrvelGlobals::instance;
    if (globals && globals->screen_transition && globals->screen_transition->transition_back)
        return *globals->screen_transition->transition_back;
    return {ScreenTransitionType::NONE};
}

int ScreenManager::transitionFrames() const
{
    const auto& globals = OrvelGlobals::instance;
    // Zero counts as not set and gives 10 frames; other values are raised to at least 2, so 1
    // becomes 2 and 15 stays 15.
    if (globals && globals->screen_transition && globals->screen_transition->transition_frames != 0)
        return std::max(kMinimumTransitionFrames, globals->screen_transition->transition_frames);
    return kDefaultTransitionFrames;
}

// The order matters: the view gets its value object first, the model is then built with the view,
// and the controller with both. The view receives the payload last, when all three are in it. A
// missing class path leaves that member null; addScreenByPayload later refuses a payload without a
// view.
std::optional<OrvelFactoryPayload> ScreenManager::getFactoryPayload(
    int id, const Ref<ValueObject>& valueObject)
{
    const ScreenEntry* entry = entryById(id);
    if (!entry)
        return std::nullopt;
    const ScreenEntry copy = *entry;
    OrvelFactoryPayload payload;
    if (copy.view) {
        payload.view = ScreenViewRegistry::create(*copy.view, id);
        if (payload.view)
            payload.view->setValueObject(valueObject);
    }
    if (copy.model)
        payload.model = ScreenModelRegistry::create(*copy.model, payload.view, copy, valueObject);
    if (copy.controller)
        payload.controller = ScreenControllerRegistry::create(
            *copy.controller, payload.model, payload.view, copy, valueObject);
    if (payload.view)
        payload.view->set_factory_payload(payload);
    return payload;
}

// There is one slot, so a newer request replaces the one waiting: if B and then C are asked for
// while A arrives, only C runs.
bool ScreenManager::deferWhileNavigating(Action request)
{
    if (!navigating_)
        return false;
    pending_ = std::move(request);
    return true;
}

// A deferred call runs this method again from the top, so the lookup and the check against the
// current screen use the state at that later time.
Ref<OrvelScreen> ScreenManager::addScreenByName(
    const QString& name, Transitions transitions, Ref<ValueObject> valueObject)
{
    if (deferWhileNavigating(guarded(this,
            [this, name, transitions, valueObject] { addScreenByName(name, transitions, valueObject); })))
        return nullptr;
    const auto& screens = manifest().screens;
    const ScreenEntry* entry = screens ? screens->byName(name) : nullptr;
    // An entry without an id is refused as well, because the factory and the history work by id.
    if (!entry || !entry->id) {
        DebugUtils::log(kPrefix + QStringLiteral("Error loading screen with name '") + name
            + QStringLiteral("' - Please check the manifest declaration"));
        return nullptr;
    }
    if (history_ && !history_->empty() && history_->back().id == *entry->id) {
        DebugUtils::log(kPrefix + QStringLiteral("Error loading screen with name '") + name
            + QStringLiteral("' - Screen state is already on stage."));
        return nullptr;
    }
    const QStringList shown = transitions ? *transitions : forwardTransitions();
    if (!valueObject)
        valueObject = make<ValueObject>();
    return addScreenByPayload(getFactoryPayload(*entry->id, valueObject), shown);
}

// Shows the entry below the top but does not pop the history here; addNewScreen does that once it
// sees the matching id. With A and B in the history, index 0 is A. A value object passed in
// replaces the stored one before the screen is built, and a null one reuses what the screen had
// last time.
Ref<OrvelScreen> ScreenManager::addLastScreen(Transitions transitions, const Ref<ValueObject>& valueObject)
{
    if (deferWhileNavigating(
            guarded(this, [this, transitions, valueObject] { addLastScreen(transitions, valueObject); })))
        return nullptr;
    if (!history_ || history_->size() < 2)
        return nullptr;
    HistoryEntry& previous = (*history_)[history_->size() - 2];
    if (valueObject)
        previous.valueObject = valueObject;
    const QStringList shown = transitions ? *transitions : backTransitions();
    return addScreenByPayload(getFactoryPayload(previous.id, previous.valueObject), shown);
}

void ScreenManager::reloadCurrentScreen(const Ref<ValueObject>& vo)
{
    if (deferWhileNavigating(guarded(this, [this, vo] { reloadCurrentScreen(vo); })))
        return;
    if (!history_ || history_->empty())
        return;
    const HistoryEntry& top = history_->back();
    addScreenByPayload(
        getFactoryPayload(top.id, vo ? vo : top.valueObject), QStringList{ScreenTransitionType::NONE});
    // Reached only by a reload that was not deferred; a deferred one is counted when it runs.
    checkReloadLoop();
}

// Reports two reloads less than kReloadLoopMs apart, in debug mode and while the log is not
// showing. Reloads at 10000 and 12500 ms are 2500 apart and trigger it. A last_reload_ of 0 means
// no earlier reload to compare with; resetting to it after a report makes the next reload start a
// new measurement.
void ScreenManager::checkReloadLoop()
{
    const qint64 now = Clock::instance().wallClock().toMSecsSinceEpoch();
    const auto app = IOrvelApplication::current();
    if (last_reload_ != 0 && now - last_reload_ < kReloadLoopMs && app && app->debugMode()
        && !DebugUtils::isShowing()) {
        DebugUtils::clearLog();
        DebugUtils::log(QStringLiteral("Reload loop encountered\n    at ") + kPrefix
            + QStringLiteral("reloadCurrentScreen (") + getCurrentScreenName() + QStringLiteral(")"));
        DebugUtils::showLog();
        last_reload_ = 0;
        return;
    }
    last_reload_ = now;
}

void ScreenManager::setLastScreen(const QString& screen_name, Ref<ValueObject> value_object)
{
    const auto& screens = manifest().screens;
    const ScreenEntry* entry = screens ? screens->byName(screen_name) : nullptr;
    if (!entry || !entry->id)
        return;
    // pushHistory dereferences history_, which is still unset if no screen has been shown.
    if (!history_)
        history_.emplace();
    pushHistory({*entry->id, std::move(value_object)});
}

// Needs history_ to be set. With 32 entries kept, the 33rd push erases exactly the first.
void ScreenManager::pushHistory(HistoryEntry entry)
{
    history_->push_back(std::move(entry));
    if (history_->size() > kHistoryBound)
        history_->erase(history_->begin(), history_->end() - kHistoryBound);
}

// Keeps the top entry, which stands for the current screen. Back then returns null until another
// entry is added.
void ScreenManager::clearScreenHistory()
{
    if (history_ && history_->size() > 1)
        history_->erase(history_->begin(), history_->end() - 1);
}

Ref<OrvelScreen> ScreenManager::getCurrentScreen() const
{
    if (!screens_ || screens_->numChildren() == 0)
        return nullptr;
    return std::dynamic_pointer_cast<OrvelScreen>(screens_->childAt(screens_->numChildren() - 1));
}

QString ScreenManager::getCurrentScreenName() const
{
    return history_ && !history_->empty() ? nameOf(history_->back().id) : QString();
}

QString ScreenManager::getLastScreenName() const
{
    return history_ && history_->size() >= 2 ? nameOf((*history_)[history_->size() - 2].id) : QString();
}

// --- showing a screen ---

Ref<OrvelScreen> ScreenManager::addScreenByPayload(
    std::optional<OrvelFactoryPayload> payload, Transitions transitions)
{
    // Comes before anything that can return, so replaceWithNewScreen and addNewScreen can use the
    // layer and the history without checking them.
    if (!screens_) {
        screens_ = makeLayer(QStringLiteral("screens"));
        app_container_->addChild(screens_);
        history_.emplace();
    }
    if (deferWhileNavigating(
            guarded(this, [this, payload, transitions] { addScreenByPayload(payload, transitions); })))
        return nullptr;
    if (!payload || !payload->view) {
        DebugUtils::log(
            kPrefix + QStringLiteral("Error loading screen - Please check the manifest declaration"));
        return nullptr;
    }
    Ref<OrvelScreen> view = payload->view;
    // Touch stays off from here until addNewScreen turns it on again, so each path below has to
    // end there.
    if (Engine::exists())
        Engine::instance().stage().setTouchable(false);
    navigating_ = true;
    // The reference is weak, so until the view joins the layer the callbacks below keep it alive
    // by capturing it strongly.
    arriving_ = view;

    const QStringList shown = transitions ? *transitions : forwardTransitions();
    const QSizeF area = viewport();
    const auto motion = ScreenTransitionType::motion(shown, area.width(), area.height());
    // Set before the view joins the layer, so that it does not appear at its final place first.
    view->setPosition(motion.incomingFrom.x(), motion.incomingFrom.y());
    if (motion.fade)
        view->setAlpha(0);

    // Exactly the outgoing screen stays: anything else in the layer goes first.
    while (screens_->numChildren() > 1
        || (screens_->numChildren() == 1 && !std::dynamic_pointer_cast<OrvelScreen>(screens_->childAt(0))))
        screens_->removeChildAt(0);

    const auto outgoing = getCurrentScreen();
    // With nothing to tween, the swap starts within this call. Otherwise it waits for the tween's
    // onComplete, and getCurrentScreen still gives the outgoing view when this method returns.
    if (outgoing && !motion.atOnce) {
        outgoing->setTransitioning(true);
        auto tween = BTween::create(outgoing, transitionFrames(), BTween::EASE_IN);
        tween->moveTo(motion.outgoingTo.x(), motion.outgoingTo.y());
        tween->fadeTo(motion.fade ? 0 : 1);
        tween->onComplete = guarded(this, [this, view] { replaceWithNewScreen(view); });
        tween->start();
        outgoing->dispatchEvent(UIEvent(UIEvent::SCREEN_TRANSITION_STARTED));
        dispatchEvent(UIEvent(UIEvent::SCREEN_TRANSITION_STARTED));
    } else {
        replaceWithNewScreen(view);
    }
    hideNativeTextFields();
    return view;
}

// An empty layer takes the new view at once. When a screen has to leave, the new view is added
// from a later frame, even for a transition that happens at once, so the layer is empty in
// between.
void ScreenManager::replaceWithNewScreen(const Ref<OrvelScreen>& view)
{
    if (screens_->numChildren() > 0) {
        // The outgoing view frees its textures as it leaves, and is itself deleted at the end
        // of this turn; the new one arrives three frames later, by when both have happened.
        screens_->removeChildren();
        dispatchEvent(UIEvent(UIEvent::SCREEN_REMOVED));
        BTween::callOnNextFrame(guarded(this, [this, view] { addNewScreen(view); }));
        BTween::callOnNextFrame(detached([] {
            if (Engine::exists())
                Engine::instance().forceRedraw();
        }));
        return;
    }
    addNewScreen(view);
    if (Engine::exists())
        Engine::instance().forceRedraw();
}

void ScreenManager::addNewScreen(const Ref<OrvelScreen>& view)
{
    if (Engine::exists())
        Engine::instance().stage().setTouchable(true);
    // On the delayed path the layer was already emptied some frames ago; clearing it again makes
    // the new view its only child. The header layer is emptied here too, before the view is added.
    screens_->removeChildren();
    if (header_)
        header_->removeChildren();

    auto& history = *history_;
    // An id equal to the entry below the top counts as going back, however it was asked for: with
    // A, B, C, showing B drops C and stores the new value object in B, while showing D gives A, B,
    // C, D. An id already on top, as in a reload, adds no entry. This happens before addChild, so
    // listeners to SCREEN_ADDED see the updated names.
    if (history.size() >= 2 && history[history.size() - 2].id == view->id()) {
        history.pop_back();
        history.back().valueObject = view->valueObject();
    } else if (history.empty() || history.back().id != view->id()) {
        pushHistory({view->id(), view->valueObject()});
    }
    screens_->addChild(view);
    dispatchEvent(UIEvent(UIEvent::SCREEN_ADDED));
}

// Only announces; navigating_ is still set, so a navigation started by a listener waits for
// screenArrived.
void ScreenManager::screenTransitionComplete(OrvelScreen& /*view*/)
{
    dispatchEvent(UIEvent(UIEvent::SCREEN_TRANSITION_COMPLETE));
}

void ScreenManager::screenArrived(OrvelScreen& view)
{
    finishNavigation(view);
}

void ScreenManager::screenLeft(OrvelScreen& view)
{
    finishNavigation(view);
}

void ScreenManager::finishNavigation(const OrvelScreen& view)
{
    // Reports from other views, such as the outgoing one as it is removed, must not end the
    // navigation of the view that is still arriving.
    if (arriving_.lock().get() != &view)
        return;
    arriving_.reset();
    // Cleared before the waiting request fires; otherwise deferWhileNavigating would park that
    // request again.
    navigating_ = false;
    pending_.fireOnce();
}

// --- template skeletons ---

void ScreenManager::declareCustomTemplate(ScreenTemplate template_class)
{
    screen_templates_.push_back(std::move(template_class));
}

// Gives a JSON array, or [] when no template has an example. The id is the position in the
// declaration order, so a skipped template leaves a gap: if the second of three has no example,
// the ids are 0 and 2.
QString ScreenManager::getAllTemplateManifests() const
{
    QStringList entries;
    for (std::size_t i = 0; i < screen_templates_.size(); ++i) {
        const ScreenTemplate& declared = screen_templates_[i];
        const auto example = exampleMembers(declared);
        if (!example) {
            DebugUtils::log(QStringLiteral("Manifest does not exist for Class: ") + declared.text());
            continue;
        }
        entries.append(
            entryText({member(QStringLiteral("id"), double(i)), member(QStringLiteral("name"), declared.name),
                          member(QStringLiteral("view"), declared.classPath),
                          member(QStringLiteral("controller"),
                              QString(kControllerPackage + declared.name + QStringLiteral("Controller"))),
                          member(QStringLiteral("model"),
                              QString(kModelPackage + declared.name + QStringLiteral("Model")))},
                *example));
    }
    return QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Matches the name without regard to case and joins the matches with commas but no enclosing
// brackets; the text is empty when nothing matches. Ids count over all declared templates, so they
// agree with those of getAllTemplateManifests.
QString ScreenManager::getTemplateManifest(const QString& screen_name) const
{
    QStringList entries;
    for (std::size_t i = 0; i < screen_templates_.size(); ++i) {
        const ScreenTemplate& declared = screen_templates_[i];
        if (declared.name.compare(screen_name, Qt::CaseInsensitive) != 0)
            continue;
        const auto example = exampleMembers(declared);
        if (!example) {
            DebugUtils::log(QStringLiteral("Manifest does not exist for Class: ") + declared.text());
            continue;
        }
        entries.append(
            entryText({member(QStringLiteral("id"), double(i)), member(QStringLiteral("name"), declared.name),
                          member(QStringLiteral("template"), declared.classPath)},
                *example));
    }
    return entries.join(QLatin1Char(','));
}
