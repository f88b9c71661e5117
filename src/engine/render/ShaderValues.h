#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/Texture.h"

#include <string>
#include <variant>

namespace pelmora {

/// Values for a shader's uniforms, by name. A draw's own win over its material's, and those over the global ones;
/// a uniform that none of them sets is zero, and such a texture is black, unless the shader has a default.
class ShaderValues {
public:
    /// A number reaches a `float` or an `int` uniform, and a vector or colour any `vec` uniform.
    using Value = std::variant<float, Vector4, Matrix4, std::vector<Vector4>, TexturePtr>;

    static ShaderValues& Global();

    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vector3 value) { Set(name, Vector4::From(value, 0)); }
    void Set(std::string_view name, Vector4 value);
    void Set(std::string_view name, Color value) { Set(name, Vector4{value.r, value.g, value.b, value.a}); }
    void Set(std::string_view name, const Matrix4& value);
    void Set(std::string_view name, std::span<const Vector4> values);
    void Set(std::string_view name, TexturePtr value);
    void Remove(std::string_view name);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool Empty() const { return values.empty(); }
    const Value* Find(std::string_view name) const;
    /// Zero or null when it is unset or of another kind.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

private:
    void Store(std::string_view name, Value value);

    std::vector<std::pair<std::string, Value>> values;
};

} // namespace pelmora
