#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

/// The base of an interface to something outside the game. The provider that woke last serves it.
template <class Interface>
class Service : public Component {
public:
    /// Throws when there is no provider.
    static Interface& Get() { return *provider; }

protected:
    void Awake() override { provider = static_cast<Interface*>(this); }

private:
    Service() = default; ///< Only `Interface` derives from it, so that the cast in `Awake` holds.
    friend Interface;

    static inline Ref<Interface> provider;
};

/// Wraps a callback so that an answer that comes after `owner` is gone is dropped.
template <class Callback>
auto WhileAlive(Referable* owner, Callback callback) {
    return [owner = Ref(owner), callback = std::move(callback)](const auto&... answer) {
        if (owner) callback(answer...);
    };
}

} // namespace pelmora
