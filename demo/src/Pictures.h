#pragma once

// Pictures of the sample data, painted from simple shapes in the app's palette, and the
// thumbnails of uploads.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>

namespace quillory::demo {

class Pictures
{
public:
    explicit Pictures(QJsonObject layouts);

    // The picture of that name ("fernhill-hero.jpg", "fernhill-hero_thumb.jpg"), painted once
    // and kept. Empty when the name has no known form.
    QByteArray picture(const QString& fileName, QByteArray* contentType);

    // A JPEG of the image scaled to fit a square of that side; empty when it is no image.
    static QByteArray thumbnail(const QByteArray& image, int side);

private:
    QByteArray paint(const QString& name, bool thumb, bool png);

    QJsonObject layouts_;
    std::mutex mutex_;
    QHash<QString, QByteArray> cache_;
};

} // namespace quillory::demo
