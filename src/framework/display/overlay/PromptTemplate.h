// What the framework's two message boxes share: a card of library art with a heading, a
// body that grows with its text and one button per label, over the dimmed screen. The
// caller hears which label was chosen once the prompt has gone. PromptTemplate1 stacks
// every button in the look of the first; PromptTemplate2 shows at most two, each where the
// art puts it.
//
// build() takes (heading: QString, body: QString, labels: QStringList,
// onSelect: platform::Callback<void(int)>, viewPort: QRectF); a null viewPort keeps the
// whole area. onSelect gets the 0-based index of the chosen label (a callback without a
// parameter serves as well).
#pragma once

#include <QPointF>
#include <QStringList>
#include <vector>

#include "framework/display/overlay/OrvelUIOverlay.h"
#include "platform/base/Callback.h"

namespace platform {
class Clip;
class Container;
} // namespace platform
class OrvelButton;
class SpriteSequence;

class PromptTemplate : public OrvelUIOverlay
{
public:
    using SelectCallback = platform::Callback<void(int)>;

    // The named parts of the prompt art.
    static inline const QString mBackground{QStringLiteral("bg")};
    static inline const QString mHeading{QStringLiteral("heading")};
    static inline const QString mBody{QStringLiteral("body")};
    static inline const QString mButton1{QStringLiteral("button1")};
    static inline const QString mButton2{QStringLiteral("button2")};

    static constexpr int kTweenFrames = 5;
    static constexpr int kStaggerFrames = 2;
    static constexpr double kSlideDistance = 30;
    static constexpr double kViewPortMargin = 40;

    void build(const BuildArguments& args) override;
    void build(const QString& heading, const QString& body, const QStringList& labels,
        SelectCallback onSelect = {}, const QRectF& viewPort = {});

    // As a tap on the button of that label; nothing when there is none or the buttons are
    // already locked.
    void triggerChoice(int id);

    const QString& asset() const { return asset_; }
    platform::Ref<platform::Container> content() const { return content_; }
    int buttonCount() const { return int(buttons_.size()); }

protected:
    PromptTemplate(const QJsonObject& entry, const QJsonObject& backdropEntry);

    struct Parts
    {
        platform::Ref<platform::Clip> art;
        platform::Ref<platform::Clip> button1;
        platform::Ref<platform::Clip> button2;
        double scale = 1;
        double pad = 0;
    };

    // How many of the labels get a button.
    virtual int buttonsFor(int labels) const = 0;
    // Rasterises the buttons into sequences j + "_button".
    virtual void drawButtons(const Parts& parts, const QStringList& labels,
        std::vector<platform::Ref<SpriteSequence>>& sequences) const = 0;
    // Where the children come from on entry and go to on exit.
    virtual QPointF entryOffset() const = 0;
    virtual QPointF exitOffset() const = 0;

    // Shows the first frame, writes the label into the topmost text field and rasterises
    // both frames as sequence j + "_button".
    static platform::Ref<SpriteSequence> drawButton(
        const platform::Ref<platform::Clip>& button, const QString& label, int j);

private:
    void layoutArt(Parts& parts, const QString& heading, const QString& body, int buttons) const;
    void addContent(const QStringList& labels);
    void fitAndCentre();
    void tweenIn();
    void choose(int id);
    void tweenOut();

    QString asset_;
    SelectCallback onSelect_;
    platform::Ref<platform::Container> content_;
    std::vector<platform::Ref<OrvelButton>> buttons_;
    bool locked_ = false;
    int choice_ = -1;
};

// Every button in the look of the first, one column, one gap apart; slides from the right.
class PromptTemplate1 : public PromptTemplate
{
public:
    explicit PromptTemplate1(const QJsonObject& entry = {});

protected:
    int buttonsFor(int labels) const override { return labels; }
    void drawButtons(const Parts& parts, const QStringList& labels,
        std::vector<platform::Ref<SpriteSequence>>& sequences) const override;
    QPointF entryOffset() const override;
    QPointF exitOffset() const override;
};

// Two buttons at most, each where the art puts it; rises from below. Its dim quad always
// takes the presets.
class PromptTemplate2 : public PromptTemplate
{
public:
    explicit PromptTemplate2(const QJsonObject& entry = {});

protected:
    int buttonsFor(int labels) const override { return std::min(labels, 2); }
    void drawButtons(const Parts& parts, const QStringList& labels,
        std::vector<platform::Ref<SpriteSequence>>& sequences) const override;
    QPointF entryOffset() const override;
    QPointF exitOffset() const override;
};
