// Back ends that tests script: each records what it was asked and answers as the test
// says. Reports are the extensions' own signals, which a test emits itself; answers that
// come later on a device (a dialog's choice, a permission prompt) are the test's to give.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/device/DeviceExtensions.h"

namespace platform {

// Every scripted extension answers isSupported() with supported.
struct ScriptedSupport
{
    // The extension interfaces do not derive from this struct, so it cannot override isSupported()
    // for them; each scripted class has its own override that returns this field.
    bool supported = true;
};

// Declared ahead because ScriptedDialogs, defined first, already names it in its return types and
// its list.
class ScriptedDialog;

// Makes a ScriptedDialog for each request and holds on to it, so that a test can find the dialog
// and answer it after the asking call has returned.
class ScriptedDialogs : public DialogsExtension, public ScriptedSupport
{
public:
    bool isSupported() const override { return supported; }
    Ref<Dialog> alert(const AlertRequest& request, Callback<void(int choice)> closed) override;
    // A toast is only text here: it makes no dialog, so open() and top() do not show it.
    void toast(const QString& message) override { toasts << message; }
    Ref<Dialog> picker(const PickerRequest& request, Callback<void(int row)> closed) override;
    Ref<Dialog> datePicker(const DatePickerRequest& request, Callback<void(const DateSelection&)> selected,
        Action closed) override;
    Ref<ProgressDialog> progress(const ProgressRequest& request, Action closed) override;

    // The dialogs still open, oldest first.
    QList<Ref<ScriptedDialog>> open() const;
    // The newest open dialog, or null.
    Ref<ScriptedDialog> top() const;

    QStringList toasts;

private:
    Ref<ScriptedDialog> keep(Ref<ScriptedDialog> dialog);
    // Oldest first. It may still hold closed dialogs until the next one is added, so readers must
    // filter by isOpen(), as open() does.
    std::vector<Ref<ScriptedDialog>> dialogs_;
};

// One dialog of the scripted back end. The member's answers are choose(), accept() and
// cancel(); each closes the dialog, and a closed dialog answers nothing more.
class ScriptedDialog : public ProgressDialog
{
public:
    // Tells which of the four request fields below was filled; the other three keep their
    // defaults.
    enum class Kind
    {
        Alert,
        Picker,
        DatePicker,
        Progress,
    };
    Kind kind = Kind::Alert;
    AlertRequest alert;
    PickerRequest picker;
    DatePickerRequest date;
    ProgressRequest progressRequest;

    bool isOpen() const override { return open_; }
    void dismiss() override;
    // The fraction is stored as given, without a range check, and also after the dialog has
    // closed.
    void setProgress(double fraction) override { progress_ = fraction; }
    double progress() const override { return progress_; }

    // Alert: the option counted from 0 (-1: gone without a choice). Picker: the row.
    void choose(int index);
    // Date picker: accepts what the member set.
    void accept(const DateSelection& selection);
    // Choice callbacks receive -1; on a dialog already closed nothing happens.
    void cancel();

private:
    // Lets ScriptedDialogs store the callbacks in the private fields while tests can reach them
    // only by answering.
    friend class ScriptedDialogs;
    void close();
    // Set for alerts and pickers, which share it: the option or the row arrives as the same int.
    Callback<void(int)> onChoice_;
    // Set for date pickers only, and fired only by accept().
    Callback<void(const DateSelection&)> onSelected_;
    // Set for date pickers and progress dialogs. It fires after the choice or selection callback,
    // so the listener hears the answer before the closing.
    Action onClosed_;
    double progress_ = 0;
    // Goes from true to false once and never back; answers check it first, which is what limits a
    // dialog to one answer.
    bool open_ = true;
};

// Keeps both ways of sharing in one list, in the order of the calls, and launches in another.
// Sharing succeeds whatever is installed; only launchApp() depends on the installed names.
class ScriptedShare : public ShareExtension, public ScriptedSupport
{
public:
    bool isSupported() const override { return supported; }
    bool isAppInstalled(const ShareTarget& target) const override;
    bool shareFile(const QString& nativePath, const QString& text, const QString& mimeType,
        const ShareOptions& options) override;
    bool showOpenIn(const QString& nativePath, const QString& text, const QString& typeId,
        const ShareOptions& options) override;
    bool launchApp(const ShareTarget& target, const QString& action, const QString& data,
        const QString& parameters) override;

