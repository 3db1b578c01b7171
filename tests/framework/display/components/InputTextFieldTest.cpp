/*
 * Drives text fields on a test stage and checks how the scene object and its native field share
 * the work: placeholder and entered text, colours, focus, validation, and which of the two draws
 * the text. The fixture loads styles and art before each test, and its helper builds a field, puts
 * it on the stage, makes the native field and steps one frame. The static calls that validate,
 * hide, show or clear work on a registry common to the fields, so teardown clears the stage and
 * the shared state between tests.
 */
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "support/FakeApplication.h"
#include "support/QtPrinters.h"
#include "support/TestScene.h"

#include "framework/FrameworkTestSupport.h"
#include "framework/core/OrvelGlobals.h"
#include "framework/display/components/InputTextField.h"
#include "framework/events/UIEvent.h"
#include "framework/utils/DebugUtils.h"
#include "platform/art/ArtLibrary.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/FrameClip.h"
#include "platform/scene/Quad.h"

using namespace platform;
using namespace testing_support;

namespace {

QJsonObject builtInManifest()
{
    QFile file(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/lib/manifest.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The styles of the built-in manifest, its art, and a phone-shaped scale on the test stage.
class TextEntry : public SceneTest, public Object
{
protected:
    // Style ids in the built-in manifest. The tests rely on 6 having a picture that stands in for
    // the hidden native field, on 0 and 2 having none, and on 7 being multi-line.
    static constexpr int kOnWhite = 6;
    static constexpr int kOnPurple = 0;
    static constexpr int kPlain = 2;
    static constexpr int kArea = 7;

    void SetUp() override
    {
        SceneTest::SetUp();
        setTraceQuiet(true);
        // The library is shared by the whole test program, so the folder is added for the first
        // test only.
        static bool artAdded = false;
        if (!artAdded)
            ArtLibrary::shared()->addFolder(QStringLiteral(QUILLORY_SOURCE_DIR "/assets/art"));
        artAdded = true;
        app->viewport_size = QSizeF(TestScene::kWidth, TestScene::kHeight);
        const QJsonObject manifest = builtInManifest();
        OrvelGlobals::build(manifest);
        InputTextField::styles
            = ComponentsSection::read(manifest.value(QLatin1String("components")).toObject());
        DebugUtils::reset();
    }
    void TearDown() override
    {
        // The order counts: native fields dropped as the scene is cleared are destroyed only by
        // the flush, which runs while the styles and textures are still there.
        scene().reset();
        flushDeferredDeletes();
        TexturePack::deleteAllTexturePacks();
        InputTextField::styles.reset();
        OrvelGlobals::instance.reset();
        DebugUtils::reset();
        setTraceQuiet(false);
        SceneTest::TearDown();
    }

    // A field on the stage at y, its native field made unless asked otherwise.
    Ref<InputTextField> field(int style, const QString& type,
        const QString& label = QStringLiteral("Your answer"), const QString& value = {}, bool native = true,
        double y = 40)
    {
        // Fields share x 15 and, unless a test passes its own y, also y 40, so a test with several
        // fields in which place matters has to space them out.
        auto f = make<InputTextField>(style, type, label, value);
        f->setPosition(15, y);
        scene().root().addChild(f);
        if (native)
            f->addNativeField();
        scene().stepFrames(1);
        return f;
    }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
};

// Gives -1 both for a pass and for an empty result, so a test that cares whether validation ran at
// all must check the optional itself.
int codeOf(const std::optional<InputTextFieldValidation>& result)
{
    return result && !result->validated ? result->error_code : -1;
}

// Has to equal the -1 from codeOf. 0 would not do, since a type with no rule of its own fails with
// code 0.
constexpr int kPassed = -1;

TEST_F(TextEntry, EachTypeValidatesByItsRule)
{
    struct Case
    {
        QString type;
        QString typed;
        int code;
    };
    const QString placeholder = QStringLiteral("Your answer");
    // The rows sit at the edges of the rules: five characters are too short for a password and six
    // will do; a postcode needs four characters that read as a number, so "-300" passes and "30a0"
    // doesn't; a number may have spaces round it, an exponent or a hex prefix, or be infinite, but
    // no trailing words. An entry equal to the placeholder counts as empty.
    const std::vector<Case> cases{
        {InputTextFieldType::DEFAULT, QString(), InputTextFieldValidation::EMPTY_FIELD},
        {InputTextFieldType::NAME, placeholder, InputTextFieldValidation::EMPTY_FIELD},
        {InputTextFieldType::NAME, QStringLiteral("Maya"), kPassed},
        {InputTextFieldType::PASSWORD, QStringLiteral("12345"), InputTextFieldValidation::PASSWORD_TOO_SHORT},
        {InputTextFieldType::PASSWORD, QStringLiteral("123456"), kPassed},
        {InputTextFieldType::EMAIL, QStringLiteral("maya@example.com"), kPassed},
        {InputTextFieldType::EMAIL, QStringLiteral("maya@example."), InputTextFieldValidation::EMAIL_INVALID},
        {InputTextFieldType::PHONE, QStringLiteral("+61 (02) 1234-5678"), kPassed},
        {InputTextFieldType::PHONE, QStringLiteral("0412 ABC"),
            InputTextFieldValidation::PHONE_NUMBER_INVALID},
        {InputTextFieldType::POSTCODE, QStringLiteral("3000"), kPassed},
        {InputTextFieldType::POSTCODE, QStringLiteral("-300"), kPassed},
        {InputTextFieldType::POSTCODE, QStringLiteral("300"), InputTextFieldValidation::POSTCODE_INVALID},
        {InputTextFieldType::POSTCODE, QStringLiteral("30000"), InputTextFieldValidation::POSTCODE_INVALID},
        {InputTextFieldType::POSTCODE, QStringLiteral("30a0"), InputTextFieldValidation::POSTCODE_INVALID},
        {InputTextFieldType::NUMERIC, QStringLiteral(" 1.5e3 "), kPassed},
        {InputTextFieldType::NUMERIC, QStringLiteral("0x1F"), kPassed},
        {InputTextFieldType::NUMERIC, QStringLiteral("-Infinity"), kPassed},
        {InputTextFieldType::NUMERIC, QStringLiteral("12 cups"), InputTextFieldValidation::IS_NOT_A_NUMBER},
        {QStringLiteral("colour"), QStringLiteral("teal"), 0},
    };
    for (const Case& c : cases) {
        const auto f = field(kPlain, c.type, placeholder);
        f->native_field()->setText(c.typed);
        const auto result = f->validate();
        EXPECT_EQ(codeOf(result), c.code) << c.type.toStdString() << " '" << c.typed.toStdString() << "'";
        // codeOf would take an empty result for a pass, so its presence is checked here, before it
        // is read.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->input_text_field, f);
        // Leaving the stage takes the field out of the registry, so the next case starts alone.
        f->removeFromParent();
    }
}

TEST_F(TextEntry, OptionalFieldsPassEmptyAndPasswordsMustMatchTheirSibling)
{
    const auto optional = field(kPlain, InputTextFieldType::EMAIL, QStringLiteral("E-mail"));
    optional->is_optional = true;
    EXPECT_EQ(codeOf(optional->validate()), kPassed) << "showing its placeholder";
    optional->native_field()->setText({});
    EXPECT_EQ(codeOf(optional->validate()), kPassed) << "empty";

    const auto first = field(kPlain, InputTextFieldType::PASSWORD, QStringLiteral("Password"));
    const auto again = field(kPlain, InputTextFieldType::PASSWORD, QStringLiteral("Again"));
    again->sibling = first;
    again->native_field()->setText(QStringLiteral("secret1"));
    EXPECT_EQ(first->value(), QString()) << "a sibling showing its placeholder reads empty";
    // "secret1" has seven characters and passes the length rule, which leaves the mismatch as the
    // reason to fail.
    EXPECT_EQ(codeOf(again->validate()), InputTextFieldValidation::PASSWORD_DOESNT_MATCH);
    first->native_field()->setText(QStringLiteral("secret1"));
    EXPECT_EQ(codeOf(again->validate()), kPassed);
}

TEST_F(TextEntry, WithoutANativeFieldTheValueIsEmptyAndValidationSays100)
{
    // An empty optional, which differs from the empty list the call returns once a field has come
    // and gone.
    EXPECT_FALSE(InputTextField::validateAll()) << "no native field was ever made";
    const auto f
        = field(kPlain, InputTextFieldType::NAME, QStringLiteral("Name"), QStringLiteral("Maya"), false);
    // Validation is switched off, yet validate() below still gives an error code: a missing native
    // field is reported before the switch is looked at.
    f->requires_validation = false;
    EXPECT_EQ(f->value(), QString());
    EXPECT_EQ(codeOf(f->validate()), InputTextFieldValidation::NATIVE_FIELD_DOES_NOT_EXIST);
    f->showNativeField();
    f->hideNativeField();
    f->setErrorState();
    EXPECT_FALSE(f->native_field());

    f->addNativeField();
    // The value passed at construction shows up only now, since value() needs the native field.
    EXPECT_EQ(f->value(), QStringLiteral("Maya"));
    EXPECT_FALSE(f->validate()) << "needs no validation";
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("Field does not require validation")));
    const auto other = field(kPlain, InputTextFieldType::EMAIL, QStringLiteral("E-mail"));
    const auto all = InputTextField::validateAll();
    ASSERT_TRUE(all);
    // A field that needs no validation keeps its place in the list, so the entries still line up
    // with the fields.
    ASSERT_EQ(all->size(), 2u);
    EXPECT_FALSE((*all)[0]) << "an empty entry for the field without validation";
    EXPECT_EQ(codeOf((*all)[1]), InputTextFieldValidation::EMPTY_FIELD);
    EXPECT_EQ(other->textArea().isEmpty(), false);
}

TEST_F(TextEntry, FocusTakesAwayThePlaceholderAndLeavingPutsItBackOrValidates)
{
    const auto f = field(kPlain, InputTextFieldType::EMAIL, QStringLiteral("E-mail"));
    const auto& native = f->native_field();
    EXPECT_EQ(native->text(), QStringLiteral("E-mail"));
    // Grey marks the placeholder and 0x272732 entered text; the colour is how the checks below
    // tell the two states apart.
    EXPECT_EQ(native->color(), 0x666666u);

    f->assignFocus();
    EXPECT_EQ(native->text(), QString());
    EXPECT_EQ(native->color(), 0x272732u);
    // Leaving with nothing typed brings the placeholder back in its own colour, not the error
    // colour, though an e-mail field that isn't optional may not be empty.
    f->removeFocus();
    EXPECT_EQ(native->text(), QStringLiteral("E-mail")) << "left empty";
    EXPECT_EQ(native->color(), 0x666666u);

    f->assignFocus();
    scene().type(QStringLiteral("maya"));
    f->removeFocus();
    EXPECT_EQ(f->value(), QStringLiteral("maya"));
    EXPECT_EQ(native->color(), 0xF05139u) << "the error colour";
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("Field value 'maya' did not pass validation")));

    // Asks for errors to be cleared when a field next takes focus, which the following two lines
    // do and check.
    InputTextField::clearAllErrorsOnFocus();
    f->assignFocus();
    EXPECT_EQ(native->color(), 0x272732u) << "focus cleared the error";
}

