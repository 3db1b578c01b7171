// The view of a photo upload component: the member takes photos with the camera or picks
// them from the gallery, up to the component's maximum; they are kept as JPEG files in the
// component's folder of the mission media folder and shown as a grid, and a tap on one
// opens the pager "gallery_ui", where they can be swiped through and deleted. Nothing is
// sent while the member works: the answer is the list of stored files, uploaded when the
// mission is submitted, so the photos survive leaving the screen and restarting the app.
#pragma once

#include <QImage>
#include <QList>
#include <vector>

#include "app/view/missions/MediaUploadMissionComponent.h"

class ImageLoader;
class ImageUploadMissionComponentData;

class ImageUploadMissionComponent : public MediaUploadMissionComponent
{
public:
    static inline const QString CLASS_NAME{QStringLiteral("ImageUploadMissionComponent")};
    static inline const QString GALLERY_UI{QStringLiteral("gallery_ui")};
    static constexpr int kJpegQuality = 80;

    using MediaUploadMissionComponent::construct;
    using MediaUploadMissionComponent::MediaUploadMissionComponent;

    QJsonValue result() const override;

    // The choice of camera or gallery, as a tap on the add cell opens it.
    void chooseSource();
    // What the choice alert's answer does: 0 the camera, 1 the gallery.
    void act(int answer);

    // Saves the pictures in the folder, one file each, behind the loading overlay; then the
    // view (if still there) rebuilds. A picture that cannot be written is reported to the
    // member. Runs to its end whatever becomes of the view.
    static void storePhotos(const QList<QImage>& pictures, const QString& folder,
        platform::Weak<ImageUploadMissionComponent> view);

protected:
    platform::Ref<MediaUploadComponentData> media() const override;
    QString addArt() const override { return QStringLiteral("mc_imageupload_block"); }
    QString pendingArt() const override { return QStringLiteral("mc_imageupload_pending"); }
    int maxCells() const override;
    QStringList entries() const override;
    platform::Ref<SpriteSequence> startPicture(int n, const QString& entry) override;
    void onAddTapped() override { chooseSource(); }
    void onCellTapped(int n) override;
    void removeHandler() override;

private:
    platform::Ref<ImageUploadMissionComponentData> record() const;
    void received(const QList<QImage>& pictures);

    std::vector<platform::Ref<ImageLoader>> loaders_;
};
