// How the program starts the framework, until the app's main class takes this over: the
// process-wide hooks the framework reads (classes, system, descriptor, analytics, the
// system's link hand-off), the built-in configuration with the command line's overrides,
// the built-in manifest, and Orvel made on the native stage.
#pragma once

#include <QDomDocument>
#include <QJsonObject>
#include <optional>

#include "framework/core/Orvel.h"

namespace platform {
struct LaunchOptions;
}

// Once per process, before the framework starts.
void registerFramework();

// The configuration built into the program, with --gateway in place of the gateway that its
// "environment" value names and --debug turning debug mode on. Empty when it cannot be read.
std::optional<QDomDocument> builtInConfiguration(const platform::LaunchOptions& options);
std::optional<QJsonObject> builtInManifest();

// A link that a later start of the program hands to this one. On a phone the system brings
// the app to the front for it and the app acts on the link as it comes back; a window that
// is in front already is given that same return, so that the link is not left waiting.
void handOverLink(const QString& link);

// Makes Orvel::core from the built-in files; ready runs once the framework is up.
platform::Ref<Orvel> startFramework(
    platform::Ref<NativeStage> stage, const platform::LaunchOptions& options, platform::Action ready);
