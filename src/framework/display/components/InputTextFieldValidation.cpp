#include "framework/display/components/InputTextFieldValidation.h"

#include "framework/display/components/InputTextField.h"
#include "framework/utils/StringTools.h"

using platform::FieldTable;

const FieldTable<InputTextFieldValidation> InputTextFieldValidation::fields{
    {"validated", &InputTextFieldValidation::validated},
    {"error_code", &InputTextFieldValidation::error_code},
    {"input_text_field",
        [](const InputTextFieldValidation& v) {
            return v.input_text_field ? QJsonValue(v.input_text_field->id()) : QJsonValue();
        }},
};

QString InputTextFieldValidation::toString() const
{
    return StringTools::toString(*this);
}
