/*
 * Applies the member's on/off settings and keeps record and device in step. An import passes its
 * known keys one by one to applySetting, which writes the field through the shared table, then
 * acts on the device, then saves the member. Import, lookup and export all use that table, so a
 * setting left out of it can be neither imported nor exported.
 */
#include "app/data/SettingsData.h"

#include "app/controllers/AppReach.h"
#include "app/data/QuilloryUserData.h"
#include "framework/sound/OrvelSound.h"
#include "framework/utils/DebugUtils.h"

using namespace platform;

const FieldTable<SettingsData> SettingsData::fields{
    {"sound", &SettingsData::sound},
    {"notifications", &SettingsData::notifications},
    {"emails", &SettingsData::emails},
    {"notification_prompted", &SettingsData::notification_prompted},
    {"help_overlays", &SettingsData::help_overlays},
};

void SettingsData::importFromObject(const QJsonObject& obj)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (!fields.find(it.key())) {
            DebugUtils::log(QStringLiteral("SettingsData.importFromObject :: Attempt to import key '")
                + it.key() + QStringLiteral("' failed."));
            continue;
        }
        // Each changed key saves by itself, so importing three changed settings for a signed-in
        // member saves three times.
        applySetting(it.key(), loose::truth(it.value()));
    }
}

void SettingsData::applySetting(const QString& key, bool value)
{
    DebugUtils::log(QStringLiteral("SettingsData.applySettings - ") + key + u':'
        + (value ? QStringLiteral("true") : QStringLiteral("false")));
    const Field<SettingsData>* field = fields.find(key);
    if (!field)
        return;
    // Read before the write below, as the comparison at the end needs the old value.
    bool before = loose::truth(field->get(*this));
    field->set(*this, value);

    if (key == QStringLiteral("sound")) {
        OrvelSound::set_sound_volume(value ? 1 : 0);
    } else if (key == QStringLiteral("notifications")) {
        if (pushRegistration)
            pushRegistration(value);
        // Registration is the device's business, so the choice is always kept.
        before = !value;
    }

    const auto member = AppReach::currentMember();
    // Applying sound as true when it is already true sets the volume again but saves nothing.
    if (before != value && member) {
        DebugUtils::log(QStringLiteral("SettingsData.applySettings - Saving new setting to local data"));
        member->saveToLocalData();
    }
}
