/*
 * Works out bearings and points on screen axes, rounds by way of roundHalfUp(), and writes numbers
 * as text. formatNumber() builds on numberText(), which settles the digits and the place of the
 * point; the grouping and the dollar sign are then added to that text.
 */
#include "framework/utils/Trig.h"

#include "platform/base/Loose.h"

int Trig::roundToInt(double x)
{
    return platform::loose::toInt32(roundHalfUp(x));
}

double Trig::findAngle(const QPointF& target, const QPointF& origin)
{
    const QPointF d = target - origin;
    const double h = std::hypot(d.x(), d.y());
    // asin gives -90 to 90 degrees from top to bottom, and the quarter turn shifts that to 0 to
    // 180. A target 10 to the right gives asin(0) + 90 = 90; one 10 to the left gives the same 90,
    // which the sign change below turns into -90.
    double angle = toDegrees(std::asin(d.y() / h) + PI / 2);
    // Coinciding points divide 0 by 0, and the NaN ends here.
    if (std::isnan(angle))
        return 0;
    if (d.x() < 0)
        angle = -angle;
    return angle;
}

QPointF Trig::findPoint(double angle, double distance, QPointF* result)
{
    const double radians = toRadians(angle);
    // The cosine is negated because y grows downwards: bearing 0 at distance 10 gives (0, -10).
    const QPointF p(std::sin(radians) * distance, -std::cos(radians) * distance);
    if (result)
        *result = p;
    return p;
}

double Trig::findDistance(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

bool Trig::isEven(int num)
{
    const double half = num / 2.0;
    // An odd number leaves a half that rounding moves: 3 gives 1.5 - 2 = -0.5, while 4 gives 2 - 2
    // = 0.
    return half - roundHalfUp(half) == 0;
}

int Trig::randBetween(int min, int max)
{
    // For 1 to 3 the product runs from 0 to just under 2: below 0.5 gives 1, from 0.5 to below 1.5
    // gives 2, the rest 3.
    return roundToInt(random() * (double(max) - double(min))) + min;
}

double Trig::roundTo(double num, unsigned decimals)
{
    const double scale = std::pow(10.0, double(decimals));
    // 0.125 to 2 decimals becomes 12.5, then 13, then 0.13; -0.125 gives -0.12, as halves go
    // upwards.
    return roundHalfUp(num * scale) / scale;
}

double Trig::lim(double val, double min, double max)
{
    if (val < min)
        val = min;
    if (val > max)
        val = max;
    return val;
}

int Trig::flipCoin()
{
    return int(roundHalfUp(random()));
}

QString Trig::numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0)
        return QStringLiteral("0");

    // The shortest digits that read back as the value, and where the point goes.
    const QString e = QString::number(std::fabs(value), 'e', QLocale::FloatingPointShortest);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = e.mid(ePos + 1).toInt();
    const int k = int(digits.size());
    // 1234.5 reads "1.2345e+03": digits "12345", exponent 3, so n is 4 and the point goes after
    // "1234". For 0.05 the digits are "5" and n is -1, which puts one zero between "0." and the 5.
    const int n = exponent + 1; // digits before the point

    QString out;
    if (k <= n && n <= 21) {
        out = digits + QString(n - k, QLatin1Char('0'));
    } else if (0 < n && n <= 21) {
        out = digits.left(n) + QLatin1Char('.') + digits.mid(n);
    } else if (-6 < n && n <= 0) {
        out = QStringLiteral("0.") + QString(-n, QLatin1Char('0')) + digits;
    } else {
        const QString mantissa = k == 1 ? digits : digits.left(1) + QLatin1Char('.') + digits.mid(1);
        out = mantissa + QLatin1Char('e') + (n - 1 < 0 ? QLatin1Char('-') : QLatin1Char('+'))
            + QString::number(std::abs(n - 1));
    }
    return value < 0 ? QLatin1Char('-') + out : out;
}

QString Trig::formatNumber(double value, bool monetary)
{
    if (monetary)
        value = roundHalfUp(value * 100) / 100;
    QString text = numberText(value);

    QString result;
    // The sign comes off first so that the grouping below counts digits only; with it, -100 would
    // become "-,100".
    if (text.startsWith(QLatin1Char('-'))) {
        result += QLatin1Char('-');
        text.remove(0, 1);
    }
    if (monetary)
        result += QLatin1Char('$');

    QString fraction;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        fraction = text.mid(point);
        text.truncate(point);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype left = text.size() - i;
        // A comma goes where the digits left are a multiple of three: "1048576" gets one before
        // the 0 and one before the 5.
        if (i > 0 && left % 3 == 0)
            result += QLatin1Char(',');
        result += text.at(i);
    }
    result += fraction;
    // A point in the last place but one means a single decimal, so "$1,024.5" becomes "$1,024.50".
    if (monetary && result.size() >= 2 && result.at(result.size() - 2) == QLatin1Char('.'))
        result += QLatin1Char('0');
    return result;
}
