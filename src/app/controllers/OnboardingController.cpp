/*
 * Keeps the overlay collections in an optional list that stays unset until an import takes effect.
 * An import builds a new list, swaps it in whole and stamps the time from which requires_update()
 * measures its age. The lookups return null and the marking methods do nothing while there is no
 * list.
 */
#include "app/controllers/OnboardingController.h"

#include <QJsonArray>

#include "framework/utils/DateUtils.h"

using namespace platform;

void OnboardingController::importFromObject(const QJsonObject& obj)
{
    const QJsonValue data = obj.value(QStringLiteral("data"));
    if (!data.isArray() || data.toArray().isEmpty())
        return;
    std::vector<Ref<OnboardingCollection>> collections;
    for (const auto& item : data.toArray()) {
        auto collection = make<OnboardingCollection>();
        collection->importFromObject(item.toObject());
        collections.push_back(collection);
    }
    // The earlier objects are replaced, not updated: a Ref handed out before points to a
    // collection that markAsRead() no longer reaches.
    collections_ = std::move(collections);
    last_update = double(DateUtils::now().toMSecsSinceEpoch());
}

bool OnboardingController::requires_update() const
{
    return !collections_
        || double(DateUtils::now().toMSecsSinceEpoch()) - last_update
        > kStaleAfterMinutes * DateUtils::ONE_MINUTE;
}

Ref<OnboardingCollection> OnboardingController::getCollectionById(const QString& id) const
{
    if (collections_)
        for (const auto& collection : *collections_)
            if (collection->id == id)
                return collection;
    return nullptr;
}

Ref<OnboardingCollection> OnboardingController::getCollectionByPageName(const QString& page_name) const
{
    // A null and an empty QString compare equal, so without the null test an empty page_name would
    // match a collection that has none.
    if (collections_)
        for (const auto& collection : *collections_)
            if (!collection->page_name.isNull() && collection->page_name.toLower() == page_name.toLower())
                return collection;
    return nullptr;
}

Ref<OnboardingCollection> OnboardingController::getCollectionByIndex(int index) const
{
    // total_collections() is 0 without a list, so this test also guards the dereference below.
    if (index < 0 || index >= total_collections())
        return nullptr;
    return (*collections_)[size_t(index)];
}

void OnboardingController::markAsRead()
{
    if (collections_)
        for (const auto& collection : *collections_)
            collection->set_user_viewed(true);
}

void OnboardingController::markAsUnread()
{
    if (collections_)
        for (const auto& collection : *collections_)
            collection->set_user_viewed(false);
}
