/*
 * Merges server replies into a help overlay. Texts and slides change only when the reply gives
 * them, so a partial reply keeps the rest, while a given slide list replaces the old one whole.
 */
#include "app/data/OnboardingCollection.h"

#include <QJsonArray>

#include "platform/base/Loose.h"

using namespace platform;

namespace {

void copyText(const QJsonObject& obj, const char* key, QString& field)
{
    const QString name = QString::fromLatin1(key);
    if (loose::given(obj, name))
        field = loose::text(obj.value(name));
}

} // namespace

void OnboardingSlide::importFromObject(const QJsonObject& obj)
{
    copyText(obj, "text_top", text_top);
    copyText(obj, "image_url", image_url);
    copyText(obj, "text_bottom", text_bottom);
}

void OnboardingCollection::importFromObject(const QJsonObject& obj)
{
    copyText(obj, "id", id);
    copyText(obj, "page_name", page_name);
    copyText(obj, "description", description);
    // Only a JSON true counts, and a reply without it does not clear a viewing already recorded.
    if (obj.value(QStringLiteral("user_viewed")) == QJsonValue(true))
        user_viewed_ = true;
    if (!loose::given(obj, QStringLiteral("slides")))
        return;
    std::vector<OnboardingSlide> slides;
    for (const auto& item : loose::array(obj.value(QStringLiteral("slides")))) {
        OnboardingSlide slide;
        slide.importFromObject(loose::object(item));
        slides.push_back(slide);
    }
    slides_ = std::move(slides);
}

const OnboardingSlide* OnboardingCollection::getSlide(int page) const
{
    if (page < 0 || page >= total_slides())
        return nullptr;
    // The range check also covers absent slides, whose total is 0. The pointer leads into the
    // vector, so it is invalid after the next import that brings slides.
    return &(*slides_)[size_t(page)];
}
