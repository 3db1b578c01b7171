// The desktop's share, social network, rating, analytics and push back ends.
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/SingleInstance.h"
#include "platform/native/SystemServices.h"
#include "platform/storage/Storage.h"

namespace platform {

namespace {

// Runs fn on a later turn of the event loop, and drops it if the owner is gone by then, since the
// lambdas passed in use the owner's raw this.
void later(const Object* owner, std::function<void()> fn)
{
    QTimer::singleShot(0, [guard = owner->guard(), fn = std::move(fn)] {
        if (guard.alive())
            fn();
    });
}

QJsonObject readState(const QString& file)
{
    const auto text = Storage::app().readText(file);
    // A missing file, broken JSON and JSON that is not an object all give an empty object. Callers
    // then see absent keys, which read as 0, false or an empty string, the same as on a first
    // start.
    return text ? QJsonDocument::fromJson(text->toUtf8()).object() : QJsonObject();
}

void writeState(const QString& file, const QJsonObject& state)
{
    // A failed write is traced and not returned, so callers carry on and emit their signals; the
    // change is then missing at the next read, because the state is not cached in memory.
    if (!Storage::app().writeText(file, QString::fromUtf8(QJsonDocument(state).toJson())))
        trace(QStringLiteral("platform.device :: cannot keep ") + file);
}

// --- Share: the system's program for the file stands in for the other app.

class DesktopShare : public ShareExtension
{
public:
    bool isSupported() const override { return true; }
    // Any picture opens in the system's viewer, so every target counts as there.
    bool isAppInstalled(const ShareTarget&) const override { return true; }

    // Only the path is used; the texts and options have no way into a viewer that is simply told
    // to open a file.
    bool shareFile(const QString& nativePath, const QString&, const QString&, const ShareOptions&) override
    {
        return handOut(QUrl::fromLocalFile(nativePath));
    }
    bool showOpenIn(const QString& nativePath, const QString&, const QString&, const ShareOptions&) override
    {
        return handOut(QUrl::fromLocalFile(nativePath));
    }
    bool launchApp(const ShareTarget& target, const QString&, const QString&, const QString&) override
    {
        // An empty address is refused before handOut(), so the app is not told it is being left
        // when there is nowhere to go.
        return !target.webAddress.isEmpty() && handOut(QUrl(target.webAddress));
    }

private:
    bool handOut(const QUrl& url)
    {
        // Announced before openUrl(), because the other program may take the focus as soon as it
        // opens.
        AppLifecycle::instance().leavingForOutside();
        if (!QDesktopServices::openUrl(url)) {
            trace(QStringLiteral("platform.device.Share :: nothing opened ") + url.fileName());
            return false;
        }
        // The member is back when the window has the focus again.
        AppLifecycle::instance().activated.connect(guarded(this, [this] {
            // The connection serves one return. It is dropped before shareClosed goes out, so a
            // listener that shares again at once keeps the connection made by that new call.
            AppLifecycle::instance().activated.disconnect(this);
            shareClosed.emit();
        }));
        return true;
    }
};

// --- Facebook: no app on the desktop, so the web share dialog is used.

class DesktopFacebook : public FacebookExtension
{
public:
    bool isSupported() const override { return true; }
    // The id is checked and not stored: blanks alone count as no id and give false.
    bool setUp(const QString& applicationId) override { return !applicationId.trimmed().isEmpty(); }
    bool isAppInstalled() const override { return false; }
    // Returning false, together with isAppInstalled(), tells the caller that no native dialog was
    // shown and that it has to take the web route itself.
    bool showShareDialog(const FacebookContent&) override { return false; }
};

// --- Rater: the conditions, counted and kept across starts, and the prompt in a dialog.

class DesktopRater : public RaterExtension
{
public:
    // The counts are not loaded here; state() reads the file afresh for each question or change.
    explicit DesktopRater(QString file)
        : file_(std::move(file))
    { }

    bool isSupported() const override { return true; }
    void setStoreIds(const QString& androidId, const QString& iosId) override
    {
        // When both ids are given the iOS one is used; the Android one counts only if the other is
        // empty.
        storeId_ = iosId.isEmpty() ? androidId : iosId;
    }
    void findStoreId() override
    {
        later(this, [this] {
            // An id set through setStoreIds() wins. The check runs inside the deferred call, so an
            // id set right after findStoreId() is still respected.
            if (storeId_.isEmpty())
                storeId_ = QStringLiteral("app.quillory");
            storeIdFound.emit(storeId_);
        });
    }
    void setConditions(const RaterConditions& conditions) override { conditions_ = conditions; }

