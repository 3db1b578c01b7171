// Where the image loader's pictures come from: the platform's fetch, which decodes web
// addresses and files below the storage directory, unless a test scripts the answers.
#pragma once

#include <QUrl>
#include <functional>
#include <memory>

#include "platform/base/Callback.h"
#include "platform/media/ImageFetch.h"

class ImageSource
{
public:
    using Done = platform::Callback<void(const platform::FetchedImage&)>;
    using Progress = platform::Callback<void(qint64 received, qint64 total)>;
    // Closes an open load: it answers no more.
    using Close = std::function<void()>;

    virtual ~ImageSource() = default;
    // Answers later, never inside open().
    virtual Close open(const QUrl& url, Done done, Progress progress) = 0;

    static ImageSource& current();
    // Null puts the platform's fetch back.
    static void setCurrent(std::shared_ptr<ImageSource> source);
};