    QStringList installed; // Android packages or iOS addresses that count as installed
    struct Shared
    {
        // The type is the MIME type after shareFile() and the type id after showOpenIn().
        QString path, text, type;
        ShareOptions options;
        // True when the entry came from showOpenIn(). It is separate from the openIn inside
        // options, which is whatever the caller passed.
        bool openIn = false;
    };
    QList<Shared> shared;
    QList<ShareTarget> launched;
};

// The three flags are independent: a test that clears appInstalled still sees share dialogs
// succeed until it clears dialogShows as well.
class ScriptedFacebook : public FacebookExtension, public ScriptedSupport
{
public:
    bool isSupported() const override { return supported; }
    bool setUp(const QString& applicationId) override;
    bool isAppInstalled() const override { return appInstalled; }
    bool showShareDialog(const FacebookContent& content) override;

    bool acceptsSetUp = true;
    bool appInstalled = false;
    bool dialogShows = true;
    QString applicationId;
    QList<FacebookContent> dialogs;
};

// Permission state shared by the scripted classes that need a prompt. Their requestPermission()
// only adds to requests; the status stays as it is until the test answers.
class ScriptedPermissions
{
public:
    PermissionStatus status = PermissionStatus::Authorised;
    int requests = 0;
    // The member answers the prompt: the status becomes the answer, which is reported.
    void answer(PermissionedExtension& extension, PermissionStatus answer)
    {
        // Set before the signal goes out, so a listener that reads permissionStatus() gets the new
        // value. The extension passed in should be the object this is called on, because the
        // status changes here while the report comes from that extension.
        status = answer;
        extension.permissionChanged.emit(answer);
    }
};

// Calls are recorded whatever the permission status, so a test can see whether the caller waited
// for the permission before launching.
class ScriptedCamera : public CameraExtension, public ScriptedSupport, public ScriptedPermissions
{
public:
    bool isSupported() const override { return supported; }
    PermissionStatus permissionStatus() const override { return status; }
    void requestPermission() override { ++requests; }
    bool canOpenSettings() const override { return settingsAvailable; }
    void openSettings() override { ++settingsOpened; }
    void launch(const CaptureRequest& request) override { launches << request; }

    bool settingsAvailable = true;
    int settingsOpened = 0;
    QList<CaptureRequest> launches;
};

// Keeps the three kinds of request in separate lists, so the order between a browse and a load is
// not recorded. None of them produces a result by itself.
class ScriptedCameraRoll : public CameraRollExtension, public ScriptedSupport, public ScriptedPermissions
{
public:
    bool isSupported() const override { return supported; }
    PermissionStatus permissionStatus() const override { return status; }
    void requestPermission() override { ++requests; }
    void browse(const BrowseOptions& options) override { browses << options; }
    void loadAsset(const PickedAsset& asset) override { loads << asset; }
    void fetchFile(const PickedAsset& asset) override { fetches << asset; }

