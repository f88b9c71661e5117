#pragma once

namespace pelmora {

/// Working state of a `Cloneable` component, which each clone begins afresh.
template <class State>
struct Uncopied : State {
    Uncopied() = default;
    Uncopied(const Uncopied&) : State() {}
    Uncopied& operator=(const Uncopied&) = delete;
};

} // namespace pelmora
