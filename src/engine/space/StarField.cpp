/*
 * Fills one mesh, once at construction, with a quad for each star of the baked catalogue down to a
 * faintest magnitude. Brightness and tint go into the vertex colour, and the size in pixels into
 * its alpha.
 */
#include "engine/space/StarField.h"

#include "engine/math/Curve.h"
#include "engine/storage/Assets.h"

#include <cstring>

namespace pelmora {
namespace {

constexpr float faintestMagnitude = 6.2f;

void AddStar(Mesh& mesh, const StarRecord& star) {
    static const Gradient tintByColourIndex{{{-0.3f, {0.55f, 0.7f, 1}},
                                             {0.1f, {0.8f, 0.87f, 1}},
                                             {0.6f, {1, 0.95f, 0.88f}},
                                             {1.2f, {1, 0.78f, 0.55f}},
                                             {1.9f, {1, 0.58f, 0.35f}}}};
    // The true range of 1000 to 1 would leave a screen with a dozen stars; part of it goes into the size instead.
    const float steps = faintestMagnitude - star.magnitude;
    // Magnitude 6.2 gives a light of 0.07 and 1.35 pixels, magnitude 0 about 6.1 and 2.4 pixels.
    const Color light = tintByColourIndex.Evaluate(star.colourIndex).Scaled(0.07f * std::exp(0.72f * steps));
    const float pixels = 1.35f + 0.028f * steps * steps;

    const auto at = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2 corner : {Vector2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        // All four vertices stand at the star itself; only the uv tells the corners apart.
        mesh.positions.push_back({star.x, star.y, star.z});
        mesh.uvs.push_back(corner);
        mesh.colors.push_back(light.WithAlpha(pixels));
    }
    mesh.indices.insert(mesh.indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
}

} // namespace

StarField::StarField() {
    material = Material::Transparent("stars", Blend::Additive);
    material->queue = RenderQueue::sky;
    mesh = std::make_shared<Mesh>();

    const std::string catalogue = Assets::ReadBaked("stars.bin");
    // An incomplete record at the end is left out.
    for (std::size_t at = 0; at + sizeof(StarRecord) <= catalogue.size(); at += sizeof(StarRecord)) {
        StarRecord star;
        std::memcpy(&star, &catalogue[at], sizeof star);
        // Stopping at the first star that is too faint relies on the catalogue running from bright
        // to faint.
        if (star.magnitude > faintestMagnitude) break;
        AddStar(*mesh, star);
    }
}

} // namespace pelmora
