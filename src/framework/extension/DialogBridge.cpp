#include "framework/extension/DialogBridge.h"

#include "framework/animation/BTween.h"
#include "framework/extension/BaseBridge.h"
#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "platform/device/DeviceExtensions.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.extension.DialogBridge :: ");

// The Android spinner lives in the extension under this number.
constexpr int kLoadingDialogNumber = 1;
// A closed date picker is let go this many frames later, once its closing has played.
constexpr int kDatePickerReleaseFrames = 30;

struct BridgeState
{
    Ref<DialogBridge> instance;
    DialogTheme theme = DialogTheme::Light;
};

BridgeState& state()
{
    static BridgeState s;
    return s;
}

// One open date picker: its request and what its selections have filled in so far.
struct DatePickerRun
{
    DateMode mode = DateMode::Date;
    std::optional<DialogDatePickerPayload> result;
    // Weak while open: the dialog holds this run through its callbacks.
    Weak<Dialog> dialog;
};

} // namespace

void DialogBridge::init(std::optional<DialogTheme> theme)
{
    if (theme)
        state().theme = *theme;
    if (initialized())
        return;
    const Ref<DialogsExtension> extension = DeviceExtensions::instance().dialogs();
    if (!BaseBridge::init(NAMESPACE, extension))
        return;
    extension->setDefaultTheme(state().theme);
    state().instance = make<DialogBridge>(extension);
}

bool DialogBridge::initialized()
{
    return state().instance != nullptr;
}

Ref<DialogBridge> DialogBridge::instance()
{
    return state().instance;
}

DialogTheme DialogBridge::DIALOG_THEME()
{
    return state().theme;
}

void DialogBridge::setDialogTheme(DialogTheme theme)
{
    state().theme = theme;
    if (state().instance)
        state().instance->extension_->setDefaultTheme(theme);
}

void DialogBridge::reset()
{
    state() = BridgeState();
}

DialogBridge::DialogBridge(Ref<DialogsExtension> extension)
    : extension_(std::move(extension))
{ }

void DialogBridge::addAlert(const DialogAlertConfig& config, ChoiceCallback onComplete)
{
    AlertRequest request{config.title, config.message, {}};
    for (qsizetype i = 0; i < config.options.size(); ++i)
        request.options << AlertRequest::Option{
            config.options[i], actionStyleFromNumber(i < config.styles.size() ? config.styles[i] : 0)};
    // The dialog keeps its own callback and the extension already counts from 0.
    extension_->alert(request, std::move(onComplete));
}

void DialogBridge::addToast(const QString& message)
{
    extension_->toast(message);
}

void DialogBridge::addPicker(const DialogPickerConfig& config, ChoiceCallback onComplete)
{
    extension_->picker(PickerRequest{config.title, config.cancelLabel, config.acceptLabel, config.options},
        std::move(onComplete));
}

void DialogBridge::addDatePicker(DialogDatePickerConfig& config, DateCallback onComplete)
{
    if (!config.initial_date.isValid())
        config.initial_date = Clock::instance().wallClock();
    const DatePickerRequest request{config.mode(), config.initial_date, config.title, config.acceptLabel,
        config.cancelLabel, config.cancelable};

    auto run = std::make_shared<DatePickerRun>();
    run->mode = config.mode();
    auto selected = detached([run](const DateSelection& chosen) {
        DialogDatePickerPayload payload;
        if (run->mode != DateMode::Time)
            payload.date = chosen.date;
        if (run->mode != DateMode::Date) {
            payload.time = chosen.time;
            payload.timestamp = chosen.timestamp;
        }
        run->result = payload;
    });
    auto closed = detached([run, done = std::move(onComplete)]() mutable {
        BTween::callOnFrame(kDatePickerReleaseFrames, detached([kept = run->dialog.lock()] { (void)kept; }));
        const bool chosen = run->result && (run->result->date.isValid() || run->result->time.isValid());
        const std::optional<DialogDatePickerPayload> result = chosen ? run->result : std::nullopt;
        run->result.reset();
        done.fireOnce(result);
    });
    run->dialog = extension_->datePicker(request, std::move(selected), std::move(closed));
}

void DialogBridge::addProgress(const QString& title, const QString& message)
{
    const ProgressRequest request{title, message, ProgressStyle::Bar, false, DialogTheme::DeviceDark};
    // What the slot held is let go, not closed.
    progressDialog_ = extension_->progress(request, nullptr);
}

void DialogBridge::updateProgress(double value)
{
    if (!progressDialog_)
        return;
    if (value >= 1) {
        removeProgress();
        return;
    }
    progressDialog_->setProgress(value);
}

void DialogBridge::removeProgress()
{
    if (!progressDialog_)
        return;
    const Ref<ProgressDialog> dialog = std::move(progressDialog_);
    progressDialog_ = nullptr;
    dialog->dismiss();
}

void DialogBridge::addLoadingOverlay(const QString& title, const QString& message)
{
    const ProgressRequest request{title, message, ProgressStyle::Spinner, false, state().theme};
    if (BaseBridge::onAndroid()) {
        extension_->showProgress(kLoadingDialogNumber, request);
        return;
    }
    removeLoadingOverlay();
    progressDialog_ = extension_->progress(request, nullptr);
    if (!progressDialog_)
        trace(kPrefix + QStringLiteral("The extension made no loading dialog"));
}

void DialogBridge::removeLoadingOverlay()
{
    if (BaseBridge::onAndroid()) {
        extension_->dismissProgress(kLoadingDialogNumber);
        return;
    }
    removeProgress();
}
