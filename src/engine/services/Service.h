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
    static inline Ref<Interface> provider;
};

} // namespace pelmora
