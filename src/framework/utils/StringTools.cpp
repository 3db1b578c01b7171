#include "framework/utils/StringTools.h"

#include "framework/utils/HyperlinkUtils.h"
#include "framework/utils/PlaceholderTexts.h"
#include "framework/utils/Trig.h"
#include "platform/art/TextField.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

constexpr double kSecond = 1000;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr double kWeek = 7 * kDay;
constexpr int kMinimumEmailLength = 6;
const QString kEllipsis = QStringLiteral("...");
// Room a field keeps around its text, which the width to fit leaves for it.
constexpr double kFieldPadding = 10;
// The characters given up to make room for the ellipsis on a cut line.
constexpr int kEllipsisRoom = 4;

bool isAsciiLetter(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

const QString& pick(const QStringList& list)
{
    const auto at = qsizetype(std::floor(Trig::random() * double(list.size())));
    return list.at(std::min(at, list.size() - 1));
}

QString prefix(const QString& passage, int maxChars)
{
    if (maxChars < 0)
        return passage;
    return passage.left(std::max(maxChars - 1, 0));
}

// Rounded to decimals places, half up.
double roundDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, std::max(decimals, 0));
    return Trig::roundHalfUp(value * scale) / scale;
}

} // namespace

bool StringTools::isValidEmailFormat(const QString& email)
{
    static const QString symbols = QStringLiteral("!#$%&'*+-/=?^_`{|}~.@");
    if (email.indexOf(QLatin1Char('@')) <= 0 || email.size() < kMinimumEmailLength)
        return false;
    if (email.indexOf(QLatin1Char('.')) <= 0 || email.lastIndexOf(QLatin1Char('.')) == email.size() - 1)
        return false;
    if (email.contains(QLatin1String("@.")) || email.contains(QLatin1String(".@")))
        return false;
    for (const QChar c : email.toLower())
        if (!isAsciiLetter(c) && !isDigit(c) && !symbols.contains(c))
            return false;
    return true;
}

bool StringTools::isValidPhoneFormat(const QString& phone, bool allowSpecialCharacters)
{
    static const QString special = QStringLiteral("()-+ ");
    for (const QChar c : phone)
        if (!isDigit(c) && !(allowSpecialCharacters && special.contains(c)))
            return false;
    return true;
}

QString StringTools::insertAt(const QString& target, int pos, const QString& insert)
{
    const qsizetype at = std::clamp<qsizetype>(pos, 0, target.size());
    return target.left(at) + insert + target.mid(at);
}

QString StringTools::replaceAll(const QString& target, const QString& searchFor, const QString& replaceWith)
{
    if (searchFor == replaceWith) {
        trace(QStringLiteral("Illegal replace call - searchFor and replaceWith params can not be the same"));
        return target;
    }
    if (searchFor.isEmpty())
        return target;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = target.indexOf(searchFor); at >= 0; at = target.indexOf(searchFor, from)) {
        out += QStringView(target).mid(from, at - from);
        out += replaceWith;
        from = at + searchFor.size();
    }
    out += QStringView(target).mid(from);
    return out;
}

QString StringTools::shortenNumber(double value, int digits, int decimals, bool longForm)
{
    const double threshold = digits <= 1 ? 1 : std::pow(10.0, digits - 1);
    if (value < threshold)
        return Trig::numberText(value);
    struct Scale
    {
        double at;
        const char* shortSuffix;
        const char* longSuffix;
    };
    static const Scale scales[] = {
        {1e12, "T", " Trillion"},
        {1e9, "B", " Billion"},
        {1e6, "M", " Million"},
    };
    for (const auto& s : scales) {
        if (value < s.at)
            continue;
        const double scaled = roundDecimals(value / s.at, decimals);
        // Trillions are the one scale that can still run into thousands.
        const QString number = s.at == 1e12 ? Trig::formatNumber(scaled) : Trig::numberText(scaled);
        return number + QLatin1String(longForm ? s.longSuffix : s.shortSuffix);
    }
    if (value >= 1000) {
        QString number = Trig::numberText(Trig::roundHalfUp(value / 1000));
        return number + (longForm ? QStringLiteral(",000") : QStringLiteral("K"));
    }
    return Trig::numberText(value);
}

QString StringTools::convertToPlace(int value)
{
    QString number = QString::number(value);
    if (value < 1)
        return number;
    if (value >= 4 && value <= 20)
        return number + QStringLiteral("th");
    if (value >= 10 && (value / 10) % 10 == 1)
        return number + QStringLiteral("th");
    switch (value % 10) {
    case 1:
        return number + QStringLiteral("st");
    case 2:
        return number + QStringLiteral("nd");
    case 3:
        return number + QStringLiteral("rd");
    default:
        return number + QStringLiteral("th");
    }
}

