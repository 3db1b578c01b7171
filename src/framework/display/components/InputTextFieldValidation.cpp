/*
 * Judges the typed text of a field and shows or clears its error look. validate() first settles
 * the cases that need no type rule (no native field, no validation wanted, empty text) and passes
 * the rest to checkByType(). Neither changes the look: the caller reads the result and calls
 * setErrorState() itself. Both error methods colour the native field first and then rebuild the
 * replacement picture from value().
 */
#include "framework/display/components/InputTextFieldValidation.h"

#include <QRegularExpression>

#include "framework/display/components/InputTextField.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/native/NativeTextField.h"
#include "platform/scene/FrameClip.h"

using platform::FieldTable;

namespace {

constexpr int kPasswordMinimum = 6;
constexpr int kPostcodeLength = 4;

// Numbers as a text field's value reads them: blank (0), decimal with an optional exponent,
// Infinity, or a hexadecimal integer.
bool readsAsNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^([+-]?((\d+\.?\d*)|(\.\d+))([eE][+-]?\d+)?|[+-]?Infinity|0[xX][0-9a-fA-F]+)$)"));
    // Blanks around the number are ignored. "12", " .5 ", "1e3" and "0x1F" pass; "12a" and "-0x1F"
    // do not, as a sign is allowed only before decimals and Infinity.
    const QString t = text.trimmed();
    return t.isEmpty() || number.match(t).hasMatch();
}

} // namespace

const FieldTable<InputTextFieldValidation> InputTextFieldValidation::fields{
    {"validated", &InputTextFieldValidation::validated},
    {"error_code", &InputTextFieldValidation::error_code},
    {"input_text_field",
        [](const InputTextFieldValidation& v) {
            // Written as the field's id, or as null when the record names no field, as with the
            // records checkByType() makes.
            return v.input_text_field ? QJsonValue(v.input_text_field->id()) : QJsonValue();
        }},
};

QString InputTextFieldValidation::toString() const
{
    return StringTools::toString(*this);
}

// --- InputTextField: error state and validation, beside the record they give ---

void InputTextField::setErrorState()
{
    // Frame 0 is the normal background and frame 1 the error one; art with a single frame stays as
    // it is.
    if (background_ && background_->numFrames() > 1)
        background_->setCurrentFrame(1);
    // A style without an error colour keeps the text colour, and the picture then needs no
    // rebuilding.
    if (entry_.font_color_error && native_) {
        native_->setColor(*entry_.font_color_error);
        rebuildReplacement(value());
    }
}

void InputTextField::clearErrorState()
{
    if (background_)
        background_->setCurrentFrame(0);
    if (!native_)
        return;
    // The colour to return to is not stored; it follows from whether the placeholder is showing.
    native_->setColor(native_->text() == default_text_ ? entry_.font_color_off : entry_.font_color_on);
    rebuildReplacement(value());
}

QString InputTextField::value() const
{
    if (!native_)
        return {};
    const QString text = native_->text();
    return text == default_text_ ? QString() : text;
}

std::optional<InputTextFieldValidation> InputTextField::validate()
{
    InputTextFieldValidation result;
    result.input_text_field = std::static_pointer_cast<InputTextField>(shared_from_this());
    // Tested before requires_validation, so a field without a native field fails even if it needs
    // no validation. The result starts as not validated, so only the code is set.
    if (!native_) {
        result.error_code = InputTextFieldValidation::NATIVE_FIELD_DOES_NOT_EXIST;
        return result;
    }
    if (!requires_validation) {
        DebugUtils::log(QStringLiteral("Field does not require validation"));
        return std::nullopt;
    }
    const QString text = value();
    if (text.isEmpty()) {
        // Empty text passes exactly when the field is optional, and the type's rule is not applied
        // to it.
        result.validated = is_optional;
        if (!is_optional)
            result.error_code = InputTextFieldValidation::EMPTY_FIELD;
        return result;
    }
    if (const auto failed = checkByType(text)) {
        // The record from checkByType() does not name the field, so its code and verdict are
        // copied into the one that does.
        result.error_code = failed->error_code;
        result.validated = failed->validated;
        return result;
    }
    result.validated = true;
    return result;
}

// A failed result for a text that breaks its type's rule; nothing when it passes.
std::optional<InputTextFieldValidation> InputTextField::checkByType(const QString& text) const
{
    const auto fail = [](int code) {
        InputTextFieldValidation r;
        r.error_code = code;
        return std::optional(r);
    };
    if (type_ == InputTextFieldType::DEFAULT || type_ == InputTextFieldType::NAME)
        return std::nullopt;
    if (type_ == InputTextFieldType::PASSWORD) {
        // Length comes first: five characters give PASSWORD_TOO_SHORT even if the sibling differs
        // too.
        if (text.size() < kPasswordMinimum)
            return fail(InputTextFieldValidation::PASSWORD_TOO_SHORT);
        // Without a living sibling there is nothing to compare. A sibling still showing its
        // placeholder has the value "", so it does not match.
        if (const auto other = sibling.lock(); other && other->value() != text)
            return fail(InputTextFieldValidation::PASSWORD_DOESNT_MATCH);
        return std::nullopt;
    }
    if (type_ == InputTextFieldType::EMAIL)
        return StringTools::isValidEmailFormat(text) ? std::nullopt
                                                     : fail(InputTextFieldValidation::EMAIL_INVALID);
    if (type_ == InputTextFieldType::PHONE)
        return StringTools::isValidPhoneFormat(text, true)
            ? std::nullopt
            : fail(InputTextFieldValidation::PHONE_NUMBER_INVALID);
    // The length is that of the text as typed: "2000" passes, "200" and "20000" fail.
    if (type_ == InputTextFieldType::POSTCODE)
        return readsAsNumber(text) && text.size() == kPostcodeLength
            ? std::nullopt
            : fail(InputTextFieldValidation::POSTCODE_INVALID);
    if (type_ == InputTextFieldType::NUMERIC)
        return readsAsNumber(text) ? std::nullopt : fail(InputTextFieldValidation::IS_NOT_A_NUMBER);
    // A type nobody knows never passes, and has no reason to give.
    return fail(0);
}
