/*
 * Keeps pixels in root textures and lets regions refer to them. A root made by fromBitmap() enters
 * a shared registry and leaves it in its destructor, while ids of disposed or destroyed roots
 * collect in a second list until takeReleased() empties it. Each change of pixels raises the
 * root's version, by which users notice that their copies are out of date.
 */
#include "platform/scene/Texture.h"

#include "platform/scene/Engine.h"
#include "platform/scene/TextureRegistry.h"

namespace platform {

namespace {
// Regions use up an id too, though id() reports that of their root.
quint64 nextId = 1;

// Never destroyed: textures freed by the final flush at exit still sign off.
std::vector<Texture*>& registry()
{
    static auto* list = new std::vector<Texture*>;
    return *list;
}

std::vector<quint64>& releasedIds()
{
    static auto* ids = new std::vector<quint64>;
    return *ids;
}
} // namespace

void TextureRegistry::add(Texture* texture)
{
    registry().push_back(texture);
}

void TextureRegistry::remove(Texture* texture)
{
    // The registry holds plain pointers and keeps nothing alive, so a root has to be removed
    // before its memory goes.
    std::erase(registry(), texture);
}

const std::vector<Texture*>& TextureRegistry::all()
{
    return registry();
}

std::vector<quint64> TextureRegistry::takeReleased()
{
    return std::exchange(releasedIds(), {});
}

void TextureRegistry::release(quint64 id)
{
    releasedIds().push_back(id);
}

Texture::Texture()
    : id_(nextId++)
{ }

Texture::~Texture()
{
    // Regions are never registered and own no pixels, so only a root signs off.
    if (!parent_) {
        TextureRegistry::remove(this);
        TextureRegistry::release(id_);
    }
}

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, KeepPixels keep)
{
    auto t = make<Texture>();
    t->keep_ = keep;
    t->setPixels(std::move(bitmap));
    TextureRegistry::add(t.get());
    return t;
}

Ref<Texture> Texture::fromImage(const QImage& image, KeepPixels keep)
{
    return fromBitmap(Bitmap(image), keep);
}

Ref<Texture> Texture::region(const Ref<Texture>& parent, const QRectF& rect)
{
    if (!parent)
        return nullptr;
    auto t = make<Texture>();
    // A region of a region is a region of the root.
    t->parent_ = parent->isRegion() ? parent->parent_ : parent;
    // Shifts the rectangle into root coordinates: a region at (10, 5) of a parent lying at (100,
    // 50) in the root ends up at (110, 55).
    t->region_ = rect.translated(parent->regionInRoot().topLeft());
    t->size_ = rect.size();
    return t;
}

void Texture::setPixels(Bitmap bitmap)
{
    size_ = QSizeF(bitmap.width(), bitmap.height());
    bitmap_ = std::move(bitmap);
    region_ = QRectF(QPointF(0, 0), size_);
    ++version_;
    if (Engine::exists())
        Engine::instance().requestDraw();
}

double Texture::width() const
{
    return size_.width();
}

double Texture::height() const
{
    return size_.height();
}

QRectF Texture::regionInRoot() const
{
    return region_;
}

Texture* Texture::root()
{
    return parent_ ? parent_.get() : this;
}

const Texture* Texture::root() const
{
    return parent_ ? parent_.get() : this;
}

const Bitmap* Texture::bitmap() const
{
    const Texture* r = root();
    return r->disposed_ || r->bitmap_.isNull() ? nullptr : &r->bitmap_;
}

QList<DrawnText> Texture::texts() const
{
    if (disposed())
        return {};
    QList<DrawnText> out;
    // Keeps the part of each text inside this region, relative to its corner. For a region at
    // (100, 0) sized 50 by 50, a text at (90, 10) sized 30 by 20 becomes (0, 10) sized 20 by 20.
    for (const auto& t : root()->bitmap_.texts())
        if (region_.intersects(t.rect))
            out.append({t.text, t.rect.intersected(region_).translated(-region_.topLeft())});
    return out;
}

void Texture::update(const QImage& image, QList<DrawnText> texts)
{
    Texture* r = root();
    if (r != this) {
        r->update(image, std::move(texts));
        return;
    }
    // New pixels revive a disposed root, and with it the regions that were not disposed
    // themselves.
    disposed_ = false;
    setPixels(Bitmap(image, std::move(texts)));
    changed.emit();
}

void Texture::dropPixels()
{
    // The texts stay: they say what the picture shows, and tests read them.
    bitmap_ = Bitmap(QImage(), bitmap_.texts());
}

void Texture::setRestoreHook(Action hook)
{
    root()->restoreHook_ = std::move(hook);
}

void Texture::dispose()
{
    // A region gives up only itself: the texture it is cut from serves other regions.
    if (parent_) {
        disposed_ = true;
        return;
    }
    if (disposed_)
        return;
    disposed_ = true;
    bitmap_.dispose();
    TextureRegistry::release(id_);
    ++version_;
    changed.emit();
}

bool Texture::disposed() const
{
    // A region counts as disposed as soon as its root is.
    return disposed_ || root()->disposed_;
}

} // namespace platform
