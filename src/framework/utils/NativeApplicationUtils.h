// The app's own id, version, orientation, full-screen flag and packaged native extensions,
// read from the application descriptor: the XML document that the app package carries.
//
// The native layer sets the provider of the descriptor's text at start-up; every call reads
// it afresh, so there is nothing to keep in step, and parses it only when it changed.
// Elements are found by their local names, whatever namespace the document declares.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/base/Callback.h"

class NativeApplicationUtils
{
public:
    using DescriptorProvider = platform::Callback<QString()>;

    // Without a provider, or when it is gone, the descriptor is empty.
    static void setDescriptorProvider(DescriptorProvider provider);

    // The root's id; empty when absent.
    static QString getAppId();
    // versionLabel when the descriptor has one, else versionNumber.
    static QString getAppVersion();
    // initialWindow / aspectRatio; empty when absent.
    static QString getAspectRatio();
    // Every extensions / extensionID in document order.
    static QStringList getNativeExtensions();
    // initialWindow / fullScreen is "true" in any case.
    static bool isFullScreen();
};
