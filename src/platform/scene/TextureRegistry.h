// Every live root texture, so that the scene item can upload new ones and restore them
// all after a lost GPU context. Private to the scene.
#pragma once

#include <QtGlobal>
#include <vector>

namespace platform {

class Texture;

class TextureRegistry
{
public:
    static void add(Texture* texture);
    static void remove(Texture* texture);
    static const std::vector<Texture*>& all();
    // Ids of textures disposed or gone since the last call, whose GPU copies can go.
    static std::vector<quint64> takeReleased();
    static void release(quint64 id);
};

} // namespace platform