    QList<BrowseOptions> browses;
    QList<PickedAsset> loads;
    QList<PickedAsset> fetches;
};

// Follows only whether a player exists and whether it plays. No media is opened, so any path is
// accepted.
class ScriptedMediaPlayer : public MediaPlayerExtension, public ScriptedSupport
{
public:
    bool isSupported() const override { return supported; }
    void createPlayer(const QString& path, const QRectF& viewPort, bool embeddedControls) override;
    // Without a player this leaves playing() false; playing_ is never true while hasPlayer_ is
    // false.
    void play() override { playing_ = hasPlayer_; }
    void pause() override { playing_ = false; }
    // The parameter hides the field of the same name, hence this->.
    void resize(const QRectF& viewPort) override { this->viewPort = viewPort; }
    // The path and view port stay as they were, so a test can still read them after the player is
    // gone.
    void remove() override { hasPlayer_ = playing_ = false; }
    void dispose() override { remove(); }
    bool hasPlayer() const override { return hasPlayer_; }
    bool playing() const override { return playing_; }
    void generateThumbnail(const QString& path, int width, int height, int seconds) override;
    void measure(const QString& path, Callback<void(qint64 ms)> done) override;

    QString path;
    QRectF viewPort;
    // One call of generateThumbnail(), with its arguments in the same order.
    struct ThumbRequest
    {
        QString path;
        int width = 0, height = 0, seconds = 0;
    };
    QList<ThumbRequest> thumbnails;
    // The length measure() answers with, at once.
    qint64 lengthMs = -1;

private:
    bool hasPlayer_ = false;
    bool playing_ = false;
};

// Scanning ends through stopScan() or a failed start only. Emitting codeFound or scanCancelled
// does not change scanning(), even for a scan that asked for a single result.
class ScriptedScanner : public ScannerExtension, public ScriptedSupport, public ScriptedPermissions
{
public:
    bool isSupported() const override { return supported; }
    PermissionStatus permissionStatus() const override { return status; }
    void requestPermission() override { ++requests; }
    bool startScan(const ScanOptions& options) override;
    void stopScan() override { scanning_ = false; }
    bool scanning() const override { return scanning_; }

    bool startSucceeds = true;
    QList<ScanOptions> scans;

private:
    bool scanning_ = false;
};

// The counts and the stored conditions are for the test to inspect and are never compared: ten
// launches against a limit of seven still leave conditionsMet() false until met or debugMode is
// set.
class ScriptedRater : public RaterExtension, public ScriptedSupport
{
public:
    bool isSupported() const override { return supported; }
    void setStoreIds(const QString& androidId, const QString& iosId) override;
    void findStoreId() override { ++storeIdLookups; }
    void setConditions(const RaterConditions& conditions) override { this->conditions = conditions; }
    void recordLaunch() override { ++launches; }
    void recordSignificantEvent() override { ++events; }
    bool conditionsMet() const override { return met || debugMode; }
    void setDebugMode(bool on) override { debugMode = on; }
    QString stateText() const override;
    bool reviewRequestAvailable() const override { return reviewAvailable; }
    bool requestReview() override;
    void showRatingDialog() override { ++ratingDialogs; }

    QString androidId, iosId;
    // Empty until setConditions() is called, which tells "never set" apart from "set to the
    // defaults".
    std::optional<RaterConditions> conditions;
    int storeIdLookups = 0, launches = 0, events = 0, reviews = 0, ratingDialogs = 0;
    bool met = false, debugMode = false, reviewAvailable = false, reviewAnswer = true;
};

// Flattens each call into one line of text, so a test can compare whole lists of strings.
class ScriptedAnalytics : public AnalyticsExtension, public ScriptedSupport
{
public:
    bool isSupported() const override { return supported; }
    void setTrackerField(const QString& trackingId, const QString& field, const QString& value) override;
    void sendScreenView(const QString& screenName) override { screens << screenName; }
    void sendEvent(const QString& category, const QString& action, qint64 value) override;

    QStringList fields; // "id field=value"
    QStringList screens;
    QStringList events; // "category/action/value"
};

// Registering and unregistering are only counted. The token and device id are whatever the test
// puts in the fields, and unregistering does not clear them.
class ScriptedPush : public PushExtension, public ScriptedSupport
{
public:
    bool isSupported() const override { return supported; }
    void deviceReady() override { ready = true; }
    void registerForPush() override { ++registrations; }
    void unregisterForPush() override { ++unregistrations; }
    QString pushToken() const override { return token; }
    QString deviceId() const override { return device; }
    void scheduleLocal(int delaySeconds, const QJsonObject& notification) override;
    void clearLocalNotifications() override { local.clear(); }
    void setBadge(int count) override { badge_ = count; }
    int badge() const override { return badge_; }

