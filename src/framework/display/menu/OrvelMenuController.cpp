/*
 * Parses a chosen button's action string and passes its target to one of three overridable
 * handlers for flows, links and screens. A link target may first be looked up as a static value of
 * a described class, and its scheme then decides between the web view and the system.
 */
#include "framework/display/menu/OrvelMenuController.h"

#include <QJsonObject>

#include "framework/controllers/ScreenManager.h"
#include "framework/data/manifest/MenuSection.h"
#include "framework/display/DisplayServices.h"
#include "framework/services/remote/ServiceFlow.h"
#include "framework/utils/ClassLookup.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/base/Loose.h"

namespace {

const QString kSecureScheme = QStringLiteral("https");

} // namespace

OrvelMenuController::OrvelMenuController(const platform::Ref<OrvelMenu>& view, const QJsonObject& manifest)
    : view(view)
    , manifest(manifest)
{ }

void OrvelMenuController::onMenu(const QString& action)
{
    const MenuAction parsed = MenuAction::parse(action);
    switch (parsed.kind) {
    case MenuAction::Kind::ServiceFlow:
        runFlow(parsed.target);
        break;
    case MenuAction::Kind::Url:
        openLink(resolveLinkTarget(parsed.target));
        break;
    case MenuAction::Kind::Screen:
        openScreen(parsed.target);
        break;
    case MenuAction::Kind::None:
        break;
    }
}

// For "a.b.Links:urls.help" the class is "a.b.Links", the static member is "urls" and "help" is a
// key in the object it holds. A target with "://", without a colon or with a leading one is
// returned unchanged; an unknown class or an unreadable member gives an empty string.
QString OrvelMenuController::resolveLinkTarget(const QString& target)
{
    if (target.contains(QLatin1String("://")))
        return target;
    const int colon = int(target.indexOf(QLatin1Char(':')));
    if (colon <= 0)
        return target;
    const ClassDescription* description = ClassLookup::find(target.left(colon));
    const QStringList path = target.mid(colon + 1).split(QLatin1Char('.'));
    const MemberInfo* member = description ? description->find(path.first(), MemberScope::Static) : nullptr;
    if (!member || !member->read)
        return {};
    // Static members are read without an instance, hence the null.
    QJsonValue value = member->read(nullptr);
    for (int i = 1; i < path.size(); ++i)
        value = platform::loose::object(value).value(path.at(i));
    return platform::loose::text(value);
}

void OrvelMenuController::runFlow(const QString& name)
{
    ServiceFlow::executeFlow(name);
}

// The secure web opens in the app's web view; anything else goes to the system by the rule
// every outside link keeps, so a plain web address reaches the browser and a local file
// or a script opens nowhere.
void OrvelMenuController::openLink(const QString& target)
{
    const bool secure = OutsideLinks::clean(target).startsWith(kSecureScheme, Qt::CaseInsensitive);
    OutsideLinks::open(target, secure ? LinkPreference::WebView : LinkPreference::System);
}

void OrvelMenuController::openScreen(const QString& name)
{
    // The manager is held weakly; once it is gone the request does nothing.
    if (const auto manager = DisplayServices::screen_manager.lock())
        manager->addScreenByName(name);
}
