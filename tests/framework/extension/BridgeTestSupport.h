// The bridges' tests: an application descriptor that packages every extension, the scripted
// back ends to drive, the system a test pretends to be, a storage folder of its own, and
// photos made on the spot.
#pragma once

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "../DeviceBridges.h"
#include "../FrameworkTestSupport.h"
#include "framework/settings/Language.h"
#include "framework/utils/NativeApplicationUtils.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/Storage.h"
#include "support/FakeApplication.h"

using framework_test::allExtensions;
using framework_test::descriptorWith;
using framework_test::resetBridges;

struct BridgeTest : ::testing::Test
{
    void SetUp() override
    {
        framework_test::ensureApplication();
        platform::setTraceQuiet(true);
        loadTexts();
        descriptor = descriptorWith(allExtensions());
        NativeApplicationUtils::setDescriptorProvider(guarded(&owner, [this] { return descriptor; }));
        platform::Storage::setAppRoot(dir.filePath(QStringLiteral("storage")));
        scripted = &platform::DeviceExtensions::instance().useScripted();
        resetBridges();
        // The bridges explain refusals through the dialog bridge, as in the app.
        DialogBridge::init();
    }
    void TearDown() override
    {
        resetBridges();
        NativeApplicationUtils::setDescriptorProvider(nullptr);
        platform::DeviceExtensions::instance().useDesktop();
        framework_test::settleEvents();
        platform::flushDeferredDeletes();
        platform::setTraceQuiet(false);
    }
    static void loadTexts()
    {
        QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/xml/lang_en.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument texts;
        texts.setContent(file.readAll());
        Language::setSource(texts);
    }

    // The alert open now, or null.
    platform::Ref<platform::ScriptedDialog> alert() const { return scripted->dialogs->top(); }

    // A blue photo with a red top-left corner, so a test sees which way it was turned.
    static QImage markedPhoto(QSize size = {400, 300})
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        QPainter(&photo).fillRect(0, 0, 40, 40, Qt::red);
        return photo;
    }
    static bool redAt(const QImage& image, int x, int y) { return image.pixelColor(x, y).red() > 150; }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    framework_test::Owner owner;
    QTemporaryDir dir;
    QString descriptor;
    platform::ScriptedExtensions* scripted = nullptr;
    std::shared_ptr<FakeApplication> app = FakeApplication::install();
};
