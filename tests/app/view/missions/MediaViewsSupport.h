// What the tests of the photo, gallery and video components share: the chrome tests'
// scene with the app's manifest, art and texts; a signed-in member and a storage folder
// whose own path holds the word "profiles"; a project with missions made from server JSON;
// the camera, gallery, player and dialogs scripted with their bridges up; a body that packs
// a view's picture and builds it as the mission screen does; real JPEG photos; and the
// sounds played.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>

#include "ChromeTestSupport.h"

#include "app/view/chrome/ChromeArt.h"

#include "app/controllers/AppReach.h"
#include "app/data/ProjectData.h"
#include "app/data/ProjectMissionData.h"
#include "app/data/QuilloryUserData.h"
#include "app/view/missions/MissionComponent.h"
#include "app/view/missions/MissionComponentClassesB.h"
#include "framework/animation/BTween.h"
#include "framework/controllers/UserController.h"
#include "framework/extension/CameraRollExtendedBridge.h"
#include "framework/extension/CameraUIBridge.h"
#include "framework/extension/MediaPlayerBridge.h"
#include "framework/sound/OrvelSound.h"
#include "framework/textures/TexturePack.h"
#include "framework/utils/ImageLoader.h"
#include "framework/utils/LocalFileUtils.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/Storage.h"

namespace media_test {

using platform::detached;
using platform::make;
using platform::Ref;
using testing_support::scene;

// Packs a view's picture into its own section and builds the view on it, as the body does.
class PackingBody : public DisplayItem
{
public:
    void stack(const Ref<MissionComponent>& view, int index)
    {
        const auto picture = view->create();
        const QString name = QString::number(index) + QStringLiteral("_comp");
        const QString suffix = QString::number(index) + QStringLiteral("_views");
        Ref<TexturePack> pack;
        if (picture) {
            picture->sequence = name;
            optimizeSprites({picture}, suffix);
            pack = getTexturePackBySequence(name, suffix);
        }
        view->construct(pack, pack ? name : QString());
        view->setPosition(getScaled(50), height() > 0 ? height() + getScaled(70) : getScaled(60));
        addChild(view);
    }
};

inline QJsonObject component(const char* type, const QJsonObject& attributes, int id = 7)
{
    return QJsonObject{{"type", type}, {"id", id}, {"attributes", attributes}};
}

// A photo as a camera makes one: a sky, a sun and a cup, in real JPEG bytes.
inline QImage photo(QSize size, QColor sky = QColor(0x00, 0xB8, 0xDE))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(sky);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xFF, 0xD2, 0x00));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(
        QPointF(size.width() * 0.75, size.height() * 0.25), size.height() * 0.15, size.height() * 0.15);
    painter.setBrush(QColor(0xF4, 0xF2, 0xF9));
    painter.drawRoundedRect(
        QRectF(size.width() * 0.3, size.height() * 0.5, size.width() * 0.3, size.height() * 0.35),
        size.height() * 0.05, size.height() * 0.05);
    return image;
}

inline bool writeJpeg(const QString& path, const QImage& image)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(platform::ImageCodec::encodeJpeg(image, 92)) > 0;
}

// Stands in for the moment viewer behind its key: keeps what it was opened with.
class StandInViewer : public OrvelUIOverlay
{
public:
    static inline std::vector<BuildArguments> opened;
    using OrvelUIOverlay::OrvelUIOverlay;
    void build(const BuildArguments& args) override { opened.push_back(args); }
};

class MediaViewsTest : public chrome_test::ChromeTest
{
protected:
    static constexpr QSize kPhone{540, 960};
    // A phone of 540 x 960 with the density such a phone has, unless a test says otherwise.
    virtual QSize stageSize() const { return kPhone; }
    virtual double stageDpi() const { return 401.0 * kPhone.width() / 1242; }

