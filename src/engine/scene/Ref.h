#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace pelmora {

/// The base of whatever a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) : Referable() {} ///< A copy is a new thing, with no references to it.
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    bool IsAlive() const { return *alive; }

protected:
    /// Empties every `Ref` to this, ahead of its memory going.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that owns nothing and reads as empty once its target is destroyed. It converts to and from `T*`.
/// Going through an empty one throws, which the frame logs and survives.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (target) alive = static_cast<const Referable*>(target)->alive;
    }
    Ref(T& object) : Ref(&object) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef();
        return *target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace pelmora
