// A stand-in for the application object in framework tests: the design size, viewport,
// screen DPI, system, debug mode and orientation as plain fields, registered as current
// for as long as the test holds it.
#pragma once

#include "framework/core/IOrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"

class FakeApplication : public IOrvelApplication
{
public:
    int base_width = 1242;
    int base_height = 2208;
    QSizeF viewport_size{1242, 2208};
    double screen_dpi = 401;
    QString system = DeviceOperatingSystem::UNKNOWN;
    bool debug = false;
    QString aspect = QStringLiteral("portrait");

    static std::shared_ptr<FakeApplication> install()
    {
        auto app = std::make_shared<FakeApplication>();
        IOrvelApplication::setCurrent(app);
        return app;
    }

    int baseWidth() const override { return base_width; }
    int baseHeight() const override { return base_height; }
    QSizeF viewport() const override { return viewport_size; }
    double reportedScreenDpi() const override { return screen_dpi; }
    QString os() const override { return system; }
    bool debugMode() const override { return debug; }
    QString orientation() const override { return aspect; }
};