    bool ready = false;
    int registrations = 0, unregistrations = 0;
    QString token, device;
    // Delay in seconds and notification, in the order scheduled; clearing empties the list, so
    // earlier entries cannot be read after that.
    QList<std::pair<int, QJsonObject>> local;

private:
    int badge_ = 0;
};

// The system's camera or library made for one operation.
class ScriptedSystemCamera : public SystemCamera, public ScriptedPermissions
{
public:
    ScriptedSystemCamera(Source source, PermissionStatus initial)
        : source_(source)
    {
        // Assigned in the body because status belongs to the ScriptedPermissions base and cannot
        // be named in this initialiser list.
        status = initial;
    }
    Source source() const override { return source_; }
    PermissionStatus permissionStatus() const override { return status; }
    void requestPermission() override { ++requests; }
    void launch() override { ++launches; }
    // The inherited answer() takes a PermissionedExtension, which a SystemCamera is not, so this
    // one emits the camera's own signal. The status is again set first.
    void answerPermission(PermissionStatus answer)
    {
        status = answer;
        permissionChanged.emit(answer);
    }

    int launches = 0;

private:
    Source source_;
};

// Photo bytes as the test hands them: all at once, or in reports the test emits.
class ScriptedMediaBytes : public MediaBytes
{
public:
    // In the initialiser the outer name is the field and the inner one the parameter, which is
    // moved from.
    ScriptedMediaBytes(QByteArray bytes, bool immediate)
        : bytes(std::move(bytes))
        , immediate_(immediate)
    { }
    bool immediate() const override { return immediate_; }
    // Without immediate the result is empty although the bytes are already held; they then reach
    // the reader through sendInChunks().
    QByteArray readAll() override { return immediate_ ? bytes : QByteArray(); }
    // Both flags only ever turn on: closing does not reset opened, so a test can check afterwards
    // that each call was made.
    void open() override { opened = true; }
    void close() override { closed = true; }
    // Sends the bytes as reports of at most chunk bytes each.
    void sendInChunks(qsizetype chunk);

    QByteArray bytes;
    bool opened = false;
    bool closed = false;

private:
    bool immediate_;
};

// Settings for the cameras made per operation, and the list through which a test reaches those
// made, to answer their permission or emit their reports.
struct ScriptedSystemCameras
{
    bool cameraSupported = true;
    bool librarySupported = true;
    // The status each new camera or library starts with.
    PermissionStatus status = PermissionStatus::Authorised;
    QList<Ref<ScriptedSystemCamera>> made;
};

// One fresh set of back ends for a test. The members have the scripted types rather than the
// interfaces, so the recorded calls and preset answers can be reached without a cast.
struct ScriptedExtensions
{
    Ref<ScriptedDialogs> dialogs = make<ScriptedDialogs>();
    Ref<ScriptedShare> share = make<ScriptedShare>();
    Ref<ScriptedFacebook> facebook = make<ScriptedFacebook>();
    Ref<ScriptedCamera> camera = make<ScriptedCamera>();
    Ref<ScriptedCameraRoll> cameraRoll = make<ScriptedCameraRoll>();
    Ref<ScriptedMediaPlayer> mediaPlayer = make<ScriptedMediaPlayer>();
    Ref<ScriptedScanner> scanner = make<ScriptedScanner>();
    Ref<ScriptedRater> rater = make<ScriptedRater>();
    Ref<ScriptedAnalytics> analytics = make<ScriptedAnalytics>();
    Ref<ScriptedPush> push = make<ScriptedPush>();
    ScriptedSystemCameras systemCameras;
};

} // namespace platform
