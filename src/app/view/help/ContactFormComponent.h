// The form through which a member writes to support. Signed in (the info screen's contact
// category) it shows the member's address, a category and a project to choose, the message
// and its own send button. Before login (the contact screen) it shows a name, the address,
// a category and the message, and keeps the screen's value object in step with what it
// shows, for the footer's send button (FooterButtonComponent) to read: `category`,
// `user_name`, `email`, `message` and `validation`. A form built afresh over an older value
// object clears what the earlier form left there, so nothing is sent that is not on show.
#pragma once

#include <optional>
#include <vector>

#include "framework/display/components/CustomComponent.h"
#include "framework/display/components/InputTextFieldValidation.h"
#include "framework/display/components/OrvelButton.h"

class InputTextField;

class ContactFormComponent : public CustomComponent
{
public:
    static inline const QString CLASS_PATH{
        QStringLiteral("com.quillory.view.component.ContactFormComponent")};
    static inline const QString ART{QStringLiteral("mc_dropdown2")};
    static inline const QString SIGNED_IN_SCREEN{QStringLiteral("InfoScreen")};
    static inline const QString NAME_PLACEHOLDER{QStringLiteral("Your Name")};
    static inline const QString CATEGORY_PACK{QStringLiteral("dropdown")};
    static inline const QString PROJECT_PACK{QStringLiteral("project")};
    static inline const QString KEY_CATEGORY{QStringLiteral("category")};
    static inline const QString KEY_USER_NAME{QStringLiteral("user_name")};
    static inline const QString KEY_EMAIL{QStringLiteral("email")};
    static inline const QString KEY_MESSAGE{QStringLiteral("message")};
    static inline const QString KEY_VALIDATION{QStringLiteral("validation")};
    static constexpr int kFieldStyle = 6;
    static constexpr int kMessageStyle = 7;
    static constexpr int kSendButtonStyle = 0;
    static constexpr double kSlideFrom = 500;
    static constexpr int kSlideFrames = 10;

    using Validation = std::optional<InputTextFieldValidation>;

    explicit ContactFormComponent(const QJsonObject& values = {});
    void construct() override;

    void enable() override;
    void disable() override;
    bool isDisabled() const override { return disabled_; }

    // The first failing field: the address, the message, then the name; none when all pass.
    Validation validate() const;
    // The category button's and the project button's routines.
    void chooseCategory();
    void chooseProject();
    // The signed-in send button's routine.
    void send();

    bool signedIn() const { return signedIn_; }
    const QString& dropdown_value() const { return dropdownValue_; }
    const QString& project_value() const { return projectValue_; }
    const platform::Ref<InputTextField>& nameField() const { return name_; }
    const platform::Ref<InputTextField>& emailField() const { return email_; }
    const platform::Ref<InputTextField>& messageField() const { return message_; }
    const platform::Ref<OrvelButton>& categoryButton() const { return categoryButton_; }
    const platform::Ref<OrvelButton>& projectButton() const { return projectButton_; }
    const platform::Ref<OrvelButton>& sendButton() const { return sendButton_; }

    // The error alert of a failed send, native fields hidden while it shows; the debug log
    // without dialogs.
    static void showError(const Validation& failed);

protected:
    void removeHandler() override;

private:
    platform::Ref<OrvelButton> dropdown(const QString& pack, const QString& label,
        OrvelButton::TouchCallback onTap, const platform::Ref<OrvelButton>& replacing);
    void rebuildCategory();
    void rebuildProject();
    void layOut();
    void slideIn();
    void addNativeFields();
    void copyToValueObject();
    QStringList projectEntries() const;
    void pick(const QStringList& entries, const QString& title, platform::Callback<void(int)> chosen);

    bool signedIn_ = false;
    bool copies_ = false;
    bool disabled_ = false;
    bool nativeFields_ = false;
    bool waiting_ = false;
    QString dropdownValue_;
    QString projectValue_;
    platform::Ref<InputTextField> name_;
    platform::Ref<InputTextField> email_;
    platform::Ref<InputTextField> message_;
    platform::Ref<OrvelButton> categoryButton_;
    platform::Ref<OrvelButton> projectButton_;
    platform::Ref<OrvelButton> sendButton_;
};
