/*
 * Fills a news record, either from a server item or with random filler, and words its day for
 * display. Both ways overwrite the same public fields and leave the picture list absent, not
 * empty, when there is none. Importing does not touch the read flag, which has to be set
 * separately, while the filler draws it at random.
 */
#include "app/data/NewsData.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include "framework/utils/DateUtils.h"
#include "framework/utils/StringTools.h"
#include "platform/base/Loose.h"

using namespace platform;

namespace {
constexpr int kPlaceholderHeadingLength = 40;
constexpr int kPlaceholderBodyLength = 400;
constexpr int kMostPlaceholderPictures = 4;
} // namespace

QString NewsData::date_string() const
{
    if (!date.isValid())
        return {};
    const QDate day = date.date();
    // QDate counts months from 1 but the name lookup is given a count from 0, so March, month 3,
    // is asked for as 2.
    return StringTools::convertToPlace(day.day()) + u' ' + StringTools::getMonthName(day.month() - 1) + u' '
        + QString::number(day.year());
}

void NewsData::importFromObject(const QJsonObject& item)
{
    id = loose::text(item.value(QStringLiteral("id")));
    heading = loose::text(item.value(QStringLiteral("title")));
    heading.remove(u'\r');
    heading.remove(u'\n');
    body = loose::text(item.value(QStringLiteral("content")));
    date = DateUtils::parseFromYYYYMMDD(loose::text(item.value(QStringLiteral("published_at"))));
    QStringList pictures;
    // Entries that are empty or not text are dropped, so a list holding only such entries also
    // leaves the pictures absent.
    for (const auto& entry : loose::array(item.value(QStringLiteral("images"))))
        if (entry.isString() && !entry.toString().isEmpty())
            pictures << entry.toString();
    image_urls = pictures.isEmpty() ? std::nullopt : std::optional(pictures);
}

void NewsData::randomize(int index)
{
    auto* random = QRandomGenerator::global();
    id = QString::number(index);
    heading = StringTools::generateLoremIpsum(kPlaceholderHeadingLength);
    body = StringTools::generateLoremIpsum(kPlaceholderBodyLength);
    date = QDateTime(DateUtils::now().date(), QTime(0, 0));
    read_ = random->bounded(2) == 1;
    // The bound is exclusive, so the added 1 lets the draw run from 0 to 4.
    const int pictures = random->bounded(kMostPlaceholderPictures + 1);
    if (pictures == 0) {
        image_urls.reset();
        return;
    }
    QStringList urls;
    for (int i = 0; i < pictures; ++i)
        urls << QStringLiteral("https://www.quillory.example/media/news-%1.jpg").arg(i + 1);
    image_urls = urls;
}

QString NewsData::toString() const
{
    return QStringLiteral("{id:%1, heading:%2, date:%3, read:%4}")
        .arg(id, heading, date_string(), read_ ? QStringLiteral("true") : QStringLiteral("false"));
}
