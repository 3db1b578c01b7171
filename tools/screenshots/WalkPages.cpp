// The walk's stops among messages, news, help and info, and the overlays any screen can
// show: prompts, pickers, alerts, the browser, the media previews and the Facebook card.
#include "Walk.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "WalkSupport.h"
#include "app/data/SharePayloads.h"
#include "app/view/moments/FacebookOverlay.h"
#include "framework/display/components/OrvelButton.h"
#include "framework/display/overlay/OrvelUIOverlay.h"
#include "framework/extension/DialogAlertConfig.h"
#include "framework/extension/DialogBridge.h"
#include "framework/utils/LocalFileUtils.h"

using namespace platform;

namespace shots {

namespace {

// A photo for the gallery preview: simple shapes in the palette.
QString makePhoto(const QString& dir, int n)
{
    QImage image(1200, 900, QImage::Format_RGB32);
    const QColor fills[] = {QColor(0xFF, 0x87, 0x32), QColor(0x00, 0xB8, 0xDE), QColor(0x49, 0xB9, 0x69)};
    image.fill(fills[n % 3]);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawEllipse(QPointF(820, 420), 300, 300);
    painter.setBrush(QColor(0x69, 0x50, 0xA1));
    painter.drawRoundedRect(QRectF(300, 380, 360, 260), 40, 40);
    painter.end();
    QString path = QDir(dir).filePath(QStringLiteral("photo-%1.jpg").arg(n));
    image.save(path, "JPG", 90);
    return path;
}

} // namespace

void Walk::messagesAndNews()
{
    if (open(QStringLiteral("MessageListScreen"))) {
        shot(QStringLiteral("50-inbox"));
        if (tapTextStarting(QStringLiteral("Welcome back"))
            && waitFor([&] { return screen() == QStringLiteral("MessageScreen"); })) {
            settle();
            shot(QStringLiteral("51-message"));
        } else {
            miss(QStringLiteral("51-message"), QStringLiteral("no message row shown"));
        }
    }
    if (open(QStringLiteral("NewsListScreen"))) {
        shot(QStringLiteral("52-news"));
        // The cards are read in the feed itself; below them the paging buttons lead on.
        const auto& s = Engine::instance().stage();
        for (int i = 0; i < 3; ++i)
            drag(QPointF(s.stageWidth() / 2, s.stageHeight() * 0.8),
                QPointF(s.stageWidth() / 2, s.stageHeight() * 0.2));
        settle();
        if (tapText(QStringLiteral("NEXT"))) {
            settle();
            shot(QStringLiteral("53-news-next-page"));
        } else {
            miss(QStringLiteral("53-news-next-page"), QStringLiteral("no NEXT button below the cards"));
        }
    }
}

void Walk::helpAndInfo()
{
    if (open(QStringLiteral("HelpListScreen"))) {
        shot(QStringLiteral("70-help"));
        if (tapText(QStringLiteral("Getting started"))
            && waitFor([&] { return screen() == QStringLiteral("HelpItemScreen"); })) {
            settle();
            shot(QStringLiteral("71-help-article"));
        } else {
            miss(QStringLiteral("71-help-article"), QStringLiteral("no article row shown"));
        }
    }
    if (!open(QStringLiteral("InfoScreen")))
        return;
    shot(QStringLiteral("72-info"));
    if (tapText(QStringLiteral("Tips"))) {
        settle();
        shot(QStringLiteral("73-tips"));
        // The first row under the tabs opens its tour.
        const auto& s = Engine::instance().stage();
        tap(QPointF(s.stageWidth() / 2, s.stageHeight() * 0.32));
        if (waitFor([&] { return overlayShown(); }, 4000)) {
            pause(1500);
            shot(QStringLiteral("74-tour"));
            closeOverlays();
        } else {
            miss(QStringLiteral("74-tour"), QStringLiteral("no tour opened"));
        }
    }
    open(QStringLiteral("InfoScreen"));
    if (tapText(QStringLiteral("Contact"))) {
        settle();
        shot(QStringLiteral("75-contact"));
    }
}

void Walk::overlays()
{
    const auto m = manager();
    open(QStringLiteral("ProfileScreen"));
    // The app's own prompt and long picker, with texts of the app.
    m->addPrompt(QStringLiteral("Log out?"),
        QStringLiteral("You can sign in again at any time with your email address."),
        {QStringLiteral("YES"), QStringLiteral("CANCEL")});
    pause(1200);
    shot(QStringLiteral("80-prompt"));
    // A prompt takes no Back: its CANCEL closes it.
    tapText(QStringLiteral("CANCEL"));
    waitFor([] { return !OrvelUIOverlay::anyShown(); }, 2000);
    closeOverlays();
    m->addLongPicker({QStringLiteral("Australia"), QStringLiteral("Austria"), QStringLiteral("Belgium"),
                         QStringLiteral("Canada"), QStringLiteral("Denmark"), QStringLiteral("Finland"),
                         QStringLiteral("France"), QStringLiteral("Germany"), QStringLiteral("Ireland")},
        platform::detached([](int) {}), QStringLiteral("Country"));
    pause(1200);
    shot(QStringLiteral("81-long-picker"));
    closeOverlays();
    // The system's alert, drawn by the dialog extension.
    if (DialogBridge::initialized()) {
        DialogAlertConfig config;
        config.title = QStringLiteral("Photo saved");
        config.message = QStringLiteral("Your photo is in the mission. Add another or send it now.");
        config.options = {QStringLiteral("OK")};
        DialogBridge::instance()->addAlert(config);
        pause(1000);
        shot(QStringLiteral("82-alert"));
        key(Qt::Key_Return);
        pause(400);
    }
}

void Walk::previews()
{
    const auto m = manager();
    open(QStringLiteral("ProfileScreen"));
    // The full-screen browser on one of the server's pages.
    m->addWebView(options_.siteUrl + QStringLiteral("/pages/terms"));
    pause(4000);
    shot(QStringLiteral("83-web-view"));
    closeOverlays();
    // The photo preview of a mission, on pictures of its own, kept below the storage folder
    // as the app keeps a member's photos: it loads no other file.
    const QString dir = options_.outDir + QStringLiteral("/.media");
    QDir().mkpath(dir);
    QStringList photos;
    for (int n = 0; n < 3; ++n)
        if (const auto saved = LocalFileUtils::saveImage(
                QStringLiteral("walk/photo-%1.jpg").arg(n), QImage(makePhoto(dir, n))))
            photos << saved->url.toString();
    m->addCustomUI(QStringLiteral("gallery_ui"), BuildArguments::of(photos, 1, Action{}));
    pause(1500);
    shot(QStringLiteral("84-photo-preview"));
    closeOverlays();
    // The Facebook card over a photo below the storage folder too.
    if (const auto saved
        = LocalFileUtils::saveImage(QStringLiteral("walk/facebook-card.jpg"), QImage(makePhoto(dir, 3)))) {
        const auto card
            = std::dynamic_pointer_cast<FacebookOverlay>(m->addCustomUI(QStringLiteral("facebook_overlay"),
                BuildArguments::of(platform::make<FacebookOverlayPayload>(saved->url.toString()))));
        pause(2000);
        shot(QStringLiteral("86-facebook-card"));
        // The card takes no Back: its CANCEL closes it.
        if (card)
            tap(card->cancelButton()->bounds(nullptr).center());
        waitFor([] { return !OrvelUIOverlay::anyShown(); }, 2000);
    } else {
        miss(QStringLiteral("86-facebook-card"), QStringLiteral("the photo could not be stored"));
    }
    if (!options_.videoFile.isEmpty()) {
        m->addCustomUI(QStringLiteral("video_ui"), BuildArguments::of(options_.videoFile, Action{}));
        pause(2500);
        shot(QStringLiteral("85-video-preview"));
        closeOverlays();
    }
}

} // namespace shots
