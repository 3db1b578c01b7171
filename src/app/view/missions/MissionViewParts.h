// What the answer, content and scan views of a mission share: their texts, the gaps they
// stack their controls with, the mission states that lock them, and the one rule for the
// addresses of server pictures.
#pragma once

#include <QString>

#include "platform/art/StyleSheet.h"

class ProjectMissionData;

namespace mission_parts {

inline const QString CATEGORY{QStringLiteral("MissionScreen")};
// The wrapped text art of the mission views.
inline const QString BODY_TEXT_ART{QStringLiteral("mc_mcomp_bodytext")};
// What the native fields of the mission views show until the member types.
inline const QString PLACEHOLDER{QStringLiteral("Tap to Type")};

// A text of the mission screen, or of the global category.
QString text(const QString& id);
QString global(const QString& id);
// A button's label: the record's own, shown as plain text, or else that text of the screen.
QString labelOr(const QString& own, const QString& fallback_id);

// The server's style sheet for rich text; empty before the presets exist.
platform::StyleSheet presetSheet();

// Design pixels: half the spacing inside a group, the fraction dropped, and the whole
// spacing at the device's text size. Views scale them.
double halfGap();
double fontGap();
double groupGap();

// Whether the member may still change the mission's answers; a missing mission locks.
bool isComplete(const ProjectMissionData* mission);
bool isViewable(const ProjectMissionData* mission);

// Whether the operating system the app behaves as is this one.
bool osIs(const QString& os);

// An address the server gave for a picture: only a web address is fetched.
bool isWebAddress(const QString& address);

} // namespace mission_parts
