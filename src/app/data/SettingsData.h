// The member's settings. They live inside the member record and are saved with it; each
// one is applied to the device as it changes (the sound volume, push registration).
#pragma once

#include <QJsonObject>
#include <functional>

#include "platform/base/FieldTable.h"

class SettingsData
{
public:
    static const platform::FieldTable<SettingsData> fields;

    bool sound = false;
    bool notifications = false;
    bool emails = false;
    // The push permission question has been asked.
    bool notification_prompted = false;
    bool help_overlays = true;

    // Push registration for the "notifications" setting: true registers (skipping the
    // refusal timer), false unregisters. Set at start-up once the push bridge is up;
    // without it the setting is only stored.
    static inline std::function<void(bool on)> pushRegistration;

    QJsonObject exportToObject() const { return fields.exportTo(*this); }
    // Each key sets and applies its setting; a key that names none is logged and skipped.
    void importFromObject(const QJsonObject& obj);
    // Stores and applies one setting, and saves the signed-in member when it changed
    // ("notifications" always saves).
    void applySetting(const QString& key, bool value);
};
