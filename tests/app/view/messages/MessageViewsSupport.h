// What the message and news view tests share: the stores filled as the server fills them,
// pictures that arrive when a test says so, and the views made as their screens make them.
#pragma once

#include <QJsonArray>

#include "ChromeTestSupport.h"
#include "ScriptedImageSource.h"

#include "app/controllers/AppStores.h"
#include "app/controllers/MessageController.h"
#include "app/controllers/NewsController.h"
#include "app/controllers/PresetController.h"
#include "app/data/ProjectMessageScreenVO.h"
#include "app/view/messages/MessageClasses.h"
#include "app/view/messages/MessageViewComponent.h"
#include "app/view/messages/NewsList.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/ImageSource.h"

namespace messages_test {

using namespace chrome_test;

// Gives the message and news tests their data and their running app: JSON in the form the stores
// import, plain coloured pictures, and a fixture that installs fresh stores. The fixture's view()
// and feed() import data, place the component by its class path and run three frames so that it is
// built when they return. Picture loads stay open in the scripted source until a test answers them
// or the view drops them. Settings such as the page limit have to be made on the stores before the
// view is placed.
inline QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0x00, 0xB8, 0xDE));
    return image;
}

// The defaults give an unread message with no button address, no picture and no project. The url
// and image keys are left out when not wanted, and the image carries its size, 800 by 400, so a
// view can lay out its box before the picture loads.
inline QJsonObject message(int id, const QString& url = {}, bool read = false, bool image = false)
{
    QJsonObject m{{"id", id}, {"title", QStringLiteral("A note for you %1").arg(id)},
        {"content", "<p>Have a look at <a href=\"https://example.com/look\">this page</a>.</p>"},
        {"send_at", "1/5/2026 1:07:00 PM"}, {"status", read ? "READ" : "UNREAD"}, {"project_id", 0}};
    if (!url.isEmpty())
        m.insert("url", url);
    if (image)
        m.insert(
            "image", QJsonObject{{"url", "http://127.0.0.1/media/m.jpg"}, {"width", 800}, {"height", 400}});
    return m;
}

// Ids start at 300 and titles at 1, but picture names at 0: the first item is 300, "Story 1", and
// its first picture is n0_0.jpg. With pictures at 0 the images list is there but empty.
inline QJsonArray newsItems(int count, int pictures = 1)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        QJsonArray images;
        for (int p = 0; p < pictures; ++p)
            images.append(QStringLiteral("http://127.0.0.1/media/n%1_%2.jpg").arg(i).arg(p));
        items.append(QJsonObject{{"id", 300 + i}, {"title", QStringLiteral("Story %1").arg(i + 1)},
            {"content", "<p>Five members tell us how they fit projects around their week.</p>"},
            {"published_at", "2026-12-01"}, {"images", images}});
    }
    return items;
}

class MessageViews : public ChromeTest
{
protected:
    void SetUp() override
    {
        ChromeTest::SetUp();
        // The views are made from their class paths, so their classes are registered before a test
        // can place one.
        registerMessageClasses();
        ImageSource::setCurrent(source);
        AppStores::setPresetController(presets);
        AppStores::setMessageController(messages);
        AppStores::setNewsController(news);
        // Comes last, so the app starts with the stores and the image source already in place.
        start();
    }
    void TearDown() override
    {
        // The loader's queue and cache are static and would carry pictures over into the next
        // test.
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        ImageSource::setCurrent(nullptr);
        ChromeTest::TearDown();
    }

    Ref<MessageViewComponent> view(const QJsonObject& item)
    {
        messages->importFromArray(QJsonArray{item});
        auto vo = make<ProjectMessageScreenVO>();
        // Index 0 has to be the message just imported, even when an earlier call in the same test
        // has imported another.
        vo->message = messages->getGlobalByIndex(0);
        auto shown = place<MessageViewComponent>(MessageViewComponent::CLASS_PATH, {}, vo);
        frames(3);
        return shown;
    }

    Ref<NewsListComponent> feed(int count, int pictures = 1)
    {
        news->importFromArray(newsItems(count, pictures));
        auto shown = place<NewsListComponent>(NewsListComponent::CLASS_PATH);
        frames(3);
        return shown;
    }

    // Looks at the first load of this address only. False can mean that it is still open or that
    // there was none.
    bool closedLoadOf(const QString& url) const
    {
        for (const auto& load : source->loads)
            if (load->url == QUrl(url))
                return load->closed;
        return false;
    }

    // The fixture owns the source and the stores, so a test can change or question them while the
    // app uses the same objects.
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    Ref<PresetController> presets = make<PresetController>();
    Ref<MessageController> messages = make<MessageController>();
    Ref<NewsController> news = make<NewsController>();
};

} // namespace messages_test
