// The model of every account form screen: what the presets name, read once at
// construction with the texts looked up in the screen's language category (the manifest
// entry's name). A screen's own model derives from it and adds the fields it reads on top
// (the login model's stored e-mail, for one), overriding populateModel() and running this
// one first.
#pragma once

#include <QString>
#include <vector>

#include "framework/data/OrvelScreenModel.h"

class AccountFormModel : public OrvelScreenModel
{
public:
    struct Field
    {
        int type = 0; // a components.input_text_field style id
        QString label; // the placeholder
    };
    struct Intro
    {
        QString asset; // a library symbol, or a class path when it holds a "."
        QString text; // HTML allowed
        bool isClassPath() const { return asset.contains(QLatin1Char('.')); }
    };
    struct Button
    {
        int button_id = 0; // a components.buttons style id, used when asset is empty
        QString asset; // a library symbol drawn instead
        QString label;
        QString action; // a verb of the controller or the name of a screen
    };

    using OrvelScreenModel::OrvelScreenModel;

    // The entry's name: the screen's name and the category of its texts.
    QString category() const;
    // The text of an id of the screen's category; the null text when it has none.
    QString text(const QString& id) const;

    std::vector<Field> fields;
    // intro_text, then intro_text2 when the presets have it.
    std::vector<Intro> intros;
    std::vector<Button> footer_buttons;
    std::vector<Button> body_buttons;

    // Counted from 1, as the texts are numbered: footerButtonLabel(1) is footerbutton1label.
    QString footerButtonLabel(int n) const;
    // The style and placeholder of fields[i]; 0 and the empty text past the end.
    int fieldType(int i) const;
    QString fieldLabel(int i) const;

protected:
    void populateModel() override;

private:
    std::vector<Button> readButtons(const QString& preset) const;
};