QString StringTools::printMembers(const ReflectedObject& target, const QString& accessorType)
{
    const auto names = ClassDescription::listNames(target, MemberScope::Instance, accessorType);
    if (!names)
        return {};
    QStringList parts;
    for (const auto& name : *names) {
        const MemberInfo* m = target.description->find(name, MemberScope::Instance);
        if (!m || m->secret)
            continue;
        const QJsonValue value = m->read ? m->read(target.object) : QJsonValue(QJsonValue::Undefined);
        parts << name + QLatin1Char(':') + detail::printValue(value);
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString StringTools::generateLoremIpsum(int max_chars)
{
    return prefix(PlaceholderTexts::loremIpsum(), max_chars);
}

QString StringTools::generateBoganIpsum(int max_chars)
{
    return prefix(PlaceholderTexts::boganIpsum(), max_chars);
}

QString StringTools::getMonthName(int month, bool shorten)
{
    static const char* const names[] = {"January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December"};
    if (month < 0 || month > 11)
        return {};
    const QString name = QLatin1String(names[month]);
    return shorten ? name.left(3) : name;
}

QString StringTools::getDayName(int day, bool shorten)
{
    static const char* const names[]
        = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const shortNames[] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
    if (day < 0 || day > 6)
        return {};
    return QLatin1String(shorten ? shortNames[day] : names[day]);
}

QString StringTools::getRandomPraise()
{
    static const QStringList phrases{QStringLiteral("Congratulations"), QStringLiteral("Well Done"),
        QStringLiteral("Terrific Job"), QStringLiteral("Nice Work"), QStringLiteral("Awesome Effort"),
        QStringLiteral("Great Work"), QStringLiteral("Great Job"), QStringLiteral("Well Played"),
        QStringLiteral("Fine Work"), QStringLiteral("Fine Job"), QStringLiteral("Fine Effort"),
        QStringLiteral("Nice Job"), QStringLiteral("Good Going"), QStringLiteral("Good Show"),
        QStringLiteral("Amazing"), QStringLiteral("Inspirational")};
    return pick(phrases);
}

QString StringTools::getRandomEncouragement()
{
    static const QStringList phrases{QStringLiteral("Bad Luck"), QStringLiteral("Hard Luck"),
        QStringLiteral("Good Effort"), QStringLiteral("Unlucky"), QStringLiteral("Not Bad"),
        QStringLiteral("Pretty Good"), QStringLiteral("Almost There"),
        QStringLiteral("Better Luck Next Time"), QStringLiteral("Worth Another Try"),
        QStringLiteral("You're Getting There"), QStringLiteral("Coming Along Nicely")};
    return pick(phrases);
}

QString StringTools::convertToTimeCounter(qint64 ms)
{
    const qint64 seconds = qint64(std::floor(double(ms) / kSecond));
    const qint64 minutes = qint64(std::floor(double(seconds) / 60));
    const qint64 restSeconds = seconds - minutes * 60;
    const qint64 restMs = ms - seconds * 1000;
    QString text = QString::number(minutes) + QLatin1Char(':')
        + QStringLiteral("%1").arg(restSeconds, 2, 10, QLatin1Char('0'));
    if (restMs != 0)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(restMs, 3, 10, QLatin1Char('0'));
    return text;
}

QString StringTools::capitalizeByWord(const QString& str)
{
    if (str.isEmpty())
        return str;
    const QString lower = str.toLower();
    QString out = lower;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (i == 0 || !isAsciiLetter(lower.at(i - 1)))
            out[i] = lower.at(i).toUpper();
    return out;
}

QString StringTools::getTimeRemaining(double ms)
{
    struct Unit
    {
        double length;
        const char* one;
        const char* many;
    };
    static const Unit units[] = {
        {kWeek, " week", " weeks"},
        {kDay, " day", " days"},
        {kHour, " hour", " hours"},
        {kMinute, " min", " mins"},
        {kSecond, " sec", " secs"},
    };
    for (const auto& u : units) {
        const double count = std::floor(ms / u.length);
        if (count >= 1)
            return Trig::numberText(count) + QLatin1String(count < 2 ? u.one : u.many);
    }
    return QStringLiteral("Now");
}

QString StringTools::formatPhoneNumber(const QString& phone, const QString& separator)
{
    const qsizetype n = phone.size();
    if (n == 6 || n == 8)
        return phone.left(n / 2) + separator + phone.mid(n / 2);
    if (n == 11)
        return QLatin1Char('+') + phone.mid(0, 2) + separator + phone.mid(2, 1) + separator + phone.mid(3, 4)
            + separator + phone.mid(7, 4);
    if (phone.startsWith(QLatin1String("18")) || phone.startsWith(QLatin1String("13")))
        return phone.mid(0, 4) + separator + phone.mid(4, 3) + separator + phone.mid(7);
    if (phone.startsWith(QLatin1Char('0')) && n == 10)
        return QLatin1Char('(') + phone.mid(0, 2) + QStringLiteral(") ") + phone.mid(2, 4) + separator
            + phone.mid(6, 4);
    return phone;
}

QString StringTools::getRandomFirstName(bool male, bool female)
{
    QStringList names;
    if (male)
        names += PlaceholderTexts::maleFirstNames();
    if (female)
        names += PlaceholderTexts::femaleFirstNames();
    if (names.isEmpty())
        return {};
    return pick(names);
}

QString StringTools::getRandomSurname()
{
    return pick(PlaceholderTexts::surnames());
}

void StringTools::shortenTextField(TextField& tf, double maximum)
{
    if (tf.wordWrap()) {
        const int lines = loose::toInt32(maximum);
        if (tf.numLines() <= lines)
            return;
        const int cut = tf.lineOffset(lines) - kEllipsisRoom;
        tf.setText(tf.text().left(std::max(cut, 0)) + kEllipsis);
        return;
    }
    if (tf.autoSize() == AutoSize::None) {
        trace(QStringLiteral("Tesslow - StringTools.shortenTextField :: Error - a field on one line needs an "
                             "automatic size other than none to be measured"));
        return;
    }
    const double fit = maximum - kFieldPadding;
    QString candidate = tf.text();
    while (tf.width() > fit && !candidate.isEmpty()) {
        tf.setText(candidate + kEllipsis);
        candidate.chop(1);
    }
    tf.setAutoSize(AutoSize::None);
    tf.setWidth((tf.width() + kFieldPadding) / (tf.scaleX() != 0 ? tf.scaleX() : 1.0));
}

QList<HyperlinkData> StringTools::getHyperlinks(const Ref<TextField>& textfield)
{
    return HyperlinkUtils::getHyperlinks(textfield, HyperlinkUtils::Matching::LowerCaseOnly);
}