    void recordLaunch() override
    {
        QJsonObject s = state();
        const QDateTime now = Clock::instance().wallClock();
        // Written once and then left alone, since the waiting days are counted from it;
        // overwriting it at each start would put the prompt off for ever.
        if (!s.contains(QStringLiteral("firstLaunch")))
            s[QStringLiteral("firstLaunch")] = now.toString(Qt::ISODate);
        // An absent count reads as 0, so the first launch stores 1.
        s[QStringLiteral("launches")] = s[QStringLiteral("launches")].toInt() + 1;
        writeState(file_, s);
    }
    void recordSignificantEvent() override
    {
        QJsonObject s = state();
        s[QStringLiteral("events")] = s[QStringLiteral("events")].toInt() + 1;
        writeState(file_, s);
    }

    // The order of the tests decides. Debug mode beats everything, a final answer of rated or
    // declined beats the counts, and a postponement replaces the launch, day and event tests
    // altogether.
    bool conditionsMet() const override
    {
        if (debug_)
            return true;
        const QJsonObject s = state();
        if (s[QStringLiteral("rated")].toBool() || s[QStringLiteral("declined")].toBool())
            return false;
        const QDateTime now = Clock::instance().wallClock();
        // daysTo() counts midnights passed, not spans of 24 hours: from Monday 23:00 to Tuesday
        // 01:00 is 1. A missing or unreadable date gives -1, which fails a limit of 0 or more.
        const auto daysSince = [&](const QString& key) {
            const QDateTime then = QDateTime::fromString(s[key].toString(), Qt::ISODate);
            return then.isValid() ? then.daysTo(now) : qint64(-1);
        };
        // Someone who asked to be reminded had met the conditions before or was shown the dialog
        // directly, so just the wait counts now. With daysBeforeReminding at 3, an answer given on
        // Monday lets the prompt return on Thursday.
        if (s.contains(QStringLiteral("remindFrom")))
            return daysSince(QStringLiteral("remindFrom")) >= conditions_.daysBeforeReminding;
        if (s[QStringLiteral("launches")].toInt() < conditions_.launchesUntilPrompt)
            return false;
        if (daysSince(QStringLiteral("firstLaunch")) < conditions_.daysUntilPrompt)
            return false;
        // A negative limit switches the event condition off; with 0 it is met from the start.
        return conditions_.significantEventsUntilPrompt < 0
            || s[QStringLiteral("events")].toInt() >= conditions_.significantEventsUntilPrompt;
    }
    void setDebugMode(bool on) override { debug_ = on; }
    QString stateText() const override
    {
        const QJsonObject s = state();
        // A fresh state gives "launches 0, events 0, first launch none". Rated is tested before
        // declined, so at most one of the two words is added.
        return QStringLiteral("launches %1, events %2, first launch %3%4")
            .arg(s[QStringLiteral("launches")].toInt())
            .arg(s[QStringLiteral("events")].toInt())
            .arg(s[QStringLiteral("firstLaunch")].toString(QStringLiteral("none")),
                s[QStringLiteral("rated")].toBool()          ? QStringLiteral(", rated")
                    : s[QStringLiteral("declined")].toBool() ? QStringLiteral(", declined")
                                                             : QString());
    }

    // There is no system review prompt here, so both calls answer false and showRatingDialog() is
    // the way to ask.
    bool reviewRequestAvailable() const override { return false; }
    bool requestReview() override { return false; }

    void showRatingDialog() override
    {
        const auto& dialogs = DeviceExtensions::instance().dialogs();
        AlertRequest request;
        request.title = QStringLiteral("Enjoying Quillory?");
        request.message
            = QStringLiteral("If you like the app, would you take a moment to rate it? It helps a lot.");
        // The order matters: answer() receives the index of the chosen option, 0 to rate, 1 for
        // later and 2 to decline.
        request.options = {{QStringLiteral("Rate Quillory"), ActionStyle::Positive},
            {QStringLiteral("Remind me later"), ActionStyle::Default},
            {QStringLiteral("No, thanks"), ActionStyle::Cancel}};
        dialogs->alert(request, guarded(this, [this](int choice) { answer(choice); }));
    }

private:
    QJsonObject state() const { return readState(file_); }

