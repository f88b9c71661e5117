#pragma once

#include "engine/scene/Background.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pelmora {

/// Things that game code asks for by name and `app/` knows how to make. Each is made at its first use and then shared.
class Resources {
public:
    template <class T>
    static void Register(const std::string& name, std::function<std::shared_ptr<T>()> make) {
        Entries()[name] = {&typeid(T), std::move(make)};
    }
    /// Null when nothing of that name and type is registered.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Load(name, typeid(T)));
    }
    /// The same made on a worker thread, for things too large to make within a frame; their maker must then touch
    /// nothing of the scene. What is made so is not kept for the next load.
    template <class T>
    static Background<std::shared_ptr<T>> LoadAsync(std::string_view name) {
        return Background<std::shared_ptr<T>>(
            [make = Maker(name, typeid(T))] { return make ? std::static_pointer_cast<T>(make()) : nullptr; });
    }
    static void Clear() { Entries().clear(); }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };

    static std::map<std::string, Entry, std::less<>>& Entries();
    static Entry* Find(std::string_view name, const std::type_info& type);
    static std::shared_ptr<void> Load(std::string_view name, const std::type_info& type);
    static std::function<std::shared_ptr<void>()> Maker(std::string_view name, const std::type_info& type);
};

} // namespace pelmora
