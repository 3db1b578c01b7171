// What the app may ask about the machine it runs on: who made it, how dense and how large
// its screen is, and the application descriptor that the app package carries.
//
// One process-wide instance. The window tells it the screen size; --os picks the system
// that the manufacturer text makes the framework detect.
#pragma once

#include <QSize>
#include <QString>

namespace platform {

class Device
{
public:
    static Device& instance();

    // "ios", "android", "windows", "macintosh", or empty for this machine, whose system
    // the framework does not know ("unknown").
    void setSystem(const QString& os);
    QString system() const { return system_; }

    // The maker's text as a phone reports it. On this machine it names no known system,
    // so nothing in it reads as "linux" (which would mean Android).
    QString manufacturer() const;

    // The full screen in scene pixels: the window is the phone's whole screen.
    QSize fullScreenSize() const { return screen_; }
    void setFullScreenSize(QSize scenePixels) { screen_ = scenePixels; }

    // The density a phone this many pixels wide has: 401 at 1242, in proportion, so that
    // millimetre sizes keep their share of the screen.
    double screenDpi() const;
    static double dpiForWidth(int scenePixelsWide);

    // The application descriptor, built in (XML text; the framework reads it), read once.
    QString descriptorXml() const;

private:
    Device() = default;
    QString system_;
    QSize screen_{1242, 2208};
};

} // namespace platform
