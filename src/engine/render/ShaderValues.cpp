/*
 * Keeps uniform values in a plain list that is searched from the front. The setters all end in
 * `Store`, which replaces an entry of the same name, whatever kind it held, so a name occurs at
 * most once. The typed getters go through `Find` and `ValueOr`, which turns a missing value or one
 * of another kind into zero or null.
 */
#include "engine/render/ShaderValues.h"

namespace pelmora {
namespace {

template <class T>
T ValueOr(const ShaderValues::Value* value) {
    // `std::get_if` gives null for a null pointer as well as for another kind, so callers can pass
    // on the result of `Find` unchecked.
    const T* held = std::get_if<T>(value);
    return held ? *held : T{};
}

} // namespace

ShaderValues& ShaderValues::Global() {
    static ShaderValues global;
    return global;
}

void ShaderValues::Store(std::string_view name, Value value) {
    for (auto& [key, held] : values)
        if (key == name) {
            held = std::move(value);
            return;
        }
    values.emplace_back(name, std::move(value));
}

void ShaderValues::Set(std::string_view name, float value) {
    Store(name, value);
}

void ShaderValues::Set(std::string_view name, Vector4 value) {
    Store(name, value);
}

void ShaderValues::Set(std::string_view name, const Matrix4& value) {
    Store(name, value);
}

void ShaderValues::Set(std::string_view name, std::span<const Vector4> array) {
    // Copies the elements, so the caller's array need not outlive the call.
    Store(name, std::vector(array.begin(), array.end()));
}

void ShaderValues::Set(std::string_view name, TexturePtr value) {
    Store(name, std::move(value));
}

void ShaderValues::Remove(std::string_view name) {
    std::erase_if(values, [name](const auto& entry) { return entry.first == name; });
}

const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    // The pointer returned is into the list itself: adding or removing a name may leave it
    // dangling.
    for (const auto& [key, value] : values)
        if (key == name) return &value;
    return nullptr;
}

float ShaderValues::GetFloat(std::string_view name) const {
    return ValueOr<float>(Find(name));
}

Vector4 ShaderValues::GetVector(std::string_view name) const {
    return ValueOr<Vector4>(Find(name));
}

Color ShaderValues::GetColor(std::string_view name) const {
    const Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

TexturePtr ShaderValues::GetTexture(std::string_view name) const {
    return ValueOr<TexturePtr>(Find(name));
}

} // namespace pelmora
