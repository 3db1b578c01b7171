/*
 * Holds the one picture source that the image loader draws on. A shared slot is filled with the
 * platform's fetch on first use; current() reads it and setCurrent() swaps it.
 */
#include "framework/utils/ImageSource.h"

using namespace platform;

namespace {

class PlatformImageSource : public ImageSource
{
public:
    Close open(const QUrl& url, Done done, Progress progress) override
    {
        // The loader keeps its own time-out, counted from the start of each load.
        Ref<ImageFetch> fetch = ImageFetch::load(url, std::move(done));
        fetch->onProgress = std::move(progress);
        Weak<ImageFetch> weak = fetch;
        // Holds the fetch weakly, so closing after it has gone does nothing.
        return [weak] {
            if (auto open = weak.lock())
                open->cancel();
        };
    }
};

std::shared_ptr<ImageSource>& slot()
{
    static std::shared_ptr<ImageSource> source = std::make_shared<PlatformImageSource>();
    return source;
}

} // namespace

ImageSource& ImageSource::current()
{
    return *slot();
}

void ImageSource::setCurrent(std::shared_ptr<ImageSource> source)
{
    slot() = source ? std::move(source) : std::make_shared<PlatformImageSource>();
}
