#pragma once

#include "engine/scene/Ref.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace pelmora {

/// Calls a snapshot of its listeners, in the order they came: one added or removed during a call takes effect at the
/// next. A listener goes with its owner, at once. Copying an event copies its listeners, and `event = {}` drops all.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    /// Listens at run time, for as long as `owner` lives.
    void Add(Referable* owner, Function function) { Append(owner, std::move(function), false); }
    template <class Owner, class Class>
    void Add(Owner* owner, void (Class::*method)(Args...)) {
        Add(owner, std::bind_front(method, owner));
    }

    /// Listens on behalf of the scene: `Remove` and `RemoveAll` leave it in place.
    void Bind(Referable* owner, Function function) { Append(owner, std::move(function), true); }
    template <class Owner, class Class>
    void Bind(Owner* owner, void (Class::*method)(Args...)) {
        Bind(owner, std::bind_front(method, owner));
    }

    void Remove(const Referable* owner) {
        std::erase_if(listeners, [owner](const auto& l) { return !l->bound && l->owner.Get() == owner; });
    }
    void RemoveAll() {
        std::erase_if(listeners, [](const auto& l) { return !l->bound; });
    }

    /// The owner of the only listener; null when there are none or several.
    Referable* SoleOwner() const {
        const auto live = [](const auto& l) { return l->owner.Get() != nullptr; };
        if (std::ranges::count_if(listeners, live) != 1) return nullptr;
        return (*std::ranges::find_if(listeners, live))->owner;
    }

    void operator()(Args... args) const {
        for (const auto& listener : Listeners(listeners))
            if (listener->owner) listener->function(args...);
    }
    /// Hands what a listener throws to `onFailure`, and goes on with the next.
    void CallEach(const std::function<void(const std::exception&)>& onFailure, Args... args) const {
        for (const auto& listener : Listeners(listeners)) {
            try {
                if (listener->owner) listener->function(args...);
            } catch (const std::exception& failure) {
                onFailure(failure);
            }
        }
    }

private:
    struct Listener {
        Ref<Referable> owner;
        Function function;
        bool bound;
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    void Append(Referable* owner, Function function, bool bound) {
        std::erase_if(listeners, [](const auto& l) { return !l->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(function), bound}));
    }

    Listeners listeners;
};

} // namespace pelmora
