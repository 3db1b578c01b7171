// The view of every account form screen (login, registration, activation, forgotten and
// changed password, setting and changing the mobile number): an intro text, a column of
// text fields, body buttons under them, footer buttons at the bottom of the canvas. The
// screen manager builds it from its manifest entry with an AccountFormModel (or one
// derived from it) and an AccountFormController subclass; this class draws the intros and
// buttons once into the screen's texture section, lays everything out on the canvas,
// slides the chosen items in and attaches the native fields once the entry has ended.
//
// A screen of the family holds only what sets it apart:
//
//   class LoginScreen : public AccountFormScreen {
//   public:
//       explicit LoginScreen(int id) : AccountFormScreen(id) { }
//   protected:
//       void makeFields() override {            // its fields, in order
//           addInput(model().fieldType(0), InputTextFieldType::EMAIL, model().fieldLabel(0));
//           addInput(model().fieldType(1), InputTextFieldType::PASSWORD, model().fieldLabel(1));
//       }
//       Targets slideInTargets() const override { ... }   // what slides in (none by default)
//   };
//
// and registers it, its model and its controller under their class paths. Optional hooks:
// drawExtras() for more art packed with the rest (tick boxes), layoutBody() for another
// arrangement of fields and body buttons (the default stacks them), attachNativeFields()
// for another attach order, afterBuild() for work once the screen stands.
//
// Owned by the screens layer; its model and controller live as long as it does.
#pragma once

#include <QJsonObject>
#include <initializer_list>
#include <vector>

#include "app/screens/AccountFormModel.h"
#include "framework/display/components/InputTextField.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/screen/OrvelScreen.h"

class AccountFormController;

class AccountFormScreen : public OrvelScreen
{
public:
    using Targets = std::vector<platform::Ref<platform::DisplayObject>>;

    explicit AccountFormScreen(int manifest_id = -1);

    // The fields in the screen's field order; empty until the screen has been built.
    const std::vector<platform::Ref<InputTextField>>& inputs() const { return inputs_; }
    platform::Ref<InputTextField> input(int i) const;
    const std::vector<platform::Ref<OrvelButton>>& bodyButtons() const { return body_buttons_; }
    const std::vector<platform::Ref<OrvelButton>>& footerButtons() const { return footer_buttons_; }
    // The group of the footer buttons on the canvas.
    const platform::Ref<platform::Container>& footer_buttons() const { return footer_group_; }
    const platform::Ref<platform::Container>& canvas() const { return canvas_; }
    platform::Ref<AccountFormController> controller() const;

    // A button of a manifest example: its style id, its text's id and its action.
    struct ExampleButton
    {
        int id;
        const char* label;
        const char* action;
    };
    // The manifest example of an account form: a header with a back button, the fields
    // field1 to fieldN, one intro per asset given (intro_text, then intro_text2), and the
    // buttons (no body buttons when none are given).
    static QJsonObject formExample(int fields, std::initializer_list<const char*> introAssets,
        std::initializer_list<ExampleButton> footer, std::initializer_list<ExampleButton> body = {});

    // The slide-in distance, in design pixels.
    static constexpr double kSlideDistance = 500;
    static constexpr int kSlideFrames = 10;
    static constexpr int kSlideStaggerFrames = 2;

protected:
    // Makes the screen's fields in order with addInput().
    virtual void makeFields() = 0;
    // More art of the screen, packed into its atlases with the rest.
    virtual void drawExtras(SpriteSheetHelper::Sequences& /*sprites*/) { }
    // Places fields, body buttons and whatever else stands between the intros and the
    // footer. The default: fields centred and stacked, then body buttons centred and stacked.
    virtual void layoutBody();
    // What slides in when the screen enters sideways, in order; nothing by default.
    virtual Targets slideInTargets() const { return {}; }
    // Attaches the native fields once the entry has ended, top to bottom by default.
    virtual void attachNativeFields();
    // Runs once the screen has been laid out.
    virtual void afterBuild() { }
    // The sequence an intro is drawn into; "0_intro", "1_intro" unless the screen says so.
    virtual QString introSequence(int index) const;

    AccountFormModel& model() const;

    platform::Ref<InputTextField> addInput(
        int style, const QString& type, const QString& placeholder, const QString& default_value = {});

    // --- layout helpers, in canvas pixels ---
    double vs() const; // vertical_spacing
    double vg() const; // vertical_spacing_in_group
    // The bottom of what the canvas holds so far (0 when it is empty).
    double contentBottom() const;
    // x so that the item stands centred on the canvas, in whole pixels.
    double centredX(const platform::DisplayObject& item) const;
    void placeCentred(platform::DisplayObject& item, double y) const;
    // Each item centred, the first gap below the content so far, each further one vg below.
    void stackCentred(const Targets& items, double first_gap);
    // A picture of a packed sequence; null when the sequence was not drawn.
    platform::Ref<platform::DisplayObject> imageOf(const QString& sequence) const;

    // The font scale the intros were fitted with.
    double fontScale() const { return font_scale_; }

private:
    void buildForm();
    void completeEntry();
    void drawIntros(SpriteSheetHelper::Sequences& sprites);
    void drawButtons(const std::vector<AccountFormModel::Button>& buttons, const QString& suffix,
        SpriteSheetHelper::Sequences& sprites);
    std::vector<platform::Ref<OrvelButton>> makeButtons(
        const std::vector<AccountFormModel::Button>& buttons, const QString& suffix);
    void placeIntros();
    void placeFooterButtons();
    void fitAboveFooter();
    void slideIn();

    double font_scale_ = 1;
    platform::Ref<platform::Container> canvas_;
    platform::Ref<platform::Container> footer_group_;
    std::vector<platform::Ref<InputTextField>> inputs_;
    std::vector<platform::Ref<OrvelButton>> body_buttons_;
    std::vector<platform::Ref<OrvelButton>> footer_buttons_;
};