    void SetUp() override
    {
        ChromeTest::SetUp();
        // The storage folder's own path holds the word the mission folders begin with.
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("profiles-of-maya/storage")));
        member->id = QStringLiteral("77");
        users->set_current_user(member);
        AppReach::setUserController(users);
        NativeApplicationUtils::setDescriptorProvider(detached([] {
            return QStringLiteral("<application><id>app.quillory</id><versionNumber>1.0.0</versionNumber>"
                                  "<extensions><extensionID>%1</extensionID><extensionID>%2</extensionID>"
                                  "<extensionID>%3</extensionID><extensionID>%4</extensionID></extensions>"
                                  "</application>")
                .arg(platform::ExtensionId::Dialogs, platform::ExtensionId::Camera,
                    platform::ExtensionId::CameraRoll, platform::ExtensionId::MediaPlayer);
        }));
        device = &platform::DeviceExtensions::instance().useScripted();
        DialogBridge::init();
        CameraUIBridge::init();
        CameraRollExtendedBridge::init();
        MediaPlayerBridge::init();
        registerMediaComponentClasses();
        app->viewport_size = QSizeF(stageSize());
        app->screen_dpi = stageDpi();
        TexturePack::context_controls_disposal = true;
        start(manifestWithViewer());
        OverlayRegistry::add<StandInViewer>(QStringLiteral("test.MomentViewer"));
        StandInViewer::opened.clear();
        OrvelSound::setPlayer([this](const QUrl& url, double, int) {
            sounds << url.fileName();
            return Ref<platform::SoundPlayback>();
        });
        project->importFromObject(
            QJsonObject{{"id", 101}, {"name", "Morning Roast"}, {"starts_at", "2024-06-01"}}, "active");
        // Beneath the screen manager's layers, as the mission screen lies beneath its overlays.
        scene().root().addChildAt(body, 0);
    }
    void TearDown() override
    {
        StandInViewer::opened.clear();
        body->removeFromParent();
        platform::flushDeferredDeletes();
        OrvelSound::setPlayer({});
        BTween::killCue();
        ImageLoader::killCue();
        ImageLoader::clearFromCache();
        if (MediaPlayerBridge::initialized())
            MediaPlayerBridge::instance()->dispose();
        CameraUIBridge::reset();
        CameraRollExtendedBridge::reset();
        AppReach::reset();
        TexturePack::context_controls_disposal = false;
        platform::DeviceExtensions::instance().useDesktop();
        ChromeTest::TearDown();
    }

    Ref<ProjectMissionData> missionWith(const QJsonArray& components, const char* status = "started")
    {
        auto m = make<ProjectMissionData>(project);
        m->importFromObject(QJsonObject{
            {"id", 1002}, {"name", "Your first cup"}, {"status", status}, {"components", components}});
        missions.push_back(m);
        return m;
    }

    // The view its record names, made and built by the body.
    template <class T> Ref<T> build(const Ref<ProjectMissionData>& m, int index = 0)
    {
        auto view = std::dynamic_pointer_cast<T>(
            MissionComponent::createFor(MissionComponentValues{project, m, m->components->at(index)}));
        if (view)
            body->stack(view, index);
        return view;
    }

    // The app's manifest with a stand-in of the tests' behind the moment viewer's key, which
    // records what it is opened with.
    static QJsonObject manifestWithViewer()
    {
        QJsonObject manifest = entry_test::appManifest();
        QJsonObject overlays = manifest.value(QStringLiteral("overlays")).toObject();
        overlays.insert(
            QStringLiteral("moment_overlay"), QJsonObject{{"template", QStringLiteral("test.MomentViewer")}});
        manifest.insert(QStringLiteral("overlays"), overlays);
        return manifest;
    }

    // Design pixels on the phone, with the text scale where views apply it.
    static double design(double pixels) { return pixels * kPhone.width() / 1242.0; }
    static double fontScale() { return chrome::fontScale(); }
    void shoot(const QString& name)
    {
        frames(2);
        scene().saveScreenshot(name, stageSize());
    }

    // Display frames with the answers of files and loads let in between.
    void settle(int n = 3)
    {
        for (int i = 0; i < n; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            frames(1);
        }
    }

    // Dimming quads on the application container.
    static int quads()
    {
        const auto manager = DisplayServices::screen_manager.lock();
        int count = 0;
        if (manager)
            for (const auto& child : manager->getApplicationContainer()->children())
                count += child->name == MissionComponent::QUAD_NAME;
        return count;
    }
    // Open spinners of the dialog service.
    int spinners() const
    {
        int count = 0;
        for (const auto& dialog : device->dialogs->open())
            count += dialog->kind == platform::ScriptedDialog::Kind::Progress;
        return count;
    }
    // The newest open alert, or null.
    Ref<platform::ScriptedDialog> openAlert() const
    {
        const auto open = device->dialogs->open();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if ((*it)->kind == platform::ScriptedDialog::Kind::Alert)
                return *it;
        return nullptr;
    }

    // The files of a folder below the storage directory, in listing order.
    static QStringList filesIn(const QString& folder)
    {
        QStringList names;
        for (const auto& entry : LocalFileUtils::listDirectory(folder).value_or(QList<FileEntry>()))
            names << entry.name;
        return names;
    }

    QTemporaryDir dir;
    platform::ScriptedExtensions* device = nullptr;
    Ref<UserController> users = make<UserController>();
    Ref<QuilloryUserData> member = make<QuilloryUserData>();
    Ref<ProjectData> project = make<ProjectData>();
    std::vector<Ref<ProjectMissionData>> missions;
    Ref<PackingBody> body = make<PackingBody>();
    QStringList sounds;
};

} // namespace media_test
