// A strip of talking letters, two rows of six, that wobble one at a time while the strip is
// on the stage. The welcome family of views puts it along the bottom edge (the onboarding
// overlay and the share celebration). Every footer draws into the one section named after
// the class, freed when a footer leaves the stage.
#pragma once

#include <vector>

#include "framework/display/DisplayItem.h"

class WelcomeScreenFooter : public DisplayItem
{
public:
    explicit WelcomeScreenFooter(bool animateItems = true);
    void construct() override;

    static constexpr int chars_per_row = 6;
    static constexpr int total_rows = 2;
    static constexpr int kLetters = 16;
    static constexpr double kLetterScale = 8;
    static constexpr int kSecondChainDelay = 15;

    static inline const QString CLASS_PATH{QStringLiteral("com.quillory.view.ui.WelcomeScreenFooter")};
    static inline const QString ART{QStringLiteral("mc_talking_alphabet")};

    const std::vector<platform::Ref<platform::Container>>& rows() const { return rows_; }

private:
    void drawLetters();
    platform::Ref<platform::Container> buildRow(int row);
    void wobbleStep();
    void onRemove();

    bool animate_ = true;
    bool removed_ = false;
    std::vector<platform::Ref<platform::Container>> rows_;
};