TEST_F(TextEntry, APasswordIsMaskedOnceTypedAndLoggedAsStars)
{
    const auto f = field(kPlain, InputTextFieldType::PASSWORD, QStringLiteral("Password"));
    EXPECT_FALSE(f->native_field()->displayAsPassword()) << "the placeholder shows plainly";
    f->assignFocus();
    EXPECT_TRUE(f->native_field()->displayAsPassword());
    // Three characters fall short of the minimum of six, so leaving the field fails validation and
    // writes the log line.
    scene().type(QStringLiteral("abc"));
    f->removeFocus();
    EXPECT_TRUE(DebugUtils::logText().contains(QStringLiteral("Field value '***' did not pass validation")));
    EXPECT_FALSE(DebugUtils::logText().contains(QStringLiteral("abc")));
}

TEST_F(TextEntry, ReturnKeysChainSingleLineFieldsByPosition)
{
    // Placed from top to bottom: a and b each have a field below and offer Next, while c is the
    // last and offers Go.
    const auto a = field(kPlain, InputTextFieldType::NAME, QStringLiteral("First"), {}, true, 20);
    const auto b = field(kPlain, InputTextFieldType::NAME, QStringLiteral("Second"), {}, true, 80);
    const auto c = field(kPlain, InputTextFieldType::NAME, QStringLiteral("Third"), {}, true, 140);
    EXPECT_EQ(a->native_field()->returnKeyLabel(), ReturnKeyLabel::Next);
    EXPECT_EQ(b->native_field()->returnKeyLabel(), ReturnKeyLabel::Next);
    EXPECT_EQ(c->native_field()->returnKeyLabel(), ReturnKeyLabel::Go);

    a->assignFocus();
    a->native_field()->returnPressed.emit();
    EXPECT_TRUE(b->native_field()->hasFocus());

    int actions = 0;
    // guarded ties the callback to a platform object, which is why the fixture itself derives from
    // Object.
    c->triggers_action = guarded(this, [&actions] { ++actions; });
    c->assignFocus();
    c->native_field()->returnPressed.emit();
    EXPECT_FALSE(c->native_field()->hasFocus()) << "Go closes the keyboard";
    EXPECT_EQ(actions, 1);
}

