#include "platform/native/Device.h"

#include <QFile>

namespace platform {

namespace {
constexpr double kDesignWidth = 1242;
constexpr double kDesignDpi = 401;
} // namespace

Device& Device::instance()
{
    static Device device;
    return device;
}

void Device::setSystem(const QString& os)
{
    system_ = os.toLower();
}

QString Device::manufacturer() const
{
    // Each text holds the one marker of its system that the framework looks for and none
    // of the others'.
    if (system_ == QLatin1String("ios"))
        return QStringLiteral("Apple iPhone");
    if (system_ == QLatin1String("android"))
        return QStringLiteral("Android Handset");
    if (system_ == QLatin1String("windows"))
        return QStringLiteral("Microsoft Windows");
    if (system_ == QLatin1String("macintosh"))
        return QStringLiteral("Apple Macintosh");
    return QStringLiteral("Desktop");
}

double Device::dpiForWidth(int scenePixelsWide)
{
    return kDesignDpi * scenePixelsWide / kDesignWidth;
}

double Device::screenDpi() const
{
    return dpiForWidth(std::min(screen_.width(), screen_.height()));
}

QString Device::descriptorXml() const
{
    // Read once: the resource is compressed, and the framework asks for it with every scaled
    // length it lays out.
    static const QString text = [] {
        QFile file(QStringLiteral(":/quillory/native/application.xml"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

} // namespace platform
