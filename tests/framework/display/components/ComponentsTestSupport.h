// What the widget tests share: a manifest handed straight to the widgets, test symbols in
// the app's art library, a pack of plain frames, and sounds caught instead of played.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include "framework/FrameworkTestSupport.h"
#include "framework/display/components/ComponentArt.h"
#include "framework/sound/OrvelSound.h"
#include "framework/textures/TexturesTestSupport.h"
#include "platform/art/ArtLibrary.h"
#include "platform/media/Sound.h"
#include "support/FakeApplication.h"

namespace components_test {

inline QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

inline void addSymbol(const char* name, const char* svg)
{
    auto& library = platform::ArtLibrary::shared();
    if (!library->has(QString::fromLatin1(name)))
        library->addSymbol(QString::fromLatin1(name), QByteArray(svg));
}

// One pack holding a sequence of the given frames, each a plain colour.
inline platform::Ref<TexturePack> framesPack(
    const QString& sequence, std::initializer_list<QColor> colours, QSize size = QSize(100, 60))
{
    auto s = platform::make<SpriteSequence>();
    s->sequence = sequence;
    for (const QColor& colour : colours) {
        platform::Bitmap b(size.width(), size.height());
        b.image().fill(colour);
        s->sprites.push_back(b);
    }
    s->cell_width = s->source_width = size.width();
    s->cell_height = s->source_height = size.height();
    s->total_cells = int(colours.size());
    return TexturePack::createFromHelper({s}, QStringLiteral("test_pool"), QStringLiteral("pack"));
}

class ComponentsTest : public textures_test::TexturesTest
{
protected:
    void SetUp() override
    {
        TexturesTest::SetUp();
        ComponentArt::setManifestSource([this] { return std::optional<QJsonObject>(manifest); });
        OrvelSound::setPlayer([this](const QUrl& url, double, int) {
            sounds.push_back(url.toString());
            return platform::make<platform::SoundPlayback>();
        });
    }
    void TearDown() override
    {
        ComponentArt::setManifestSource({});
        OrvelSound::setPlayer({});
        TexturesTest::TearDown();
    }

    std::shared_ptr<FakeApplication> app = FakeApplication::install();
    QJsonObject manifest;
    QStringList sounds;
};

} // namespace components_test
