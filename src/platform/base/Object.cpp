#include "platform/base/Object.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <cxxabi.h>
#include <unordered_set>
#include <vector>

namespace platform {

namespace {

std::vector<Object*>& graveyard()
{
    // Never destroyed, so that the final flush at exit can still use it.
    static auto* pending = new std::vector<Object*>;
    return *pending;
}
bool flushPosted = false;
int liveCount = 0;
// Null unless trackObjectClasses(true): the objects made since.
std::unordered_set<const Object*>* tracked = nullptr;

// Whatever is still queued when the process ends is deleted then, so that leak checks
// see only real leaks.
struct FinalFlush
{
    ~FinalFlush() { flushDeferredDeletes(); }
} finalFlush;

void postFlush()
{
    if (flushPosted)
        return;
    if (auto* app = QCoreApplication::instance()) {
        flushPosted = true;
        QMetaObject::invokeMethod(
            app, [] { flushDeferredDeletes(); }, Qt::QueuedConnection);
    }
}

} // namespace

Object::Object()
    : life_(std::make_shared<LifeToken>())
{
    ++liveCount;
    if (tracked)
        tracked->insert(this);
}

Object::~Object()
{
    --liveCount;
    if (tracked)
        tracked->erase(this);
}

bool Object::numberProperty(const QString&, double&) const
{
    return false;
}

bool Object::setNumberProperty(const QString&, double)
{
    return false;
}

QString Object::className() const
{
    return shortTypeName(typeid(*this));
}

void ObjectDeleter::operator()(Object* object) const
{
    if (!object)
        return;
    // Gone for every guard from this moment; the memory goes at the end of the turn.
    object->life_.reset();
    graveyard().push_back(object);
    postFlush();
}

int flushDeferredDeletes()
{
    flushPosted = false;
    int deleted = 0;
    // Deleting one object can give up the last reference to others; keep going until none
    // is left.
    while (!graveyard().empty()) {
        std::vector<Object*> batch;
        batch.swap(graveyard());
        for (Object* object : batch) {
            delete object; // the one place objects are deleted
            ++deleted;
        }
    }
    return deleted;
}

int liveObjectCount()
{
    return liveCount;
}

void trackObjectClasses(bool on)
{
    if (on && !tracked)
        tracked = new std::unordered_set<const Object*>;
    else if (!on) {
        delete tracked;
        tracked = nullptr;
    }
}

std::map<QString, int> liveObjectsByClass()
{
    std::map<QString, int> counts;
    if (tracked)
        for (const Object* object : *tracked)
            ++counts[object->className()];
    return counts;
}

QString shortTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name
        = status == 0 && demangled ? QString::fromLatin1(demangled) : QString::fromLatin1(type.name());
    std::free(demangled);
    const int templ = name.indexOf(QLatin1Char('<'));
    const int colon = name.lastIndexOf(QStringLiteral("::"), templ < 0 ? -1 : templ);
    return colon >= 0 ? name.mid(colon + 2) : name;
}

} // namespace platform
