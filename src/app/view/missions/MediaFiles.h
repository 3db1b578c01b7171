// The steps the photo and the video upload views take alike with the member's media: the
// choice of camera or gallery, keeping what was delivered in the component's folder behind
// the loading overlay, naming a new photo, and deleting a stored file, each failure told
// to the member in an alert with OK.
//
// A kind ("image" or "video") leads the field ids of category "MissionScreen" that a step
// shows: kind + "_upload_choice_header", kind + "_loading_message",
// kind + "_save_failed_header", kind + "_delete_failed_header" and so on.
#pragma once

#include <QString>

#include "platform/base/Callback.h"
#include "platform/base/Object.h"

class MediaUploadMissionComponent;

namespace media_files {

inline const QString IMAGES{QStringLiteral("image")};
inline const QString VIDEOS{QStringLiteral("video")};

// The choice alert: camera (answer 0), gallery (1) or Cancel (2). Without the dialog
// service (a desktop development build) nothing opens.
void chooseSource(const QString& kind, platform::Callback<void(int answer)> answered);

// Keeps what the camera or the gallery delivered: the loading overlay opens while the view
// is there, store runs on the next frame (so the overlay is on screen first) and says
// whether everything was kept; then the overlay and the view's dimming go, the view lists
// its folder again, and a failure is told. Runs to its end whatever becomes of the view.
void keepDelivered(
    const QString& kind, platform::Callback<bool()> store, platform::Weak<MediaUploadMissionComponent> view);

// A name in the folder that no file has yet: the time in milliseconds followed by ".jpg",
// counted up past names already taken, so photos saved in one millisecond stay apart and
// the folder still lists them in the order they were saved.
QString newPhotoName(const QString& folder, qint64 now_ms);

// Deletes the stored file; true once it is gone.
bool deleteStored(const QString& url_or_native_path);
// The same, telling the member when the file is still there.
bool deleteOrTell(const QString& kind, const QString& url_or_native_path);

// An alert of the texts of category "MissionScreen" with one OK; then runs when it closes,
// or at once without the dialog service (the texts go to the debug log).
void tell(const QString& title_id, const QString& message_id, platform::Action then = {});
// The same with texts as they stand.
void alert(const QString& title, const QString& message, platform::Action then = {});

} // namespace media_files
