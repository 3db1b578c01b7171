/*
 * Holds the form's rules as free functions: where headings and options come from, which failure
 * counts first and what a save carries. The text arrays are indexed by field id throughout.
 * payload() checks nothing itself, so firstFailure() has to pass the same values first.
 */
#include "app/view/profile/EditProfileForm.h"

#include <QDomDocument>
#include <QFile>

#include "framework/display/components/InputTextFieldValidation.h"
#include "framework/settings/Language.h"

namespace edit_profile {

namespace {

const QString kCountries = QStringLiteral(":/lib/xml/countries.xml");

QStringList builtInCountries()
{
    // The file is read once, on first use, and the result is kept. A file that cannot be read
    // leaves an empty list for the rest of the run.
    static const QStringList names = [] {
        QStringList list;
        QFile file(kCountries);
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
            return list;
        const auto countries = document.documentElement().elementsByTagName(QStringLiteral("country"));
        for (int i = 0; i < countries.size(); ++i)
            list << countries.at(i).toElement().text();
        return list;
    }();
    return names;
}

} // namespace

QString heading(int id)
{
    QString text = Language::getField(CATEGORY, QString::number(id) + QStringLiteral("_field"));
    if (text.compare(QStringLiteral("old password"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Current Password");
    return text;
}

QStringList options(const QString& name)
{
    QStringList list;
    // Numbering must have no gaps: with 0_gender, 1_gender and 3_gender the list ends after two.
    for (int i = 0;; ++i) {
        const QString option = Language::getField(CATEGORY, QString::number(i) + u'_' + name);
        if (option.isNull())
            break;
        list << option;
    }
    if (list.isEmpty() && name == QStringLiteral("country"))
        return builtInCountries();
    return list;
}

QString dateValue(const QDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString shownDate(const QString& value)
{
    // Reverses the parts whatever they are: 1990-05-04 becomes 04-05-1990, and an empty text stays
    // empty.
    QStringList parts = value.split(u'-');
    std::reverse(parts.begin(), parts.end());
    return parts.join(u'-');
}

std::optional<Failure> firstFailure(
    const std::array<Check, kTextFields>& checks, const std::array<QString, kTextFields>& values)
{
    for (int id = 0; id < kTextFields; ++id) {
        const Check& check = checks[std::size_t(id)];
        // The current password is judged after the loop, so a failure in another field is reported
        // first.
        if (id == PASSWORD_OLD)
            continue;
        if (id == EMAIL || id == MOBILE) {
            // Here an empty field is a failure too, unlike in the fields below, where EMPTY_FIELD
            // is passed over.
            if (check.code)
                return Failure{id, check.code};
            continue;
        }
        if (check.code && check.code != InputTextFieldValidation::EMPTY_FIELD)
            return Failure{id, check.code};
        // A new password must be typed twice: an empty repeat never matches it.
        if (id == PASSWORD_AGAIN && values[PASSWORD_AGAIN].isEmpty() && !values[PASSWORD].isEmpty())
            return Failure{id, InputTextFieldValidation::PASSWORD_DOESNT_MATCH};
    }
    if (!values[PASSWORD].isEmpty() && values[PASSWORD_OLD].isEmpty())
        return Failure{PASSWORD_OLD, kNoCurrentPassword};
    return std::nullopt;
}

UpdateProfilePayload payload(const std::array<QString, kTextFields>& values, const QString& country,
    const QString& gender, const QString& dob)
{
    const auto given
        = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    UpdateProfilePayload out;
    out.email = values[EMAIL];
    out.mobile = values[MOBILE];
    // Both passwords go together or not at all. A current password typed without a new one is not
    // sent.
    if (!values[PASSWORD].isEmpty()) {
        out.password = values[PASSWORD];
        out.password_old = values[PASSWORD_OLD];
    }
    out.first_name = given(values[FIRST_NAME]);
    out.last_name = given(values[LAST_NAME]);
    out.screen_name = given(values[SCREEN_NAME]);
    out.post_code = given(values[POSTCODE]);
    out.country = given(country);
    out.gender = given(gender);
    out.dob = given(dob);
    return out;
}

} // namespace edit_profile
