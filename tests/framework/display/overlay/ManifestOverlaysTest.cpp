// The built-in manifest's overlays: each names a registered class and art the library has,
// and opens from its entry as the screen manager opens it.
#include <gmock/gmock.h>

#include <QFile>
#include <QJsonDocument>

#include "OverlayTestSupport.h"
#include "framework/display/overlay/LongPickerTemplate1.h"
#include "framework/display/overlay/PromptTemplate.h"
#include "framework/utils/ClassLookup.h"

using namespace overlay_test;

namespace {

// Parses the manifest from disk on each call and returns its "overlays" object. A file that can't
// be opened marks the calling test as failed but doesn't stop it: the parse then gives an empty
// object and the caller carries on with that.
QJsonObject builtInOverlays()
{
    QFile file(QStringLiteral(QUILLORY_MANIFEST));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("overlays")).toObject();
}

} // namespace

TEST_F(OverlayTest, TheBuiltInOverlaysNameRegisteredClassesAndArtThatExists)
{
    // Registration comes before the lookups: both has and create below go by the class path that
    // the manifest gives.
    registerFrameworkClasses();
    const QJsonObject json = builtInOverlays();
    const OverlaysSection overlays = OverlaysSection::read(json);
    auto& art = *platform::ArtLibrary::shared();

    // Without this check an empty ui_prompt list would skip the loop and pass unnoticed, and the
    // first entry is dereferenced further down.
    ASSERT_TRUE(overlays.prompt(0));
    for (const auto& prompt : overlays.ui_prompt) {
        ASSERT_TRUE(prompt.templateClass);
        EXPECT_TRUE(OverlayRegistry::has(*prompt.templateClass)) << prompt.templateClass->toStdString();
        EXPECT_TRUE(art.has(prompt.asset.text)) << prompt.asset.text.toStdString();
    }
    ASSERT_TRUE(overlays.ui_longpicker && overlays.ui_longpicker->templateClass);
    EXPECT_TRUE(OverlayRegistry::has(*overlays.ui_longpicker->templateClass));
    for (const auto* symbol : {&overlays.ui_longpicker->asset, &*overlays.ui_longpicker->header_asset,
             &*overlays.ui_longpicker->footer_asset})
        EXPECT_TRUE(art.has(symbol->text)) << symbol->text.toStdString();
    // The web view is the app's own class, registered by the app (its tests check it).
    ASSERT_TRUE(overlays.web_view && overlays.web_view->templateClass);

    // Opened as the screen manager opens them: by class path, with the entry, then built.
    const QJsonObject promptEntry = json.value(QStringLiteral("ui_prompt")).toArray().at(0).toObject();
    // Starts at a value that is no button index, so a 0 at the end proves that the callback ran
    // with the first button.
    int picked = -2;
    auto prompt = OverlayRegistry::create(*overlays.prompt(0)->templateClass, promptEntry);
    prompt->build(BuildArguments::of(QStringLiteral("Saved"), QStringLiteral("Your answers are safe."),
        QStringList{QStringLiteral("OK")},
        PromptTemplate::SelectCallback(platform::detached([&](int id) { picked = id; }))));
    show(prompt);
    // The prompt needs frames to arrive before its text is looked up and tapped, and more after
    // the tap, because the choice is reported only once it has gone.
    frames(20);
    EXPECT_TRUE(scene().shows(QStringLiteral("Your answers are safe.")));
    ASSERT_TRUE(scene().tapText(QStringLiteral("OK")));
    frames(30);
    EXPECT_EQ(picked, 0);

    auto picker = OverlayRegistry::create(
        *overlays.ui_longpicker->templateClass, json.value(QStringLiteral("ui_longpicker")).toObject());
    picker->build(BuildArguments::of(QStringList{QStringLiteral("Aldermoor"), QStringLiteral("Brackenholm")},
        LongPickerTemplate1::SelectCallback(platform::detached([&](int id) { picked = id; })),
        QStringLiteral("Your country")));
    show(picker);
    frames(20);
    // The registry returns the overlay by a general type. The cast gives null if the class path
    // led to some other class, and the next line stops the test before that null is used.
    auto* longPicker = dynamic_cast<LongPickerTemplate1*>(picker.get());
    ASSERT_TRUE(longPicker && longPicker->header() && longPicker->cancelButton());
    EXPECT_EQ(longPicker->rows().size(), 2u);
}