TEST_F(TextEntry, OnAndroidInLandscapeEverySingleLineFieldGetsDone)
{
    // Set before the fields are made. Without these two lines the upper field would offer Next, as
    // in the test above.
    app->system = DeviceOperatingSystem::ANDROID;
    app->aspect = QStringLiteral("landscape");
    const auto a = field(kPlain, InputTextFieldType::NAME, QStringLiteral("First"), {}, true, 20);
    // The multi-line field stands between the two others and keeps the default key, as return
    // belongs to its text.
    const auto area = field(kArea, InputTextFieldType::DEFAULT, QStringLiteral("Tell us"), {}, true, 80);
    const auto b = field(kPlain, InputTextFieldType::NAME, QStringLiteral("Second"), {}, true, 300);
    EXPECT_EQ(a->native_field()->returnKeyLabel(), ReturnKeyLabel::Done);
    EXPECT_EQ(b->native_field()->returnKeyLabel(), ReturnKeyLabel::Done);
    EXPECT_EQ(area->native_field()->returnKeyLabel(), ReturnKeyLabel::Default);
}

TEST_F(TextEntry, AMultiLineFieldIgnoresTheReturnKey)
{
    const auto area = field(kArea, InputTextFieldType::DEFAULT, QStringLiteral("Tell us"));
    int actions = 0;
    area->triggers_action = guarded(this, [&actions] { ++actions; });
    area->assignFocus();
    area->native_field()->returnPressed.emit();
    EXPECT_TRUE(area->native_field()->hasFocus());
    EXPECT_EQ(actions, 0);
}

