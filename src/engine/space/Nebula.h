#pragma once

#include "engine/render/Drawable.h"

namespace pelmora {

/// The glowing shell of gas that a dead star throws off, at its node: filaments of red hydrogen round a blue-green
/// inside, dust lanes across it and the remnant of the star at its heart. Changes to the radius show once `Rebuild`
/// has been asked for.
class Nebula : public Drawable {
public:
    float radius = 1000; ///< Of the shell, in world units. Nothing shows at 0 or less.
    float brightness = 1;
    float seed = 0; ///< Picks another pattern of filaments.
    /// A nebula rebuilt smaller than this is newborn: its star flares and fades over `flareSeconds`.
    float birthRadius = 2;
    float flareSeconds = 6;
    float glareDegrees = 2.5f; ///< How far the star's glare reaches across the sky, whatever the size of the shell.

    Nebula();
    /// Takes the present radius.
    void Rebuild();
    float BuiltRadius() const { return builtRadius; }
    /// Seconds since it was last newborn.
    float Age() const { return age; }
    void Draw(DrawList& list, const Camera& camera) override;

private:
    void Update() override;

    MeshPtr quad;
    MaterialPtr material;
    ShaderValues values;
    float builtRadius = 0;
    float age = 1e6f;
};

} // namespace pelmora
