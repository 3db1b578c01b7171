// The desktop's dialogs: QML in the window's native layer, in the app's look. Each dialog
// keeps its own callbacks and answers them once, when it closes.
#include <QDateTime>
#include <QQuickItem>
#include <QVariantList>
#include <deque>

#include "platform/base/Clock.h"
#include "platform/base/Trace.h"
#include "platform/device/DesktopExtensions.h"
#include "platform/device/NativeLayerItems.h"

namespace platform {

namespace {

// A toast of the long duration.
constexpr int kToastMs = 3500;

// Read by back(), where each kind answers the back key differently.
enum class Kind
{
    Alert,
    Picker,
    DatePicker,
    Progress,
};

// One class serves all four kinds; the maker fills in the fields that its kind needs and then
// calls show(). From there every way of closing, whether a QML event, the back key or dismiss(),
// leads to finish().
class DesktopDialog : public ProgressDialog
{
public:
    Kind kind = Kind::Alert;
    DateMode mode = DateMode::Date;
    // Kept so that back() can look for the cancel option.
    QList<AlertRequest::Option> options;
    bool cancelable = false;
    // Gets the index chosen, or -1 when the dialog is cancelled or dismissed.
    Callback<void(int)> onChoice;
    Callback<void(const DateSelection&)> onSelected;
    // Fires last on every close, whether accepted or cancelled.
    Action onClosed;
    Ref<DesktopDialog> keepAlive; // while open: nobody need hold an open dialog

    bool show(const QString& qml, const QVariantMap& properties)
    {
        // The handler holds the dialog weakly, so an event that comes after the dialog is gone
        // does nothing.
        item_ = showNativeItem(qml, properties,
            [weak = weakSelf<DesktopDialog>()](const QString& name, const QVariant& a, const QVariant&) {
                if (auto dialog = weak.lock())
                    dialog->onEvent(name, a);
            });
        if (!item_) {
            trace(QStringLiteral("platform.device.Dialogs :: no window to show ") + qml
                + QStringLiteral(" in"));
            return false;
        }
        // A deliberate reference to itself, taken only once the item exists; finish() breaks it.
        keepAlive = self<DesktopDialog>();
        takeBackKey(item_, [weak = weakSelf<DesktopDialog>()] {
            if (auto dialog = weak.lock())
                dialog->back();
        });
        focusItem(item_);
        return true;
    }

    bool isOpen() const override { return item_ != nullptr && keepAlive != nullptr; }
    void dismiss() override { finish(-1, nullptr); }
    void setProgress(double fraction) override
    {
        // Stored apart from the item, so progress() can answer when no item is shown.
        progress_ = fraction;
        if (item_)
            item_->setProperty("value", fraction);
    }
    double progress() const override { return progress_; }
    QQuickItem* item() const { return item_; }

private:
    void onEvent(const QString& name, const QVariant& a)
    {
        if (name == QLatin1String("choice"))
            finish(a.toInt(), nullptr);
        else if (name == QLatin1String("accept"))
            accept(a.toDateTime());
        else if (name == QLatin1String("cancel"))
            finish(-1, nullptr);
    }

    // Back is the member's cancel: an alert takes its cancel option, if it has one.
    void back()
    {
        switch (kind) {
        case Kind::Alert:
            // The answer is the option's index, as if it had been tapped: with Delete first and a
            // Cancel-style option second, back gives 1. An alert without such an option stays
            // open.
            for (int i = 0; i < options.size(); ++i)
                if (options[i].style == ActionStyle::Cancel) {
                    finish(i, nullptr);
                    return;
                }
            return;
        case Kind::Progress:
            if (cancelable)
                finish(-1, nullptr);
            return;
        case Kind::Picker:
        case Kind::DatePicker:
            finish(-1, nullptr);
            return;
        }
    }

    void accept(const QDateTime& chosen)
    {
        DateSelection selection;
        // Date mode leaves the time unset and Time mode leaves the date unset; any other mode
        // fills both. The timestamp is taken from the full chosen moment in each case.
        if (mode != DateMode::Time)
            selection.date = chosen.date();
        if (mode != DateMode::Date)
            selection.time = chosen.time();
        selection.timestamp = chosen.toMSecsSinceEpoch();
        // The selection lives on this stack frame, which is enough because finish() uses it before
        // returning.
        finish(0, &selection);
    }

    void finish(int choice, const DateSelection* selection)
    {
        // Makes a second close harmless: a callback below that calls dismiss() returns here,
        // because the item and keepAlive are cleared before any callback runs.
        if (!isOpen())
            return;
        removeNativeItem(item_);
        item_ = nullptr;
        // Moving empties keepAlive, while hold keeps the dialog alive until the callbacks are
        // done. Without it, this could be the last reference, and the dialog would be marked gone
        // halfway through.
        const Ref<DesktopDialog> hold = std::move(keepAlive);
        if (selection)
            onSelected.fireOnce(*selection);
        // On a cancel this drops onSelected uncalled.
        onSelected.reset();
        onChoice.fireOnce(choice);
        onClosed.fireOnce();
    }

    // A QPointer becomes null by itself if the item is destroyed elsewhere.
    QPointer<QQuickItem> item_;
    double progress_ = 0;
};

// Keeps the order of the options, since an answer is an index into the same list. The style goes
// over as a plain int that QML can read.
QVariantList optionList(const QList<AlertRequest::Option>& options)
{
    QVariantList list;
    for (const auto& option : options)
        list << QVariantMap{
            {QStringLiteral("label"), option.label}, {QStringLiteral("style"), int(option.style)}};
    return list;
}

class DesktopDialogs : public DialogsExtension
{
public:
    bool isSupported() const override { return true; }

