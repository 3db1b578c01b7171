/*
 * Turns the general component stack into five concrete screens, chiefly by choosing rules. Each
 * constructor passes a freshly filled rules value to the base, which keeps its own copy and reads
 * it while building and scrolling. A rule not set here keeps the default from ComponentStackRules,
 * so changing a default there changes these screens too. Only the project message adds a step of
 * its own, after its groups are built.
 */
#include "app/screens/ComponentStackTemplates.h"

#include "app/data/ProjectData.h"
#include "app/data/ProjectMessageData.h"
#include "app/data/ProjectMessageScreenVO.h"

using Rules = ComponentStackRules;

namespace {

Rules scrollableRules()
{
    Rules rules;
    rules.order = Rules::Order::HeaderFooterBody;
    rules.drawsPictures = true;
    rules.padding = Rules::Padding::PresetElseSpacing;
    rules.clamp = Rules::Clamp::ElasticPerPreset;
    rules.locks = Rules::Locks::AllGroupsEnabledWhileGliding;
    rules.footer = Rules::Footer::WholePixels;
    rules.hidesNativeFields = true;
    return rules;
}

// Scrolls, padding and clamp stay at their defaults: the body always gets a scroll control, ends
// one vertical spacing above the footer and can't be pulled past its top.
Rules messageRules()
{
    Rules rules;
    rules.order = Rules::Order::HeaderBodyFooter;
    rules.locks = Rules::Locks::AllGroups;
    rules.hidesNativeFields = true;
    return rules;
}

Rules newsRules()
{
    Rules rules;
    rules.order = Rules::Order::HeaderFooterBody;
    rules.drawsPictures = true;
    // A body 700 high in a room of 800 gets no scroll control; at 900 it gets one.
    rules.scrolls = Rules::Scrolls::WhileTaller;
    return rules;
}

Rules helpListRules()
{
    Rules rules;
    rules.order = Rules::Order::BodyFooterByHand;
    rules.scrolls = Rules::Scrolls::WhileTaller;
    // With no padding the body's end stops right at the bottom of its room: room 800 and body 1000
    // let it move up to -200.
    rules.padding = Rules::Padding::None;
    return rules;
}

// The scroll head sits a little right of the viewport, clear of the indented article.
constexpr double kHelpItemScrollHeadPosition = 1.05;

Rules helpItemRules()
{
    // Starts from the list's rules, so a change to those reaches the article as well.
    Rules rules = helpListRules();
    rules.indentsBody = true;
    rules.spacingAboveFooter = true;
    rules.scrollHeadPosition = kHelpItemScrollHeadPosition;
    return rules;
}

} // namespace

ScrollableComponentScreen::ScrollableComponentScreen(int manifest_id)
    : ComponentStackScreen(manifest_id, scrollableRules())
{ }

ProjectMessageScreen::ProjectMessageScreen(int manifest_id)
    : ComponentStackScreen(manifest_id, messageRules())
{ }

// Only the entry of this name titles the header with the project; "MessageScreen" on the
// same template keeps its preset label.
void ProjectMessageScreen::afterBuild()
{
    if (!manifest() || manifest()->name != SCREEN_NAME)
        return;
    // Any missing link in this chain, including a project that no longer exists behind the weak
    // reference, leaves the header as it was.
    const auto vo = std::dynamic_pointer_cast<ProjectMessageScreenVO>(valueObject());
    const auto message = vo ? std::dynamic_pointer_cast<ProjectMessageData>(vo->message) : nullptr;
    const auto project = message ? message->project_data.lock() : nullptr;
    if (project)
        addHeader(project->name.toUpper());
}

NewsListScreen::NewsListScreen(int manifest_id)
    : ComponentStackScreen(manifest_id, newsRules())
{ }

HelpListScreen::HelpListScreen(int manifest_id)
    : ComponentStackScreen(manifest_id, helpListRules())
{ }

HelpItemScreen::HelpItemScreen(int manifest_id)
    : ComponentStackScreen(manifest_id, helpItemRules())
{ }