TEST_F(TextEntry, TheFirstTapOnAReplacementPictureMakesShowsAndFocusesTheNativeField)
{
    const auto f = field(kOnWhite, InputTextFieldType::DEFAULT, QStringLiteral("Tap to Type"), {}, false);
    EXPECT_TRUE(scene().shows(QStringLiteral("Tap to Type")));
    EXPECT_FALSE(f->native_field());

    f->disable();
    scene().tap(*f);
    EXPECT_FALSE(f->native_field()) << "a disabled field ignores taps";
    f->enable();
    scene().tap(*f);
    ASSERT_TRUE(f->native_field());
    EXPECT_TRUE(f->native_field()->visible());
    EXPECT_TRUE(f->native_field()->hasFocus());
    const QRectF shown = f->native_field()->viewPort();
    EXPECT_TRUE(f->bounds(nullptr).contains(shown.center())) << "over the field";
}

TEST_F(TextEntry, LeavingAReplacedFieldShowsItsTextInTheScenePasswordsAsStars)
{
    const auto answer
        = field(kOnWhite, InputTextFieldType::DEFAULT, QStringLiteral("Tap to Type"), {}, true, 20);
    const auto secret
        = field(kOnWhite, InputTextFieldType::PASSWORD, QStringLiteral("Password"), {}, true, 120);
    EXPECT_FALSE(answer->native_field()->visible()) << "hidden at once: the picture stands in";

    // Both fields go through the same steps: focus brings up the native field, leaving hides it,
    // and a frame is stepped before the scene is searched.
    for (const auto& [f, typed] :
        {std::pair{answer, QStringLiteral("Smooth")}, {secret, QStringLiteral("hunter2")}}) {
        f->assignFocus();
        scene().type(typed);
        f->removeFocus();
        scene().stepFrames(1);
        EXPECT_FALSE(f->native_field()->visible());
    }
    EXPECT_TRUE(scene().shows(QStringLiteral("Smooth")));
    EXPECT_TRUE(scene().shows(QStringLiteral("*******")));
    EXPECT_FALSE(scene().shows(QStringLiteral("hunter2")));
}

