// One picture in the image loader's cache: the address that stored it and the cache's own
// copy of the decoded pixels. Only the loader's cache holds these.
#pragma once

#include <QImage>
#include <QString>

class ImageCache
{
public:
    ImageCache(QString url, QImage bitmapdata)
        : url(std::move(url))
        , bitmapdata(std::move(bitmapdata))
    { }

    QString url;
    QImage bitmapdata;
    // For a picture made from a loaded one, the address it was loaded from.
    QString madeFrom;

    // An entry counts only while it holds pixels.
    bool present() const { return !bitmapdata.isNull(); }
    void dispose() { bitmapdata = QImage(); }
};