    void answer(int choice)
    {
        QJsonObject s = state();
        // Anything but 0 and 1 counts as declining, so an index outside the list also ends the
        // prompting.
        const RatingAnswer answer = choice == 0 ? RatingAnswer::Rate
            : choice == 1                       ? RatingAnswer::RemindLater
                                                : RatingAnswer::Decline;
        if (answer == RatingAnswer::Rate)
            s[QStringLiteral("rated")] = true;
        else if (answer == RatingAnswer::Decline)
            s[QStringLiteral("declined")] = true;
        else
            s[QStringLiteral("remindFrom")] = Clock::instance().wallClock().toString(Qt::ISODate);
        // Saved before the signal, so a listener that asks conditionsMet() already gets the new
        // answer.
        writeState(file_, s);
        answered.emit(answer);
    }

    QString file_;
    QString storeId_;
    RaterConditions conditions_;
    bool debug_ = false;
};

// --- Analytics: every hit goes to the trace output, and nowhere else.

class DesktopAnalytics : public AnalyticsExtension
{
public:
    bool isSupported() const override { return true; }
    void setTrackerField(const QString& trackingId, const QString& field, const QString& value) override
    {
        // The first tracker that has a field set becomes the one named in the later screen views
        // and events; further trackers do not replace it.
        if (defaultTracker_.isEmpty())
            defaultTracker_ = trackingId;
        trace(kPrefix + QStringLiteral("tracker %1 sets %2 to '%3'").arg(trackingId, field, value));
    }
    void sendScreenView(const QString& screenName) override
    {
        trace(kPrefix + QStringLiteral("screen view '%1' (%2)").arg(screenName, tracker()));
    }
    void sendEvent(const QString& category, const QString& action, qint64 value) override
    {
        trace(kPrefix
            + QStringLiteral("event %1 / %2 / %3 (%4)").arg(category, action).arg(value).arg(tracker()));
    }

private:
    QString tracker() const
    {
        // Before a tracker has been named, the trace says "default tracker" in its place.
        return defaultTracker_.isEmpty() ? QStringLiteral("default tracker") : defaultTracker_;
    }
    inline static const QString kPrefix = QStringLiteral("platform.device.Analytics :: ");
    QString defaultTracker_;
};

// --- Push: the permission prompt, a token and device id of this machine, and notifications
// handed in through the running app's socket.

class DesktopPush : public PushExtension
{
public:
    explicit DesktopPush(QString file)
        : file_(std::move(file))
    { }

    // Notifications that come before the app is ready wait for it.
    void construct() override { listen(); }

    bool isSupported() const override { return true; }

    void deviceReady() override
    {
        // Set before the waiting notifications are handed out, so one that arrives during the loop
        // goes straight out through receive() and is not put in a list already emptied.
        ready_ = true;
        // The first attempt, in construct(), does nothing if the single instance did not exist
        // yet; this is the second chance.
        listen();
        // The list is moved to a local first, so a listener that calls deviceReady() again finds
        // nothing to repeat and cannot disturb the loop. clear() is needed because a moved-from
        // vector has no promised content.
        const auto waiting = std::move(waiting_);
        waiting_.clear();
        for (const QJsonObject& notification : waiting)
            notificationReceived.emit(notification);
    }

    void registerForPush() override
    {
        const QJsonObject s = readState(file_);
        // The question is put once. Both a yes and a no are stored under this key, so its
        // presence, not its value, decides whether to ask; the stored answer then goes out
        // deferred, as a dialog's would.
        if (s.contains(QStringLiteral("allowed"))) {
            later(this, [this, allowed = s[QStringLiteral("allowed")].toBool()] { answered(allowed); });
            return;
        }
        AlertRequest request;
        request.title = QStringLiteral("\u201CQuillory\u201D Would Like to Send You Notifications");
        request.message = QStringLiteral("Notifications may include alerts, sounds and icon badges.");
        // "Allow" stands second, so choice 1 means yes in the callback below, and a different
        // index counts as a refusal.
        request.options = {{QStringLiteral("Don\u2019t Allow"), ActionStyle::Cancel},
            {QStringLiteral("Allow"), ActionStyle::Positive}};
        DeviceExtensions::instance().dialogs()->alert(request, guarded(this, [this](int choice) {
            // Read again, not captured from above, because the file may have been written while
            // the dialog was open.
            QJsonObject state = readState(file_);
            state[QStringLiteral("allowed")] = choice == 1;
            writeState(file_, state);
            answered(choice == 1);
        }));
    }

