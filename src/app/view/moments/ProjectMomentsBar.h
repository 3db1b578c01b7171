// The strip of a project's top moments on its dashboard: an add button, then the moments'
// thumbnails with their share badges, dragged sideways. A thumbnail opens the moment viewer;
// the add button uploads a new moment, after which the dashboard reloads and the viewer
// opens on it. Hidden (and empty) for a project without sharing or with the bar turned off.
//
// Thumbnails show one by one as they arrive, each as a small texture of its own; once the
// whole batch has ended the bar is drawn again with all of them, from the image cache,
// packed into shared atlases. The bar listens on the dashboard's value object and to the
// app's return to the foreground, and lets go of all of it when it leaves the stage.
#pragma once

#include <QImage>
#include <vector>

#include "framework/display/components/CustomComponent.h"

class DragControl;
class OrvelButton;
class ProjectData;
class ProjectDashboardScreenVO;
class ThumbnailBatch;

namespace platform {
class Image;
class Quad;
class TextBox;
} // namespace platform

class ProjectMomentsBar : public CustomComponent
{
public:
    explicit ProjectMomentsBar(const QJsonObject& values = {});
    void construct() override;

    // Loads the moments again.
    void refresh();
    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.component.ProjectMomentsBar")};
    static inline const QString ADD_ART{QStringLiteral("mc_momentsbar_addbutton")};
    static inline const QString SHARES_ART{QStringLiteral("mc_momentsbar_shares")};
    static inline const QString POINTS_ART{QStringLiteral("mc_sharepoints")};
    static inline const QString POINTS_FONT{QStringLiteral("points")};
    static inline const QString POINTS_CHARS{QStringLiteral("+1234567890")};
    static inline const QString ADD_SEQUENCE{QStringLiteral("add_moment")};
    static inline const QString BLANK_SEQUENCE{QStringLiteral("blank_thumb")};
    static inline const QString THUMB_SUFFIX{QStringLiteral("_thumb")};
    static inline const QString CATEGORY{QStringLiteral("ProjectMomentsBar")};
    static inline const QString INDEX{QStringLiteral("index")};
    static inline const QString EMPTY_COPY{QStringLiteral(
        "Tap the \u2018Add To Gallery\u2019 button on the left to share your own photo to this project!")};
    static constexpr quint32 kBlankColor = 0xF0F0F0;
    static constexpr quint32 kTappedTint = 0x54BB6F;
    static constexpr quint32 kEmptyTextColor = 0x888888;
    static constexpr int kOpenDelayFrames = 10;
    static constexpr double kDragSpeed = 5;
    static constexpr double kDragMomentum = 0.97;
    static constexpr double kDragStartMm = 10;

    // What a test looks at.
    const platform::Ref<platform::Container>& strip() const { return strip_; }
    const platform::Ref<OrvelButton>& addButton() const { return addButton_; }
    std::vector<platform::Ref<OrvelButton>> thumbButtons() const;
    int placeholders() const;
    const platform::Ref<platform::TextBox>& emptyText() const { return emptyText_; }
    const platform::Ref<ThumbnailBatch>& batch() const { return batch_; }
    const platform::Ref<DragControl>& drag() const { return drag_; }
    double thumbSize() const { return thumb_; }
    double gap() const { return gap_; }
    int rebuilds() const { return rebuilds_; }

protected:
    void removeHandler() override;

private:
    void build();
    void drawTextures();
    SpriteSheetHelper::Sequences thumbSequence(int index, const QImage& image);
    void clearStrip();
    platform::Ref<platform::Image> addPlaceholder(double x);
    platform::Ref<OrvelButton> addThumbButton(int index, double x);
    void addDragArea();
    double stripEnd() const;
    double rowLimit() const;

    void loadData();
    void onData();
    void inspect();
    void onThumb(int index, const QImage& image);
    void onBatchFinished();
    void showEmpty();

    void tapAdd();
    void tapThumb(const platform::Ref<OrvelButton>& button);
    void openViewer(int index, const QString& context);
    void checkDrag();
    void adjust();
    void onTransitionComplete();
    void setDisabled(bool disabled);
    void leave();

    platform::Ref<ProjectDashboardScreenVO> vo() const;
    platform::Ref<ProjectData> project() const { return project_.lock(); }

    platform::Weak<ProjectData> project_;
    bool shown_ = false;
    double thumb_ = 0;
    double gap_ = 0;
    platform::Ref<platform::Quad> background_;
    platform::Ref<platform::Container> strip_;
    platform::Ref<OrvelButton> addButton_;
    platform::Ref<platform::TextBox> emptyText_;
    // The placeholders of the batch under way, by moment index.
    std::vector<platform::Weak<platform::Image>> waiting_;
    platform::Ref<ThumbnailBatch> batch_;
    QStringList urls_;
    platform::Ref<DragControl> drag_;
    bool built_ = false;
    bool disabled_ = false;
    bool tapPending_ = false;
    bool gone_ = false;
    bool holdsFont_ = false;
    int rebuilds_ = 0;
};