TEST_F(TextEntry, AFieldWithoutAPictureStillShowsWhatItHoldsWhileItsNativeFieldIsHidden)
{
    const auto name = field(kOnPurple, InputTextFieldType::NAME, QStringLiteral("Your name"), {}, true, 20);
    const auto secret
        = field(kPlain, InputTextFieldType::PASSWORD, QStringLiteral("Password"), {}, true, 120);
    const auto empty = field(kPlain, InputTextFieldType::EMAIL, QStringLiteral("E-mail"), {}, true, 220);
    name->assignFocus();
    scene().type(QStringLiteral("Maya"));
    secret->assignFocus();
    scene().type(QStringLiteral("hunter2"));
    scene().stepFrames(1);
    // shows() finds only text the scene draws, so text in a visible native field isn't found.
    EXPECT_FALSE(scene().shows(QStringLiteral("Maya"))) << "the native field draws it while shown";

    InputTextField::hideAllInstances();
    scene().stepFrames(1);
    EXPECT_TRUE(scene().shows(QStringLiteral("Maya")));
    EXPECT_TRUE(scene().shows(QStringLiteral("*******")));
    EXPECT_FALSE(scene().shows(QStringLiteral("hunter2")));
    EXPECT_TRUE(scene().shows(QStringLiteral("E-mail"))) << "an empty field shows its placeholder";

    InputTextField::showAllInstances();
    scene().stepFrames(1);
    EXPECT_TRUE(name->native_field()->visible());
    EXPECT_FALSE(scene().shows(QStringLiteral("Maya"))) << "the picture goes with the native field back";
    EXPECT_EQ(empty->value(), QString());
}

TEST_F(TextEntry, OverlaysHideEveryNativeFieldAndShowBackOnlyThoseWithoutAPicture)
{
    const auto plain = field(kPlain, InputTextFieldType::NAME, QStringLiteral("Name"), {}, true, 20);
    const auto replaced
        = field(kOnWhite, InputTextFieldType::NAME, QStringLiteral("Tap to Type"), {}, true, 120);
    // This style starts with its native field hidden, so it is shown by hand to give the overlay
    // something to hide.
    replaced->showNativeField();
    ASSERT_TRUE(replaced->native_field()->visible());

    scene().root().dispatchEvent(UIEvent(UIEvent::UI_ADDED));
    EXPECT_FALSE(plain->native_field()->visible());
    EXPECT_FALSE(replaced->native_field()->visible());

    // Only the plain field's native field comes back; the other has its picture to show and waits
    // for focus or a tap.
    scene().root().dispatchEvent(UIEvent(UIEvent::UI_REMOVED));
    EXPECT_TRUE(plain->native_field()->visible());
    EXPECT_FALSE(replaced->native_field()->visible());

    DebugUtils::hideNativeTextFields();
    EXPECT_FALSE(plain->native_field()->visible()) << "the debug viewer hides them too";
    DebugUtils::showNativeTextFields();
    EXPECT_TRUE(plain->native_field()->visible());
}

TEST_F(TextEntry, ErrorStateShowsTheSecondFrameAndClearingPutsTheColourBack)
{
    const auto f = field(kPlain, InputTextFieldType::NAME, QStringLiteral("Name"));
    // The background is the field's first child, and its frames count from 0: 0 is normal, 1 the
    // error look.
    const auto clip = std::dynamic_pointer_cast<FrameClip>(f->childAt(0));
    ASSERT_TRUE(clip);
    f->setErrorState();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(f->native_field()->color(), 0xF05139u);
    InputTextField::clearAllErrors();
    EXPECT_EQ(clip->currentFrame(), 0);
    // Nothing was typed, so the field goes back to grey and not to the colour of entered text.
    EXPECT_EQ(f->native_field()->color(), 0x666666u) << "the placeholder's colour";
}

