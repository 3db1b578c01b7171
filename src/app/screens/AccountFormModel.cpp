/*
 * Reads the screen's presets into lists of fields, intros and buttons, turning language ids into
 * texts on the way. The lookups only index these lists, so populateModel has to run before they
 * can answer.
 */
#include "app/screens/AccountFormModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include "framework/settings/Language.h"
#include "platform/base/Loose.h"

namespace {

const QString kIntroPresets[] = {QStringLiteral("intro_text"), QStringLiteral("intro_text2")};

QString labelOf(const std::vector<AccountFormModel::Button>& buttons, int n)
{
    // Buttons count from 1, so 1 is the first entry; 0 or a number past the end gives an empty
    // label.
    return n >= 1 && n <= int(buttons.size()) ? buttons[n - 1].label : QString();
}

} // namespace

QString AccountFormModel::category() const
{
    return manifest() ? manifest()->name : QString();
}

QString AccountFormModel::text(const QString& id) const
{
    return Language::getField(category(), id);
}

void AccountFormModel::populateModel()
{
    OrvelScreenModel::populateModel();
    // A preset that is missing or not an array reads as an empty array and adds no fields.
    for (const QJsonValue item : getPreset(QStringLiteral("fields")).toArray()) {
        const QJsonObject field = item.toObject();
        fields.push_back({platform::loose::int32(field.value(QStringLiteral("type"))),
            text(field.value(QStringLiteral("language_id")).toString())});
    }
    for (const QString& preset : kIntroPresets) {
        const QJsonObject intro = getPreset(preset).toObject();
        // Absent intros leave no gap: if only "intro_text2" is set, it becomes the first entry.
        if (intro.isEmpty())
            continue;
        intros.push_back({intro.value(QStringLiteral("asset")).toString(),
            text(intro.value(QStringLiteral("language_id")).toString())});
    }
    footer_buttons = readButtons(QStringLiteral("footer_buttons"));
    body_buttons = readButtons(QStringLiteral("body_buttons"));
}

std::vector<AccountFormModel::Button> AccountFormModel::readButtons(const QString& preset) const
{
    std::vector<Button> buttons;
    for (const QJsonValue item : getPreset(preset).toArray()) {
        const QJsonObject button = item.toObject();
        // A missing or non-string asset leaves the button's asset empty.
        const QJsonValue asset = button.value(QStringLiteral("asset"));
        buttons.push_back({platform::loose::int32(button.value(QStringLiteral("button_id"))),
            asset.isString() ? asset.toString() : QString(),
            text(button.value(QStringLiteral("language_id")).toString()),
            button.value(QStringLiteral("action")).toString()});
    }
    return buttons;
}

QString AccountFormModel::footerButtonLabel(int n) const
{
    return labelOf(footer_buttons, n);
}

int AccountFormModel::fieldType(int i) const
{
    // Fields count from 0, unlike the footer buttons; an index out of range gives type 0.
    return i >= 0 && i < int(fields.size()) ? fields[i].type : 0;
}

QString AccountFormModel::fieldLabel(int i) const
{
    return i >= 0 && i < int(fields.size()) ? fields[i].label : QString();
}
