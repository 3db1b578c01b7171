// The member's profile surveys: a first row that opens the edit-profile form, then one row
// per survey the server names, each with the member's progress in it. A survey opens in the
// web view (or, for a plain-http page on iOS, the system's browser); when the member comes
// back the profile is fetched again and the screen rebuilt, so the bars are current.
// Category 0 of the profile body.
#pragma once

#include <vector>

#include "framework/display/components/CustomComponent.h"

class OrvelButton;
struct ProfileSurveyData;

class ProfileQuestionListComponent : public CustomComponent
{
public:
    static inline const QString ART{QStringLiteral("mc_profile_question")};
    static inline const QString EDIT_PROFILE_SCREEN{QStringLiteral("EditProfileScreen")};
    static constexpr int EDIT_PROFILE_ROW = -1;
    static constexpr quint32 kDoneLabelColor = 0xCCCCCC;
    static constexpr quint32 kToDoLabelColor = 0x4AB969;
    static constexpr quint32 kPressedColor = 0x00B8DE;
    static constexpr double kLabelGap = 20;
    static constexpr double kBarHeight = 5;
    static constexpr int kOpenDelayFrames = 5;

    explicit ProfileQuestionListComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    // Gives each unnamed survey its built-in name, in the records themselves.
    static void nameSurveys(std::vector<ProfileSurveyData>& surveys);
    static QString sequenceOf(int id) { return QString::number(id) + QStringLiteral("_item"); }

    const std::vector<platform::Ref<OrvelButton>>& rows() const { return rows_; }
    // The label each row shows and its progress, by row (the edit-profile row first).
    struct Drawn
    {
        QString label;
        double progress = 0;
        bool done = false;
        quint32 labelColor = 0;
    };
    const std::vector<Drawn>& drawn() const { return drawn_; }

private:
    void draw();
    void stack();
    void onRow(int id);
    void openSurvey(int index);
    void onSurveyClosed();

    std::vector<platform::Ref<OrvelButton>> rows_;
    std::vector<Drawn> drawn_;
    bool disabled_ = false;
};
