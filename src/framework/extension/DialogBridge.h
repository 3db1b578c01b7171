// The app's one way to show native alerts, toasts, list pickers, the date picker, the upload
// progress bar and the loading spinner, over the dialog extension of the device.
//
// Each dialog answers its own caller, once: when several are open together, closing one
// calls the callback given with that one, never another's. Alert choices and picker rows
// count from 0; a picker cancelled gives -1.
//
// The bar and, on iOS, the spinner share one progress slot: a spinner closes an open bar,
// and removing either empties the slot. On Android the spinner is the extension's own
// numbered dialog and leaves the slot alone.
//
// One process-wide instance, made by init() at start-up when the extension is there; callers
// test initialized() before they use instance().
#pragma once

#include <QString>
#include <optional>

#include "framework/extension/DialogAlertConfig.h"
#include "framework/extension/DialogDatePickerConfig.h"
#include "framework/extension/DialogDatePickerPayload.h"
#include "framework/extension/DialogPickerConfig.h"
#include "platform/base/Callback.h"
#include "platform/device/DialogsExtension.h"

class DialogBridge : public platform::Object
{
public:
    static inline const QString NAMESPACE{QStringLiteral("app.quillory.extension.Dialogs")};

    using ChoiceCallback = platform::Callback<void(int)>;
    // Null when the picker closed without a selection.
    using DateCallback = platform::Callback<void(const std::optional<DialogDatePickerPayload>&)>;

    // A theme given becomes DIALOG_THEME first. Runs once; later calls change nothing.
    static void init(std::optional<platform::DialogTheme> theme = std::nullopt);
    static bool initialized();
    static platform::Ref<DialogBridge> instance();

    // The extension's default theme for every dialog and the spinner's theme.
    static platform::DialogTheme DIALOG_THEME();
    // Takes effect at once when the bridge is up.
    static void setDialogTheme(platform::DialogTheme theme);

    // Back to before init() (tests).
    static void reset();

    explicit DialogBridge(platform::Ref<platform::DialogsExtension> extension);

    // The callback receives the option chosen, counted from 0; one that takes no argument is
    // called without. Every alert has at least one option.
    void addAlert(const DialogAlertConfig& config, ChoiceCallback onComplete = nullptr);
    void addToast(const QString& message);
    // The callback receives the row chosen, counted from 0, or -1 when cancelled.
    void addPicker(const DialogPickerConfig& config, ChoiceCallback onComplete);
    // A config without initial_date gets the time of this call written into it.
    void addDatePicker(DialogDatePickerConfig& config, DateCallback onComplete);

    void addProgress(const QString& title, const QString& message);
    // A share of 1; 1 or more closes the bar.
    void updateProgress(double value);
    void removeProgress();

    void addLoadingOverlay(const QString& title = {}, const QString& message = {});
    void removeLoadingOverlay();

    // The bar or, on iOS, the spinner; null when the slot is empty.
    const platform::Ref<platform::ProgressDialog>& progressDialog() const { return progressDialog_; }

private:
    platform::Ref<platform::DialogsExtension> extension_;
    platform::Ref<platform::ProgressDialog> progressDialog_;
};
