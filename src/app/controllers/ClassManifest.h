// Every name that the manifest and the framework create by name: view classes, symbols of
// the built-in art and the two font names. Each must be creatable under the name the
// manifest uses; start-up checks the list and logs any name that nothing answers to yet.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct ClassManifestEntry
{
    enum class Kind
    {
        // A class registered under a class path whose last part is the name.
        ViewClass,
        // A symbol of the built-in art library.
        ArtSymbol,
        // A font name that maps onto one of the embedded fonts.
        Font,
    };
    QString name;
    Kind kind = Kind::ViewClass;
    // For a font: the embedded family it stands for.
    QString family;
};

class ClassManifest
{
public:
    static const std::vector<ClassManifestEntry>& entries();
    static bool creatable(const ClassManifestEntry& entry);
    // Whether a class is registered under exactly that class path, in any registry through
    // which the manifest and the framework make objects.
    static bool registered(const QString& classPath);
    // The names that cannot be created yet, in list order.
    static QStringList missing();
    // Checks the list, with one log line for each name that is missing.
    static void reference();
};
