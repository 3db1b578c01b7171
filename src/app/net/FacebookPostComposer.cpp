/*
 * Puts post composers on the application container and takes them off again. Nothing here keeps a
 * list of open composers: the name given on opening is the one mark by which they are found for
 * closing. A maker has to be set before anything can open.
 */
#include "app/net/FacebookPostComposer.h"

#include "framework/display/DisplayServices.h"
#include "framework/services/remote/BaseService.h"
#include "platform/scene/Container.h"

using platform::Ref;

namespace {

// Held inside the function so that it exists at the first use, however early in start-up that
// comes.
FacebookPostComposer::Maker& maker()
{
    static FacebookPostComposer::Maker made;
    return made;
}

Ref<platform::Container> container()
{
    return std::dynamic_pointer_cast<platform::Container>(DisplayServices::application_container.lock());
}

} // namespace

void FacebookPostComposer::setMaker(Maker made)
{
    maker() = std::move(made);
    // No composer may stay above the session alert and the login screen, whichever
    // request met the end of the session.
    BaseService::setSessionEndTidy(CLASS_NAME, [] { closeAll(); });
}

bool FacebookPostComposer::open(
    const Ref<FacebookSharePayload>& payload, platform::Action onSubmit, platform::Action onClose)
{
    const auto parent = container();
    if (!parent || !maker())
        return false;
    const auto composer = maker()(payload, std::move(onSubmit), std::move(onClose));
    if (!composer)
        return false;
    composer->name = CLASS_NAME;
    parent->addChild(composer);
    return true;
}

int FacebookPostComposer::closeAll()
{
    const auto parent = container();
    if (!parent)
        return 0;
    int closed = 0;
    // The loop walks its own copy of the list, because removeChild changes the container's
    // children on the way.
    const auto children = parent->children();
    for (const auto& child : children)
        if (child->name == CLASS_NAME) {
            parent->removeChild(child);
            if (const auto item = std::dynamic_pointer_cast<DisplayItem>(child))
                item->kill();
            ++closed;
        }
    return closed;
}
