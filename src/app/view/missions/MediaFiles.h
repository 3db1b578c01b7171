// What the photo and video upload views do alike with the files of a mission media folder
// and with the member: name a new photo, delete a stored file by the path below the
// storage directory, and tell the member in an alert with OK when the storage fails.
#pragma once

#include <QString>

#include "platform/base/Callback.h"

namespace media_files {

// A name in the folder that no file has yet: the time in milliseconds followed by ".jpg",
// counted up past names already taken, so photos saved in one millisecond stay apart and
// the folder still lists them in the order they were saved.
QString newPhotoName(const QString& folder, qint64 now_ms);

// The path below the storage directory of a stored file given by its file URL or native
// path; empty for one outside it.
QString storagePath(const QString& url_or_native_path);

// Deletes the stored file; true once it is gone.
bool deleteStored(const QString& url_or_native_path);

// An alert of the texts of category "MissionScreen" with one OK; then runs when it closes,
// or at once without the dialog service (the texts go to the debug log).
void tell(const QString& title_id, const QString& message_id, platform::Action then = {});
// The same with texts as they stand.
void alert(const QString& title, const QString& message, platform::Action then = {});

} // namespace media_files
