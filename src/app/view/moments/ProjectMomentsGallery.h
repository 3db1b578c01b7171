// The moments tab of a project's dashboard: every moment of the project as a square tile
// in a grid, led by an add tile. A tile opens the moment viewer on its moment; the add tile
// uploads a new moment. It shares the dashboard's value object with the moments bar, so
// that each can have the other load again.
//
// Tiles stand as grey placeholders until their thumbnails arrive, each as a texture of its
// own; once every one has arrived they are drawn again from the image cache into shared
// atlases. Leaving the stage abandons the loads and frees the textures.
#pragma once

#include <QImage>
#include <vector>

#include "app/view/chrome/ThumbnailGrid.h"
#include "framework/display/components/CustomComponent.h"

class OrvelButton;
class ProjectData;
class ProjectDashboardScreenVO;

namespace platform {
class Quad;
}

class ProjectMomentsGallery : public CustomComponent
{
public:
    explicit ProjectMomentsGallery(const QJsonObject& values = {});
    void construct() override;

    // Loads the moments again; with returnToBlank the bar loads too and the grid turns to
    // placeholders meanwhile (the pull-to-refresh of the tab).
    void refresh(bool returnToBlank = true);
    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ProjectMomentsGallery")};
    static inline const QString ADD_ART{QStringLiteral("mc_addmomentbutton")};
    static inline const QString ACTION_ADD_MOMENT{QStringLiteral("actionAddMoment")};
    static inline const QString BLANK_SEQUENCE{QStringLiteral("blank_thumb")};
    static inline const QString ADD_SEQUENCE{QStringLiteral("add_button")};
    static inline const QString THUMB_SUFFIX{QStringLiteral("_thumb")};
    static inline const QString PACK_SUFFIX{QStringLiteral("_thumbs")};
    static inline const QString INDEX{QStringLiteral("index")};
    static constexpr quint32 kBlankColor = 0xF0F0F0;
    static constexpr quint32 kTappedTint = 0x54BB6F;
    static constexpr int kOpenDelayFrames = 10;
    static constexpr double kTileDesign = 400;
    static constexpr double kGapDesign = 10;
    static constexpr double kLoadingDesign = 400;
    static constexpr int kLoadingIconId = 1;

    // What a test looks at.
    const ThumbnailGrid& grid() const { return grid_; }
    const platform::Ref<platform::Container>& tiles() const { return tiles_; }
    std::vector<platform::Ref<OrvelButton>> tileButtons() const;
    const platform::Ref<platform::Quad>& spacer() const { return spacer_; }
    const platform::Ref<ThumbnailBatch>& batch() const { return batch_; }
    bool consolidated() const { return consolidated_; }
    bool loading() const { return loadingPanel_ != nullptr; }

protected:
    void removeHandler() override;

private:
    void drawBaseTextures();
    void showLoading();
    void loadData();
    void onData();
    void build();
    void placeSpacer();
    void loadThumbs();
    void onThumb(int index, const QImage& image);
    void consolidate();
    platform::Ref<SpriteSequence> thumbSequence(int index, const QImage& image) const;
    platform::Ref<OrvelButton> tileButton(
        const platform::Ref<TexturePack>& pack, const QString& sequence, int index);
    void replaceTile(int index, const platform::Ref<OrvelButton>& button);
    void freePacks();

    void tapAdd();
    void tapTile(const platform::Ref<OrvelButton>& button);
    void updateTapArea();
    void leave();

    platform::Ref<ProjectDashboardScreenVO> vo() const;
    platform::Ref<ProjectData> project() const { return project_.lock(); }

    platform::Weak<ProjectData> project_;
    ThumbnailGrid grid_;
    platform::Ref<platform::Quad> spacer_;
    platform::Ref<platform::Container> tiles_;
    platform::Ref<platform::Container> loadingPanel_;
    platform::Ref<ThumbnailBatch> batch_;
    bool consolidated_ = false;
    bool disabled_ = false;
    bool gone_ = false;
};
