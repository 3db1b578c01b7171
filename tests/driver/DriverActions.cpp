// The member's actions: taps, drags, typing, answers to dialogs and to the system's camera and
// library, links, the background and the Back key.
#include "RandomDriver.h"

#include <QColor>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "DemoServer.h"
#include "DriverLinks.h"
#include "DriverStage.h"
#include "framework/display/components/InputTextField.h"
#include "main/FrameworkStart.h"
#include "platform/device/DeviceExtensions.h"
#include "platform/device/ScriptedExtensions.h"
#include "platform/native/AppLifecycle.h"
#include "platform/native/NativeTextField.h"
#include "support/TestScene.h"

using namespace platform;
using testing_support::scene;
using testing_support::TestScene;

namespace driver {

namespace {

// What members type: addresses, the demo sign-in, numbers, nothing much and far too much.
QStringList typedTexts()
{
    return {QString::fromStdString(quillory::demo::DemoServer::demoEmail()),
        QString::fromStdString(quillory::demo::DemoServer::demoPassword()), QStringLiteral("jo@example.org"),
        QStringLiteral("0412 345 678"), QStringLiteral("2000"), QStringLiteral("-1"), QStringLiteral(" "),
        QStringLiteral("a"), QStringLiteral("Ünïcödé ✓ 名前"), QStringLiteral("'; DROP TABLE users; --"),
        QStringLiteral("%s%n{}\\\""), QString(300, u'x')};
}

// What the camera takes and the library holds.
QImage photo()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(0xFF8732));
    return picture;
}

} // namespace

// Also the fallback of tapText, tapTouchable and typeSomewhere when they find no target, so that
// their turn still does something.
void RandomDriver::tapPoint()
{
    const QPointF p(roll(TestScene::kWidth), roll(TestScene::kHeight));
    note(QStringLiteral("tap ") + at(p));
    scene().tap(p);
}

void RandomDriver::tapText()
{
    const auto texts = scene().texts();
    if (texts.isEmpty())
        return tapPoint();
    const auto& text = texts[roll(texts.size())];
    // Only the note is cut to 40 characters; the tap goes to the centre of the whole text.
    note(QStringLiteral("tap text \"%1\" ").arg(text.text.left(40)) + at(text.rect.center()));
    scene().tap(text.rect.center());
}

void RandomDriver::tapTouchable()
{
    std::vector<QPointF> targets;
    // An object counts only if it is touchable, listens for touches and has a point that middleOf
    // can give; the rest are passed over.
    for (const DisplayObject* object : shownObjects())
        if (object->touchable() && object->hasEventListener(DisplayObject::kTouch))
            if (const auto p = middleOf(*object))
                targets.push_back(*p);
    if (targets.empty())
        return tapPoint();
    const QPointF p = targets[roll(int(targets.size()))];
    note(QStringLiteral("tap touchable ") + at(p));
    scene().tap(p);
}

void RandomDriver::dragSomewhere()
{
    const QPointF from(roll(TestScene::kWidth), roll(TestScene::kHeight));
    QPointF to;
    switch (roll(3)) {
    case 0: // a swipe across
        // Goes at least 100 sideways, left or right, and drifts between 20 up and 19 down.
        to = QPointF(
            from.x() + (roll(2) ? 1 : -1) * (100 + roll(TestScene::kWidth)), from.y() + roll(40) - 20);
        break;
    case 1: // a scroll or a pull
        to = QPointF(
            from.x() + roll(40) - 20, from.y() + (roll(2) ? 1 : -1) * (100 + roll(TestScene::kHeight)));
        break;
    default:
        to = QPointF(roll(TestScene::kWidth), roll(TestScene::kHeight));
        break;
    }
    // Keeps the end on the stage: a swipe of 100 to the left from x = 50 would end at -50, so it
    // stops at 0 and is only 50 long.
    to = QPointF(
        std::clamp(to.x(), 0.0, TestScene::kWidth - 1.0), std::clamp(to.y(), 0.0, TestScene::kHeight - 1.0));
    const int steps = 1 + roll(10);
    note(QStringLiteral("drag %1 to %2 in %3").arg(at(from), at(to)).arg(steps));
    scene().drag(from, to, steps);
}

void RandomDriver::typeSomewhere()
{
    std::vector<InputTextField*> fields;
    // The objects are listed as const, but typing has to change the field, hence the cast.
    for (const DisplayObject* object : shownObjects())
        if (auto* field = dynamic_cast<InputTextField*>(const_cast<DisplayObject*>(object)))
            fields.push_back(field);
    if (fields.empty())
        return tapPoint();
    InputTextField& field = *fields[roll(int(fields.size()))];
    const QStringList texts = typedTexts();
    const QString& text = texts[roll(texts.size())];
    note(QStringLiteral("type \"%1\" into field %2").arg(text.left(40)).arg(field.name));
    // Half of the time the field is emptied first; otherwise the new text meets whatever was typed
    // there before.
    if (roll(2) == 0)
        if (const auto& native = field.native_field())
            native->setText(QString());
    // The typing below names no field, so the focus has to be on this one first.
    field.assignFocus();
    scene().type(text);
    if (roll(3) == 0) {
        note(QStringLiteral("Return"));
        scene().type(QStringLiteral("\n"));
    }
}

