// Stand-ins for the answer, photo, video and Facebook mission views, for tests of the body
// and the submission that give answers directly rather than through each view's own input:
// each behaves as its kind does towards the screen's body and the submission (a text pair,
// an answer given and saved at once, photos and videos as the files in their record's folder).
#pragma once

#include <QJsonArray>

#include "app/data/AnswerComponentData.h"
#include "app/data/ShareComponentData.h"
#include "app/data/UploadComponentData.h"
#include "app/view/missions/MissionClasses.h"
#include "app/view/missions/MissionComponent.h"
#include "framework/textures/TexturePack.h"
#include "platform/scene/Quad.h"

namespace mission_test {

// A component view as the answer views behave: a text pair with the record's heading, an
// answer the member gives (give) that ticks it and is saved at once.
class StandInAnswer : public MissionComponent
{
public:
    using MissionComponent::construct;
    using MissionComponent::MissionComponent;

    platform::Ref<SpriteSequence> create() override
    {
        QString heading = QStringLiteral("A question");
        if (const auto text = std::dynamic_pointer_cast<TextFieldMissionComponentData>(component_data()))
            heading = text->heading;
        return createTextPair(heading);
    }
    void construct(const platform::Ref<TexturePack>& tp, const QString& sequence) override
    {
        addTextPair(tp, sequence);
        handleSuccess(component_data()->component_completed);
    }
    QJsonValue result() const override { return answer; }

    // The view grows, as a photo view does when a photo is added.
    void grow(double by)
    {
        auto pad = platform::make<platform::Quad>(10, by, 0xFFFFFF);
        pad->setY(bounds(this).bottom());
        addChild(pad);
        announceResize();
    }

    void give(const QJsonValue& value)
    {
        answer = value;
        handleSuccess(true, true);
        reportResult();
    }

    QJsonValue answer = QString();
};

// A photo or video view: its answer is the files waiting in its record's folder.
class StandInFiles : public StandInAnswer
{
public:
    using StandInAnswer::StandInAnswer;
    // Ticked while files wait, as the photo view does after each add or delete.
    void filesChanged() { handleSuccess(!result().isNull(), true); }
    QJsonValue result() const override
    {
        std::optional<QStringList> files;
        if (const auto photos = std::dynamic_pointer_cast<ImageUploadMissionComponentData>(component_data()))
            files = photos->getAllPaths();
        if (const auto videos = std::dynamic_pointer_cast<VideoUploadMissionComponentData>(component_data()))
            files = videos->getAllPaths();
        return files ? QJsonValue(QJsonArray::fromStringList(*files)) : QJsonValue(QJsonValue::Null);
    }
};

// The Facebook view: its answer is whether the member ticked it.
class StandInFacebook : public StandInAnswer
{
public:
    using StandInAnswer::StandInAnswer;
    QJsonValue result() const override
    {
        const auto record = std::dynamic_pointer_cast<FacebookMissionComponentData>(component_data());
        return record && record->completed;
    }
};

// Registers the stand-ins under the real views' names, over the real ones.
inline void registerStandInViews()
{
    registerMissionClasses();
    for (const char* name : {"TextFieldMissionComponent", "HashtagMissionComponent", "RatingMissionComponent",
             "MultiSelectMissionComponent", "HeaderMissionComponent"})
        MissionComponentRegistry::add<StandInAnswer>(QString::fromLatin1(name));
    for (const char* name : {"ImageUploadMissionComponent", "VideoUploadMissionComponent"})
        MissionComponentRegistry::add<StandInFiles>(QString::fromLatin1(name));
    MissionComponentRegistry::add<StandInFacebook>(QStringLiteral("FacebookMissionComponent"));
}

} // namespace mission_test
