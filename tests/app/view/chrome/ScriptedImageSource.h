// Pictures that arrive when the test says so: every load waits until answer() hands it a
// picture (a null one fails it as a transport failure), and a closed load takes none.
#pragma once

#include <QImage>
#include <QUrl>
#include <memory>
#include <vector>

#include "framework/utils/ImageSource.h"
#include "platform/media/ImageFetch.h"

namespace chrome_test {

struct ScriptedSource : ImageSource
{
    struct Load
    {
        QUrl url;
        Done done;
        bool closed = false;
    };
    std::vector<std::shared_ptr<Load>> loads;

    Close open(const QUrl& url, Done done, Progress) override
    {
        auto load = std::make_shared<Load>(Load{url, std::move(done)});
        loads.push_back(load);
        return [load] { load->closed = true; };
    }
    bool answer(const QString& url, const QImage& image)
    {
        for (const auto& l : loads)
            if (!l->closed && l->url == QUrl(url)) {
                platform::FetchedImage result;
                result.image = image;
                if (image.isNull())
                    result.failure = platform::HttpFailure::Transport;
                l->done.fireOnce(result);
                return true;
            }
        return false;
    }
};

} // namespace chrome_test