// Call this only while a dialog is up: the top one is used without a check.
void RandomDriver::answerDialog()
{
    const auto top = dialogs->top();
    switch (top->kind) {
    case ScriptedDialog::Kind::Alert: {
        // An alert without options is answered with -1, as there is no index to roll.
        const int choice = top->alert.options.isEmpty() ? -1 : roll(int(top->alert.options.size()));
        note(QStringLiteral("alert \"%1\": option %2").arg(top->alert.message.left(60)).arg(choice));
        top->choose(choice);
        break;
    }
    case ScriptedDialog::Kind::Picker: {
        const int rows = int(top->picker.options.size());
        // -1 means cancel: always for an empty picker, otherwise one time in four. With 5 rows,
        // the other three times pick a row from 0 to 4.
        const int row = rows == 0 || roll(4) == 0 ? -1 : roll(rows);
        note(QStringLiteral("picker \"%1\": row %2").arg(top->picker.title).arg(row));
        if (row < 0)
            top->cancel();
        else
            top->choose(row);
        break;
    }
    case ScriptedDialog::Kind::DatePicker:
        if (roll(3) == 0) {
            note(QStringLiteral("date picker: cancel"));
            top->cancel();
        } else {
            // From today back to 39999 days ago, which is about 109 years, and never in the
            // future.
            const QDate date = QDate::currentDate().addDays(-roll(40000));
            note(QStringLiteral("date picker: ") + date.toString(Qt::ISODate));
            top->accept({date, {}, date.startOfDay().toMSecsSinceEpoch()});
        }
        break;
    // A spinner asks nothing, so it is left up and no action is noted.
    case ScriptedDialog::Kind::Progress:
        break;
    }
}

void RandomDriver::sendLink()
{
    const QString link = linkFrom(rng_);
    note(QStringLiteral("link ") + link);
    // Tells reachTheApp to wait out the link debounce before it sends its own link.
    linkSent_ = true;
    handOverLink(link);
}

// Returns only once the app is in the foreground again, so the next action never meets a minimized
// window. At 60 frames a second the longest absence, 200 frames, is a little over three seconds.
void RandomDriver::suspend()
{
    const int away = 1 + roll(200);
    note(QStringLiteral("to the background for %1 frames").arg(away));
    AppLifecycle::instance().windowMinimized(true);
    pause(away);
    AppLifecycle::instance().windowMinimized(false);
}

void RandomDriver::pressBack()
{
    // Over the system's camera or library the key is theirs: it backs out of them.
    if (systemCameraOpen())
        return answerSystemCamera(true);
    note(QStringLiteral("Back"));
    AppLifecycle::instance().pressBack();
}

// A request stays in these lists until it is answered or forgotten, so a list with entries means
// the camera or library is up. Without scripted extensions the answer is false.
bool RandomDriver::systemCameraOpen() const
{
    const auto* device = DeviceExtensions::instance().scripted();
    return device && (!device->camera->launches.isEmpty() || !device->cameraRoll->browses.isEmpty());
}

// Call this only when systemCameraOpen() is true, as the lists are read on that promise. The
// camera is answered before the library, and one call answers only one of them.
void RandomDriver::answerSystemCamera(bool backOut)
{
    auto* device = DeviceExtensions::instance().scripted();
    // With backOut set nothing is rolled and the answer is always a cancel; otherwise a photo is
    // taken one time in three.
    const bool take = !backOut && roll(3) == 0;
    if (!device->camera->launches.isEmpty()) {
        const CaptureRequest asked = device->camera->launches.takeFirst();
        // One answer stands for all launches waiting. The list is emptied before any signal goes
        // out, so a launch that a listener adds in response is kept.
        device->camera->launches.clear();
        // A video would have to be a real one to be read; the member backs out of those.
        if (take && asked.kind == MediaKind::Image) {
            // The counter gives each photo a file name of its own; library picks share it, so the
            // numbers in the folder may have gaps.
            const QString file = dir.filePath(QStringLiteral("camera/shot-%1.jpg").arg(++photosTaken_));
            QDir().mkpath(QFileInfo(file).absolutePath());
            // If the file cannot be written, control falls through to the cancel below, so the app
            // still gets an answer.
            if (photo().save(file, "JPG", 85)) {
                note(QStringLiteral("the camera takes a photo"));
                device->camera->completed.emit(CaptureResult{MediaKind::Image, file});
                return;
            }
        }
        note(QStringLiteral("back out of the camera"));
        device->camera->cancelled.emit();
        return;
    }
    const BrowseOptions asked = device->cameraRoll->browses.takeFirst();
    device->cameraRoll->browses.clear();
    if (take && asked.kind == MediaKind::Image) {
        const PickedAsset asset{MediaKind::Image, QStringLiteral("gallery://%1").arg(++photosTaken_)};
        note(QStringLiteral("the library picks a photo"));
        // The choice is announced before its picture, and both signals carry the same asset.
        device->cameraRoll->selected.emit({asset});
        device->cameraRoll->assetLoaded.emit(asset, photo(), ImageOrientation::Normal);
        return;
    }
    note(QStringLiteral("back out of the photo library"));
    device->cameraRoll->cancelled.emit();
}

// Drops the waiting requests without sending any signal. check() calls this before it restarts the
// app, so that the new run does not find the old run's camera still open.
void RandomDriver::forgetSystemCamera()
{
    if (auto* device = DeviceExtensions::instance().scripted()) {
        device->camera->launches.clear();
        device->cameraRoll->browses.clear();
    }
}

} // namespace driver
