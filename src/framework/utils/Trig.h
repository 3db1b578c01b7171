// Screen geometry in compass degrees, clamping, half-up rounding, random picks, number
// texts and small list helpers, shared by touch controllers, views and the other utilities.
//
// Points are on screen axes (x right, y down). A compass bearing of 0 is straight up, 90 is
// right. Rounding to a whole number always takes halves upwards: floor(x + 0.5), so 2.5 gives 3
// and -2.5 gives -2.
#pragma once

#include <QList>
#include <QPointF>
#include <QRandomGenerator>
#include <QString>
#include <cmath>

class Trig
{
public:
    static constexpr double PI = 3.141592653589793;

    // The compass bearing from origin to target, from -180 to 180; 0 when they coincide.
    static double findAngle(const QPointF& target, const QPointF& origin);
    // The point at a bearing and distance from (0, 0); also written into result when given.
    static QPointF findPoint(double angle, double distance, QPointF* result = nullptr);
    static double findDistance(const QPointF& a, const QPointF& b);

    static bool isEven(int num);
    // min + k for a whole k from 0 to max - min; the two ends are half as likely as the rest.
    static int randBetween(int min, int max);
    static double roundTo(double num, unsigned decimals);
    // floor(x + 0.5): the one rounding the framework uses.
    static double roundHalfUp(double x) { return std::floor(x + 0.5); }
    // roundHalfUp as an int, clamped to 32 bits; NaN gives 0.
    static int roundToInt(double x);
    static double sqr(double num) { return num * num; }
    // Raised to min, then lowered to max: when min > max the result is max.
    static double lim(double val, double min, double max);

    // With thousands separators ("1,048,576"); monetary rounds to cents and writes "$"
    // ("-$1,024.50", "$1,024").
    static QString formatNumber(double value, bool monetary = false);
    // The shortest decimal text that reads back as the same number, without an exponent
    // from 1e-6 up to 1e21 ("12", "0.05", "1.5e+21").
    static QString numberText(double value);

    // A new list in random order; arr ends in that same order.
    template <class T> static QList<T> shuffle(QList<T>& arr);
    template <class T> static QList<T> copyArray(const QList<T>& arr) { return arr; }

    static double toRadians(double degrees) { return degrees * (PI / 180); }
    static double toDegrees(double radians) { return radians * (180 / PI); }
    // 0 or 1.
    static int flipCoin();

    // Removes in place every item equal to an earlier one, keeping the first of each.
    template <class T> static void removeDuplicatesFromArray(QList<T>& arr);

    // Uniform from 0 up to but not including 1.
    static double random() { return QRandomGenerator::global()->generateDouble(); }
};

template <class T> QList<T> Trig::shuffle(QList<T>& arr)
{
    QList<T> out;
    out.reserve(arr.size());
    while (!arr.isEmpty()) {
        const auto at = qsizetype(std::floor(random() * double(arr.size())));
        out.append(arr.takeAt(std::min(at, arr.size() - 1)));
    }
    arr = out;
    return out;
}

template <class T> void Trig::removeDuplicatesFromArray(QList<T>& arr)
{
    for (qsizetype i = 0; i < arr.size(); ++i)
        for (qsizetype j = arr.size() - 1; j > i; --j)
            if (arr.at(j) == arr.at(i))
                arr.removeAt(j);
}
