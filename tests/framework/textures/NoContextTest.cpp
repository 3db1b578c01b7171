// Before the display engine has a GPU context no texture can be made.
#include <gmock/gmock.h>

#include "framework/textures/TexturePack.h"
#include "platform/base/Trace.h"
#include "support/QtPrinters.h"

using platform::make;

namespace {

// One way of making a texture, with the name a failure message prints for it.
struct Throws
{
    const char* what;
    std::function<void()> call;
};

} // namespace

TEST(NoGpuContext, TexturesCannotBeMade)
{
    platform::setTraceQuiet(true);
    platform::Bitmap sheet(4, 4);
    auto sequence = make<SpriteSequence>();
    sequence->sprites.push_back(sheet);
    // The lambdas capture sheet and sequence by reference, so both must outlive the loop below.
    const std::vector<Throws> calls{
        {"a sheet", [&] { make<TexturePack>()->setSpritesheet(sheet); }},
        {"a bitmap", [&] { make<TexturePack>()->fromBitmapData(sheet); }},
        {"a helper",
            [&] { make<TexturePack>()->fromHelper(SpriteSheetHelper::consolidateSprites({sequence})); }},
        {"a helper through the registry",
            [&] { TexturePack::createFromHelper({sequence}, QStringLiteral("p")); }},
    };
    for (const auto& c : calls) {
        // A fresh capture for each call, so a line traced by an earlier call cannot satisfy the
        // check for this one.
        platform::TraceCapture log;
        try {
            c.call();
            // ADD_FAILURE records the failure and carries on, so the remaining calls still run.
            ADD_FAILURE() << c.what << " was made";
        } catch (const TextureContextError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Unable to convert to a Texture.")) << c.what;
        }
        EXPECT_TRUE(log.contains(QStringLiteral("Orvel - TexturePack :: Unable to convert to a Texture.")))
            << c.what;
    }
    // The registry call in the table must throw before it leaves a half-made pack behind.
    EXPECT_EQ(TexturePack::count(), 0) << "nothing is registered";
    platform::flushDeferredDeletes();
}
