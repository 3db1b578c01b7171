/*
 * Shows the engine's figures as three lines of white text over a translucent black box;
 * construct() builds both children and must run before show().
 */
#include "platform/scene/StatsDisplay.h"

#include "platform/scene/Quad.h"
#include "platform/scene/TextBox.h"

namespace platform {

namespace {
constexpr double kWidth = 120;
constexpr double kHeight = 48;
constexpr double kFontSize = 12;
} // namespace

void StatsDisplay::construct()
{
    // Added before the text so that it lies behind it.
    background_ = addChild(make<Quad>(kWidth, kHeight, 0x000000));
    background_->setAlpha(0.75);
    text_ = addChild(make<TextBox>(kWidth - 8, kHeight - 4, QString(), kFontSize, 0xFFFFFF));
    text_->setPosition(4, 2);
    // Keeps the display from taking touches meant for what lies below.
    setTouchable(false);
}

void StatsDisplay::show(double fps, int drawCount, double memoryMb)
{
    text_->setText(QStringLiteral("%1 fps\n%2 drawn\n%3 MB")
                       .arg(fps, 0, 'f', 1)
                       .arg(drawCount)
                       .arg(memoryMb, 0, 'f', 1));
}

} // namespace platform
