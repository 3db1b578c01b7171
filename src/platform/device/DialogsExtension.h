// Alerts, toasts, the list picker, the date and time picker, the progress bar and the
// spinner, shown inside the app's window over everything else.
//
// Every request makes its own dialog, which keeps its own callbacks: when several dialogs
// are open together, each closing answers the request that opened it, once. Nothing waits
// for the member; the answer comes later on the app's thread. The extension keeps each
// dialog open until it closes, so a caller need not hold the returned handle unless it
// means to move or close the dialog itself.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTime>

#include "platform/base/Callback.h"
#include "platform/device/DeviceExtension.h"

namespace platform {

enum class DialogTheme
{
    Light, // the app's own look: white cards, purple actions
    DeviceDark, // the system's dark default, used for the upload bar
};

// How an alert's option looks. The numbers are what callers store.
enum class ActionStyle
{
    Default = 0,
    Positive = 1,
    Cancel = 2,
    Destructive = 3,
};
ActionStyle actionStyleFromNumber(int style);

enum class DateMode
{
    Date,
    Time,
    DateAndTime,
};

struct AlertRequest
{
    struct Option
    {
        QString label;
        ActionStyle style = ActionStyle::Default;
    };
    QString title;
    QString message;
    QList<Option> options;
};

struct PickerRequest
{
    QString title;
    QString cancelLabel;
    QString acceptLabel;
    QStringList options;
    int selected = 0; // the row shown chosen at first
};

struct DatePickerRequest
{
    DateMode mode = DateMode::Date;
    QDateTime initial; // now when not valid
    QString title;
    QString acceptLabel;
    QString cancelLabel;
    // Whether a press beside the dialog closes it without a selection.
    bool cancelable = false;
};

// What a date picker holds when the member accepts it.
struct DateSelection
{
    QDate date; // null in time mode
    QTime time; // null in date mode
    // Milliseconds since the epoch of the date and time chosen, in local time.
    qint64 timestamp = 0;
};

enum class ProgressStyle
{
    Bar,
    Spinner,
};

struct ProgressRequest
{
    QString title;
    QString message;
    ProgressStyle style = ProgressStyle::Spinner;
    bool cancelable = false;
    DialogTheme theme = DialogTheme::Light;
};

// One open dialog.
class Dialog : public Object
{
public:
    virtual bool isOpen() const = 0;
    // Closes it as the member's cancel would.
    virtual void dismiss() = 0;
};

class ProgressDialog : public Dialog
{
public:
    // A share of 1; the bar moves, a spinner ignores it.
    virtual void setProgress(double fraction) = 0;
    virtual double progress() const = 0;
};

class DialogsExtension : public DeviceExtension
{
public:
    QString id() const override { return ExtensionId::Dialogs; }

    virtual void setDefaultTheme(DialogTheme theme) { theme_ = theme; }
    DialogTheme defaultTheme() const { return theme_; }

    // closed receives the chosen option counted from 0 (the first option gives 0), or -1
    // when the alert went without a choice.
    virtual Ref<Dialog> alert(const AlertRequest& request, Callback<void(int choice)> closed) = 0;
    // A short note that goes by itself after a few seconds.
    virtual void toast(const QString& message) = 0;
    // closed receives the chosen row counted from 0, or -1 when cancelled.
    virtual Ref<Dialog> picker(const PickerRequest& request, Callback<void(int row)> closed) = 0;
    // selected runs when the member accepts, before closed; a cancel runs closed alone.
    virtual Ref<Dialog> datePicker(
        const DatePickerRequest& request, Callback<void(const DateSelection&)> selected, Action closed)
        = 0;
    // Closed runs when it goes, by dismiss() or by the member where cancelable.
    virtual Ref<ProgressDialog> progress(const ProgressRequest& request, Action closed) = 0;

    // The system's own progress dialog, kept under a number: a second show under the same
    // number replaces the first.
    void showProgress(int number, const ProgressRequest& request);
    void dismissProgress(int number);
    bool progressShown(int number) const;

private:
    DialogTheme theme_ = DialogTheme::Light;
    std::vector<std::pair<int, Ref<ProgressDialog>>> numbered_;
};

} // namespace platform
