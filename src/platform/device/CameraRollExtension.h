// The device's gallery: the member picks photos or a video, behind the gallery permission.
//
// A pick reports the assets chosen; each is then loaded as a picture at full size or
// fetched as a file. A fetched file is a copy that belongs to the app, which may move it and
// later delete it: the member's own file always stays where it was.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "platform/device/CameraExtension.h"

namespace platform {

struct BrowseOptions
{
    MediaKind kind = MediaKind::Image;
    int maximumCount = 1;
    bool loadBitmaps = false; // load every picked picture at once
    bool systemPicker = true; // the system's own picker rather than the extension's
    bool closeWhenCountReached = true;
};

struct PickedAsset
{
    MediaKind kind = MediaKind::Image;
    // Where the asset lives; the member's own file, to be read but never changed.
    QString url;
};

class CameraRollExtension : public PermissionedExtension
{
public:
    QString id() const override { return ExtensionId::CameraRoll; }

    // Opens the picker; the member's answer comes as cancelled or selected.
    virtual void browse(const BrowseOptions& options) = 0;
    // Answers with assetLoaded or assetError.
    virtual void loadAsset(const PickedAsset& asset) = 0;
    // Answers with fileFetched or fileError.
    virtual void fetchFile(const PickedAsset& asset) = 0;

    Signal<> cancelled;
    Signal<const QList<PickedAsset>&> selected;
    Signal<> loadingStarted;
    Signal<const PickedAsset&, const QImage&, ImageOrientation> assetLoaded;
    Signal<const PickedAsset&, const QString&> assetError;
    // The copy's native path.
    Signal<const PickedAsset&, const QString&> fileFetched;
    Signal<const PickedAsset&, const QString&> fileError;
};

} // namespace platform
