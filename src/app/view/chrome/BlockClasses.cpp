/*
 * Files six component classes in CustomComponentRegistry, each under its own CLASS_PATH, so the
 * call has to come before a manifest that names one of them is built.
 */
#include "app/view/chrome/BlockClasses.h"

#include "app/view/chrome/CustomButton.h"
#include "app/view/chrome/DividerComponent.h"
#include "app/view/chrome/InfoCategoryComponent.h"
#include "app/view/chrome/TextBlocks.h"

void registerBlockClasses()
{
    CustomComponentRegistry::add<SubHeading>(SubHeading::CLASS_PATH);
    CustomComponentRegistry::add<BodyText>(BodyText::CLASS_PATH);
    CustomComponentRegistry::add<PreAuthHeading>(PreAuthHeading::CLASS_PATH);
    CustomComponentRegistry::add<DividerComponent>(DividerComponent::CLASS_PATH);
    CustomComponentRegistry::add<CustomButton>(CustomButton::CLASS_PATH);
    CustomComponentRegistry::add<InfoCategoryComponent>(InfoCategoryComponent::CLASS_PATH);
}