TEST_F(TextEntry, AFieldThatLeavesTheStageLeavesTheRegistryAndTakesItsNativeFieldAlong)
{
    const auto f = field(kPlain, InputTextFieldType::NAME, QStringLiteral("Name"));
    // A weak reference, so the test itself doesn't keep the native field alive.
    const Weak<NativeTextField> native = f->native_field();
    ASSERT_EQ(InputTextField::getAllInstances()->size(), 1u);

    f->removeFromParent();
    EXPECT_TRUE(InputTextField::getAllInstances()->empty());
    // The field lets go at once, but the object is destroyed only when the postponed deletes run;
    // that is why the flush comes before the check on expiry.
    EXPECT_FALSE(f->native_field());
    flushDeferredDeletes();
    EXPECT_TRUE(native.expired());
    const auto all = InputTextField::validateAll();
    ASSERT_TRUE(all);
    EXPECT_TRUE(all->empty());
    EXPECT_TRUE(InputTextField::getAllValues()->isEmpty());
}

TEST_F(TextEntry, FieldsLookFinishedOnWhiteAndOnPurple)
{
    // Added first so that it lies behind the fields. Its height of 230 backs those at 20, 80 and
    // 140; the rest, from 250 down, stand on the bare stage.
    auto purple = make<Quad>(TestScene::kWidth, 230, 0x6950A1);
    scene().root().addChild(purple);
    const auto login = field(kOnPurple, InputTextFieldType::EMAIL, QStringLiteral("E-mail"),
        QStringLiteral("maya@example.com"), true, 20);
    const auto password
        = field(kOnPurple, InputTextFieldType::PASSWORD, QStringLiteral("Password"), {}, true, 80);
    const auto profile = field(5, InputTextFieldType::NAME, {}, QStringLiteral("Maya"), true, 140);
    const auto composer
        = field(kPlain, InputTextFieldType::DEFAULT, QStringLiteral("Say something"), {}, true, 250);
    const auto answer
        = field(kOnWhite, InputTextFieldType::DEFAULT, QStringLiteral("Tap to Type"), {}, true, 310);
    const auto area = field(kArea, InputTextFieldType::DEFAULT, QStringLiteral("Tap to Type"), {}, true, 370);
    answer->setErrorState();
    scene().stepFrames(2);
    // The picture is for the eye. The checks cover only that it was saved, that the lowest field
    // fits and that widths follow the scale.
    const QString path = scene().saveScreenshot(QStringLiteral("input-fields"));
    EXPECT_FALSE(path.isEmpty());
    EXPECT_LT(area->bounds(nullptr).bottom(), TestScene::kHeight);
    EXPECT_NEAR(login->width(), 1142.0 * TestScene::kWidth / 1242, 3);
}

TEST_F(TextEntry, TheNativeFieldDrawsItsTextInsideTheTextArea)
{
    // The native field is exactly as tall as the text area, which is little more than a
    // line: any padding of its own would leave the text no room and draw nothing.
    const auto f = field(kOnPurple, InputTextFieldType::EMAIL, QStringLiteral("E-mail"),
        QStringLiteral("maya@example.com"), true, 20);
    scene().stepFrames(2);
    const QImage shot = scene().grab();
    const QRectF box = f->bounds(nullptr);
    int inked = 0;
    // Counts dark pixels in the field's box: qGray runs from 0 to 255, so 0x272732 comes to 40 and
    // counts, while white, at 255, doesn't.
    for (int y = int(box.top()); y < int(box.bottom()); ++y)
        for (int x = int(box.left()); x < int(box.right()); ++x)
            if (qGray(shot.pixel(x, y)) < 100)
                ++inked;
    // Asking for more than 50 keeps a few stray dark pixels from passing as text.
    EXPECT_GT(inked, 50) << "the entered text is drawn over the field";
}

} // namespace
