// The outcome of validating one text field: whether it passed and, when not, why (a code
// that screens turn into their own "error" + code language text).
#pragma once

#include <QString>

#include "platform/base/FieldTable.h"
#include "platform/base/Object.h"

class InputTextField;

class InputTextFieldValidation
{
public:
    static constexpr int NATIVE_FIELD_DOES_NOT_EXIST = 100;
    static constexpr int EMPTY_FIELD = 101;
    static constexpr int PASSWORD_TOO_SHORT = 102;
    static constexpr int EMAIL_INVALID = 103;
    static constexpr int PHONE_NUMBER_INVALID = 104;
    static constexpr int POSTCODE_INVALID = 105;
    static constexpr int PASSWORD_DOESNT_MATCH = 106;
    static constexpr int IS_NOT_A_NUMBER = 107;

    bool validated = false;
    // Stays 0 when the value passed.
    int error_code = 0;
    platform::Ref<InputTextField> input_text_field;

    QString toString() const;

    static const platform::FieldTable<InputTextFieldValidation> fields;
};
