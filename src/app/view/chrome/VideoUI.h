// The preview of a video the member has just recorded, the overlay behind the manifest key
// "video_ui": the film plays in the native player above two buttons, DELETE (which deletes
// the file and tells the opener) and CLOSE. Without a media player nothing plays and both
// buttons still work.
//
// build() takes (video_path: QString, onDelete: platform::Action).
#pragma once

#include "app/view/chrome/PreviewOverlay.h"

class VideoUI : public PreviewOverlay
{
public:
    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.VideoUI")};

    explicit VideoUI(const QJsonObject& entry = {});

    void build(const BuildArguments& args) override;
    void build(const QString& video_path, platform::Action onDelete = {});

    // Deletes the file, tells the opener and closes.
    void deleteVideo();
    // Fades out; a second call, or a button tapped meanwhile, does nothing.
    void close();

    const QString& video_path() const { return videoPath_; }
    // Where the film plays, in the native stage's pixels.
    QRectF playerRect() const { return playerRect_; }

protected:
    void onRemove() override;

private:
    void play();

    QString videoPath_;
    platform::Action onDelete_;
    QRectF playerRect_;
};