    void unregisterForPush() override
    {
        QJsonObject s = readState(file_);
        // Only the token goes. The consent and the device id stay, so the next registerForPush()
        // asks nothing and gives a new token with the same device id.
        s.remove(QStringLiteral("token"));
        writeState(file_, s);
    }

    QString pushToken() const override { return readState(file_)[QStringLiteral("token")].toString(); }
    QString deviceId() const override { return readState(file_)[QStringLiteral("device")].toString(); }

    void scheduleLocal(int delaySeconds, const QJsonObject& notification) override
    {
        // 5 seconds become 5000 ms, and a negative delay counts as 0. The timer's notification is
        // emitted directly and does not go through receive(), so it does not wait for ready_.
        local_.push_back(Clock::instance().after(std::max(0, delaySeconds) * 1000,
            guarded(this, [this, notification] { notificationReceived.emit(notification); })));
    }
    void clearLocalNotifications() override
    {
        // The timers are cancelled before the list lets go of them; dropping this reference need
        // not stop a timer that the clock still holds.
        for (const auto& timer : local_)
            timer->cancel();
        local_.clear();
    }
    // The number is held in memory for badge() to return; it is not stored, so a new object starts
    // at 0.
    void setBadge(int count) override { badge_ = count; }
    int badge() const override { return badge_; }

private:
    // Once: a second deviceReady must not hand each notification in twice.
    void listen()
    {
        SingleInstance* instance = SingleInstance::current();
        // listening_ stays false when there is no instance yet, which is what lets deviceReady()
        // try again.
        if (listening_ || !instance)
            return;
        listening_ = true;
        instance->notified.connect(guarded(this, [this](const QString& json) { receive(json); }));
    }

    void answered(bool allowed)
    {
        // A refusal leaves before the part that creates ids, so no token or device id is made for
        // someone who said no.
        if (!allowed) {
            refused.emit();
            return;
        }
        QJsonObject s = readState(file_);
        // An existing token is kept, so registering at every start reports the same one. A new
        // token is a UUID written as 32 hex digits.
        if (s[QStringLiteral("token")].toString().isEmpty())
            s[QStringLiteral("token")] = QUuid::createUuid().toString(QUuid::Id128);
        if (s[QStringLiteral("device")].toString().isEmpty()) {
            // The random UUID is mixed in, so the id cannot be worked out again from the machine
            // alone; it lasts as long as the state file does. SHA-256 gives 64 hex digits, of
            // which the first 32 are kept.
            const QByteArray machine = QSysInfo::machineUniqueId() + QUuid::createUuid().toByteArray();
            s[QStringLiteral("device")] = QString::fromLatin1(
                QCryptographicHash::hash(machine, QCryptographicHash::Sha256).toHex().left(32));
        }
        // Written before the signal, so pushToken() and deviceId(), which read the file, agree
        // with what the listener is told.
        writeState(file_, s);
        tokenReceived.emit(s[QStringLiteral("token")].toString(), s[QStringLiteral("device")].toString());
    }

    void receive(const QString& json)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
        // Text that does not parse gives a null document, so this one test drops broken JSON as
        // well as arrays.
        if (!document.isObject()) {
            trace(
                QStringLiteral("platform.device.Push :: a notification that is no JSON object was dropped"));
            return;
        }
        if (!ready_) {
            // Kept in order of arrival, which is the order deviceReady() hands them out in.
            waiting_.push_back(document.object());
            return;
        }
        notificationReceived.emit(document.object());
    }

    QString file_;
    bool ready_ = false;
    bool listening_ = false;
    int badge_ = 0;
    std::vector<QJsonObject> waiting_;
    // Held so that clearLocalNotifications() can reach the timers it has to cancel.
    std::vector<std::shared_ptr<Timer>> local_;
};

} // namespace

Ref<ShareExtension> makeDesktopShare()
{
    return make<DesktopShare>();
}

Ref<FacebookExtension> makeDesktopFacebook()
{
    return make<DesktopFacebook>();
}

Ref<RaterExtension> makeDesktopRater(const QString& stateFile)
{
    return make<DesktopRater>(stateFile);
}

Ref<AnalyticsExtension> makeDesktopAnalytics()
{
    return make<DesktopAnalytics>();
}

// The file decides whose consent, token and device id are used: a back end made with a fresh path
// asks for permission again.
Ref<PushExtension> makeDesktopPush(const QString& stateFile)
{
    return make<DesktopPush>(stateFile);
}

} // namespace platform
