// Shared ownership for everything that views, services and calls pass around.
//
// Objects are made with make<T>() and held by Ref (strong, pointing down the tree) or
// Weak (pointing up). Losing the last Ref never destroys an object inside the call
// that dropped it: the object is marked gone at once, so its guarded callbacks stop,
// and it is deleted at the end of the current turn of the event loop.
#pragma once

#include <map>
#include <memory>
#include <typeinfo>
#include <utility>

#include <QString>

namespace platform {

template <class T> using Ref = std::shared_ptr<T>;
template <class T> using Weak = std::weak_ptr<T>;

class Object;

// A liveness token. Guards hold it weakly; it dies the moment its object is given up.
struct LifeToken
{
};

// A weak look at an object's life that can be taken in a constructor.
class Guard
{
public:
    Guard() = default;
    explicit Guard(std::weak_ptr<LifeToken> token)
        : token_(std::move(token))
    { }
    bool alive() const { return !token_.expired(); }
    explicit operator bool() const { return alive(); }
    bool sameOwner(const Guard& other) const
    {
        return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
    }

private:
    std::weak_ptr<LifeToken> token_;
};

class Object : public std::enable_shared_from_this<Object>
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Valid from the first line of any constructor: callbacks made with it are dropped
    // once this object is gone.
    Guard guard() const { return Guard(life_); }
    bool alive() const { return life_ != nullptr; }

    // The second step of construction, run by make<T>() once the object is complete, so
    // that virtual calls reach the concrete class.
    virtual void construct() { }

    // Numeric properties by name, for tweens. Returns false for a name the object lacks.
    virtual bool numberProperty(const QString& name, double& out) const;
    virtual bool setNumberProperty(const QString& name, double value);

    // The class's own name without namespaces ("LoginScreen").
    QString className() const;

    template <class T = Object> Ref<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }
    template <class T = Object> Weak<T> weakSelf() { return std::static_pointer_cast<T>(shared_from_this()); }

private:
    friend struct ObjectDeleter;
    std::shared_ptr<LifeToken> life_;
};

struct ObjectDeleter
{
    void operator()(Object* object) const;
};

// Runs every deletion queued by ObjectDeleter. The event loop calls it at the end of
// each turn; tests and shutdown may call it directly. Returns how many it deleted.
int flushDeferredDeletes();
// How many objects made with make<T>() are alive (for leak checks in tests and benches).
int liveObjectCount();
// For leak hunts: while on, the objects made from then on are counted by class name. Off by
// default; turning it off forgets the objects seen.
void trackObjectClasses(bool on);
// The objects tracked and alive, by className(); empty while tracking is off.
std::map<QString, int> liveObjectsByClass();

template <class T, class... A> Ref<T> make(A&&... args)
{
    static_assert(std::is_base_of_v<Object, T>, "make<T> is for platform::Object classes");
    Ref<T> object(new T(std::forward<A>(args)...), ObjectDeleter{});
    object->construct();
    return object;
}

// The demangled name of a type without namespaces.
QString shortTypeName(const std::type_info& type);

} // namespace platform
