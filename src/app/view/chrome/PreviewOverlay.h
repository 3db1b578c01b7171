// What the full-screen previews of the member's stored photos and videos share: a row of
// two buttons, DELETE and CLOSE, centred at the foot of the stage and scaled down to fit
// between the layout gutters, and the fade of everything but the dimming as they close.
#pragma once

#include "framework/display/components/OrvelButton.h"
#include "framework/display/overlay/OrvelUIOverlay.h"

namespace platform {
class Container;
} // namespace platform

class PreviewOverlay : public OrvelUIOverlay
{
public:
    static inline const QString DELETE_LABEL{QStringLiteral("DELETE")};
    static inline const QString CLOSE_LABEL{QStringLiteral("CLOSE")};
    static inline const QString DELETE_SOUND{QStringLiteral("delete.mp3")};
    static constexpr int kButtonStyle = 2;
    static constexpr int kFadeFrames = 10;

    using OrvelUIOverlay::OrvelUIOverlay;

    const platform::Ref<platform::Container>& buttons() const { return buttons_; }
    const platform::Ref<OrvelButton>& deleteButton() const { return deleteButton_; }
    const platform::Ref<OrvelButton>& closeButton() const { return closeButton_; }

protected:
    // Draws the two buttons (named, and with the action, "delete" and "close") into the
    // row and places it; without the manifest's components the row stays empty.
    void addButtons(OrvelButton::TouchCallback onDelete, OrvelButton::TouchCallback onClose);
    // The top of the row in the overlay; the foot of the stage when it holds no button.
    double buttonsTop() const;
    // Fades every child but the dimming quad out.
    void fadeOutContent();

private:
    void placeButtons();

    platform::Ref<platform::Container> buttons_;
    platform::Ref<OrvelButton> deleteButton_;
    platform::Ref<OrvelButton> closeButton_;
};
