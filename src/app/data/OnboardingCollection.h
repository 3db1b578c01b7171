// The help overlay of one page: a short series of slides that explain a screen (or a tab
// of the project dashboard, "ProjectDashboardScreen|2"), shown once over it the first time
// the member arrives there.
#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "platform/base/Object.h"

// One page of an overlay; each part is shown when it is there and not empty.
struct OnboardingSlide
{
    QString text_top;
    QString image_url;
    QString text_bottom;

    void importFromObject(const QJsonObject& obj);
};

class OnboardingCollection : public platform::Object
{
public:
    QString id;
    QString page_name;
    QString description;

    bool user_viewed() const { return user_viewed_; }
    void set_user_viewed(bool value) { user_viewed_ = value; }

    void importFromObject(const QJsonObject& obj);
    // Null when there is no such slide.
    const OnboardingSlide* getSlide(int page = 0) const;
    int total_slides() const { return slides_ ? int(slides_->size()) : 0; }

private:
    bool user_viewed_ = false;
    std::optional<std::vector<OnboardingSlide>> slides_;
};
