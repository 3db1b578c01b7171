// The app's own texts and art from the source tree, for the test programs that say ASSETS.
#pragma once

#include <QDomDocument>
#include <QFile>

#include "framework/settings/Language.h"
#include "platform/art/ArtLibrary.h"

namespace testing_support {

// Puts the app's language file into Language; false when the file cannot be read.
inline bool useAppTexts()
{
    QFile file(QStringLiteral(QUILLORY_ASSETS_DIR "/lib/xml/lang_en.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument texts;
    texts.setContent(file.readAll());
    Language::setSource(texts);
    return true;
}

// Adds the app's art folder to the shared library, once in a program.
inline void useAppArt()
{
    static const bool added = [] {
        platform::ArtLibrary::shared()->addFolder(QStringLiteral(QUILLORY_ASSETS_DIR "/art"));
        return true;
    }();
    (void)added;
}

// Both, once in a program, for tests whose texts nothing changes.
inline void useAppArtAndTexts()
{
    static const bool loaded = [] {
        useAppArt();
        return useAppTexts();
    }();
    (void)loaded;
}

} // namespace testing_support
