// Text helpers shared by the framework and the app: validation of e-mail addresses and phone
// numbers, global replacement, the text form of records, number, ordinal, name and
// remaining-time texts, placeholder texts, phone-number formatting, and the shortening and
// link search of art text fields. No state.
//
// Lengths and positions count UTF-16 code units. "No text" is a null QString (isNull()).
// Trace lines go to the trace output only.
#pragma once

#include <QList>
#include <QString>

#include "framework/data/HyperlinkData.h"
#include "framework/utils/ClassUtils.h"

namespace platform {
class TextField;
}

class StringTools
{
public:
    static bool isValidEmailFormat(const QString& email);
    // Digits, and with allowSpecialCharacters also "(", ")", "-", "+" and the blank. The empty
    // text is valid.
    static bool isValidPhoneFormat(const QString& phone, bool allowSpecialCharacters = true);

    // A pos past the end appends; a negative one inserts at the start.
    static QString insertAt(const QString& target, int pos, const QString& insert);
    // Every occurrence, left to right; what a replacement brings in is not searched again.
    // Equal search and replacement texts, or an empty search text, give the input back.
    static QString replaceAll(const QString& target, const QString& searchFor, const QString& replaceWith);

    // "9999", "12K" (long form "12,000"), "1.23M", "1.5 Trillion".
    static QString shortenNumber(double value, int digits = 5, int decimals = 2, bool longForm = false);
    // "1st", "12th", "22nd"; below 1 the plain number.
    static QString convertToPlace(int value);

    // "{name:value, ...}" over the members getClassVariables lists for the object and the
    // accessor kind; secrets are never printed. No text when the object has no such members.
    template <class T>
    static QString toString(const T& object, const QString& accessorType = AccessorType::NONE)
    {
        return printMembers(reflectObject(object), accessorType);
    }

    // The whole passage for a negative max_chars, else its first max_chars - 1 characters.
    static QString generateLoremIpsum(int max_chars = 100);
    static QString generateBoganIpsum(int max_chars = 100);

    // English names; month 0 to 11, day 0 to 6 from Sunday; no text outside the range.
    static QString getMonthName(int month, bool shorten = false);
    static QString getDayName(int day, bool shorten = false);

    static QString getRandomPraise();
    static QString getRandomEncouragement();

    // "m:ss", with ".mmm" when milliseconds remain; minutes are not limited to 59.
    static QString convertToTimeCounter(qint64 ms);
    // "hello wORLD" gives "Hello World", "o'neil" "O'Neil".
    static QString capitalizeByWord(const QString& str);
    // The largest whole unit alone: "Now", "1 sec", "5 mins", "2 weeks".
    static QString getTimeRemaining(double ms);
    // By length and prefix: "1234-5678", "+61-4-1234-5678", "(02) 1234-5678".
    static QString formatPhoneNumber(const QString& phone, const QString& separator = QStringLiteral("-"));

    // A field that wraps is cut to its first `maximum` lines, ending in "..."; a field on one
    // line that sizes itself is cut until it fits `maximum` - 10 pixels, ending in "...", and
    // then keeps that width. A field on one line of fixed size cannot be measured this way: it
    // is left alone, with a trace line.
    static void shortenTextField(platform::TextField& tf, double maximum);
    // The links of the field, tags matched in lower case only and no target read.
    static QList<HyperlinkData> getHyperlinks(const platform::Ref<platform::TextField>& textfield);

    // No text when both lists are off.
    static QString getRandomFirstName(bool male = true, bool female = true);
    static QString getRandomSurname();

private:
    static QString printMembers(const ReflectedObject& target, const QString& accessorType);
};