    Ref<Dialog> alert(const AlertRequest& request, Callback<void(int choice)> closed) override
    {
        auto dialog = make<DesktopDialog>();
        dialog->kind = Kind::Alert;
        dialog->options = request.options;
        // Set before show(), so the callback is in place before any event can arrive. The caller
        // may ignore the returned Ref, as an open dialog holds itself.
        dialog->onChoice = std::move(closed);
        dialog->show(QStringLiteral("dialogs/Alert.qml"),
            {{QStringLiteral("title"), request.title}, {QStringLiteral("message"), request.message},
                {QStringLiteral("options"), optionList(request.options)}, {QStringLiteral("dark"), dark()}});
        return dialog;
    }

    void toast(const QString& message) override
    {
        toasts_.push_back(message);
        // A size of 1 means that no toast was showing, so this one starts at once. Otherwise the
        // timer in showToast() gets to it: three toasts sent together take 3 x 3500 ms, or 10.5
        // seconds.
        if (toasts_.size() == 1)
            showToast();
    }

    Ref<Dialog> picker(const PickerRequest& request, Callback<void(int row)> closed) override
    {
        auto dialog = make<DesktopDialog>();
        dialog->kind = Kind::Picker;
        dialog->onChoice = std::move(closed);
        dialog->show(QStringLiteral("dialogs/ListPicker.qml"),
            {{QStringLiteral("title"), request.title}, {QStringLiteral("cancelLabel"), request.cancelLabel},
                {QStringLiteral("acceptLabel"), request.acceptLabel},
                {QStringLiteral("options"), request.options}, {QStringLiteral("dark"), dark()}});
        // The item is null when show() found no window. The inner max keeps the upper bound at 0
        // for an empty list, as clamp needs ordered bounds; with three options, 7 becomes 2 and -1
        // becomes 0.
        if (dialog->item())
            dialog->item()->setProperty("current",
                std::clamp<int>(request.selected, 0, std::max(0, int(request.options.size()) - 1)));
        return dialog;
    }

    // Accepting fires selected and then closed; cancelling fires closed alone.
    Ref<Dialog> datePicker(const DatePickerRequest& request, Callback<void(const DateSelection&)> selected,
        Action closed) override
    {
        auto dialog = make<DesktopDialog>();
        dialog->kind = Kind::DatePicker;
        dialog->mode = request.mode;
        dialog->cancelable = request.cancelable;
        dialog->onSelected = std::move(selected);
        dialog->onClosed = std::move(closed);
        // An invalid initial date starts the picker at the present, read from the shared Clock.
        const QDateTime initial = request.initial.isValid() ? request.initial : Clock::instance().wallClock();
        dialog->show(QStringLiteral("dialogs/DatePicker.qml"),
            {{QStringLiteral("title"), request.title}, {QStringLiteral("acceptLabel"), request.acceptLabel},
                {QStringLiteral("cancelLabel"), request.cancelLabel},
                {QStringLiteral("mode"), int(request.mode)}, {QStringLiteral("initial"), initial},
                {QStringLiteral("cancelable"), request.cancelable}, {QStringLiteral("dark"), dark()}});
        return dialog;
    }

    Ref<ProgressDialog> progress(const ProgressRequest& request, Action closed) override
    {
        auto dialog = make<DesktopDialog>();
        dialog->kind = Kind::Progress;
        dialog->cancelable = request.cancelable;
        dialog->onClosed = std::move(closed);
        // Dark follows the theme in the request here, not the default theme that the other dialogs
        // use.
        dialog->show(QStringLiteral("dialogs/Progress.qml"),
            {{QStringLiteral("title"), request.title}, {QStringLiteral("message"), request.message},
                {QStringLiteral("spinner"), request.style == ProgressStyle::Spinner},
                {QStringLiteral("cancelable"), request.cancelable},
                {QStringLiteral("dark"), request.theme == DialogTheme::DeviceDark}});
        return dialog;
    }

private:
    bool dark() const { return defaultTheme() == DialogTheme::DeviceDark; }

    // Toasts follow one another, as a phone shows them.
    void showToast()
    {
        if (toasts_.empty())
            return;
        // A toast reports no events, so it has no handler.
        toastItem_ = showNativeItem(
            QStringLiteral("dialogs/Toast.qml"), {{QStringLiteral("message"), toasts_.front()}}, nullptr);
        // Raised one step, to draw above siblings that share its original z.
        if (toastItem_)
            toastItem_->setZ(toastItem_->z() + 1);
        // Started even when no item could be shown, so the queue still moves on. guarded() drops
        // the callback once this object is gone.
        toastTimer_ = Clock::instance().after(kToastMs, guarded(this, [this] {
            removeNativeItem(toastItem_);
            toastItem_ = nullptr;
            // The message stays at the front while it shows, so that toast() sees a busy queue. It
            // must be removed before the next showToast(), which would otherwise repeat it.
            toasts_.pop_front();
            showToast();
        }));
    }

    // The front is the toast on screen; the rest wait in order.
    std::deque<QString> toasts_;
    QPointer<QQuickItem> toastItem_;
    std::shared_ptr<Timer> toastTimer_;
};

} // namespace

Ref<DialogsExtension> makeDesktopDialogs()
{
    return make<DesktopDialogs>();
}

} // namespace platform
