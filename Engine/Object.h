// Reference counting.
//
// `make` hands back a plain pointer to an object that lives until the engine regains control, that is until the
// running callback has returned. Whatever wants it for longer holds a `Ref`; a parent node does so for its children.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The second phase of construction, in which virtual calls and references to the object already work.
    virtual bool init() { return true; }
};

/// Keeps an object alive. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : owner(object ? object->shared_from_this() : nullptr), object(object) {}

    T* get() const { return owner ? object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<const Object> owner;
    T* object = nullptr;
};

/// Becomes null when the object goes.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object(object) {
        if (object) owner = object->weak_from_this();
    }

    T* get() const { return owner.expired() ? nullptr : object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::weak_ptr<const Object> owner;
    T* object = nullptr;
};

/// Keeps the object until the running callback has returned, and owns it if nothing does yet.
void autorelease(Object* object);
/// For the engine alone, between callbacks.
void drainAutoreleased();

/// Two-phase creation with a chosen initialiser: `make<Hint>(&Hint::initWithId, id)`. Null if that fails.
template <class T, class Init, class... Arguments>
T* make(Init init, Arguments&&... arguments) {
    T* object = new T;
    autorelease(object);
    return (object->*init)(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// Two-phase creation with `init()`.
template <class T>
T* make() {
    return make<T>(&Object::init);
}

}  // namespace engine
