#include "impacts/nuclear/NuclearCloudVisual.h"

#include "engine/render/Camera.h"
#include "engine/storage/Device.h"

namespace pelmora {
namespace {

constexpr int capPuffs = 96, stemPuffs = 32; ///< The rest are the skirt.
constexpr int ringPuffs = 72; ///< Of the cap's; the rest are its crown.
constexpr float rollPerSecond = 0.35f; ///< Radians that the cap's rim turns over in a second.
// The ground under the fireball burns on after the fireball has risen, and lights the column's foot for half a minute.
constexpr float footGlow = 1.5f, footGlowStart = 1, footGlowSeconds = 26;
constexpr float goldenAngle = 2.399963f;
constexpr float fireSeconds = 8;
/// A 1 kt cloud, 2.5 km tall, that spans a twentieth of the view of the whole globe is drawn some 250 times its size.
constexpr float largestEnlargement = 2048;
/// A cloud of a few kilotons is by its measures a column 6 times as tall as it is wide, whose cap is a knob on a stick;
/// its cap spreads to at least this share of its height.
constexpr float leastSpread = 0.3f;
/// How the share of the view that a cloud stands grows with its true height: slowly, so that the least cloud can be
/// seen while the largest stays a cloud over a country.
constexpr float heightGrowth = 0.3f;

struct Palette {
    Color top, bottom;
};
constexpr Palette steam{{0.92f, 0.94f, 0.95f}, {0.56f, 0.61f, 0.65f}};
constexpr Palette dust{{0.72f, 0.7f, 0.66f}, {0.24f, 0.21f, 0.18f}};
constexpr Color hotColor{1, 0.23f, 0.035f};

Vector2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

struct Puff {
    Vector2 offset;
    float y = 0;
    float size = 0;
    float shade = 0; ///< From 0 at the dark foot to 1 on top.
    float opacity = 0.68f;
};

} // namespace

/// The cloud's measures at one age, in km.
struct NuclearCloudVisual::Shape {
    float age, growth, height, radius, capSize, capCenter, stemRadius;

    /// The cap spreads over `spread` km; the column keeps to the true radius.
    Shape(const NuclearCloudProfile& grown, float seconds, float spread)
        : age(seconds), growth(1 - std::exp(-seconds * SecondsPerVisualSecond / 125)), height(grown.heightKm * growth),
          radius(spread * std::pow(growth, 1.3f)), capSize(growth * std::min(0.23f * grown.heightKm, 0.55f * spread)),
          capCenter(std::max(capSize, height - capSize)),
          stemRadius(grown.radiusKm * std::pow(growth, 1.3f) * (0.28f - 0.16f * Clamp01(grown.heightKm / 20))) {}

    Puff PuffAt(int index, float angle, float variation) const {
        const auto i = static_cast<float>(index);
        const float puffSize = std::max(std::min(0.5f * radius, 1.8f * capSize), 0.32f * radius);
        if (index < ringPuffs) {
            // The cap's rim is a ring of billows that turns over on itself: up its inside, out across the top and
            // down the outside, dark where it curls under.
            // The golden angle and the variation run in step, so the ring takes its two angles from a sequence of
            // its own that leaves no spiral.
            const float ring = std::max(radius - capSize, 0.35f * radius);
            const float around = 2 * pi * Repeat(0.7548777f * i, 1) + angle - goldenAngle * i;
            const float turn = 2 * pi * Repeat(0.5698403f * i, 1) - rollPerSecond * age;
            const Vector2 tube{std::cos(turn), std::sin(turn)};
            return {Heading(around) * (ring + (radius - ring) * tube.x), capCenter + 0.85f * capSize * tube.y,
                    std::min(puffSize, 1.1f * capSize) * (0.7f + 0.35f * variation), 0.5f + 0.5f * tube.y};
        }
        if (index < capPuffs) {
            // A rounded crown closes the middle of the ring.
            const float out = std::sqrt((i - ringPuffs + 0.5f) / (capPuffs - ringPuffs));
            const float ring = std::max(radius - capSize, 0.35f * radius);
            return {Heading(angle) * (ring * out), capCenter + capSize * (0.45f + 0.4f * std::sqrt(1 - out * out)),
                    puffSize * (0.9f + 0.3f * variation), 1};
        }
        if (index < capPuffs + stemPuffs) {
            // The column climbs into the cap, widening as it goes.
            const float up = (i - capPuffs + 0.5f) / stemPuffs;
            return {Heading(angle + 0.18f * age) * (stemRadius * (0.3f + 0.35f * variation)), capCenter * up,
                    stemRadius * (1.6f + 0.8f * up), 0.35f + 0.45f * up};
        }
        // The dust ring of the base surge, low on the ground round the foot of the column.
        return {Heading(angle) * (radius * (0.2f + 0.3f * variation)), 0.15f * stemRadius,
                stemRadius * (1.2f + 0.8f * variation), 0.3f, 0.5f};
    }
};

void NuclearCloudVisual::Initialize(const Material& source) {
    smoke = MakeParticles("Rising mushroom cloud", source.Copy());
    glow = MakeParticles("Cooling turbulent fireball", source.Copy());
    glow->material->SetKeyword("FIRE", true);
}

ParticleSystem& NuclearCloudVisual::MakeParticles(std::string label, MaterialPtr material) {
    auto& system = node().CreateChild(std::move(label)).Add<ParticleSystem>();
    system.material = std::move(material);
    system.sortByDistance = true;
    return system;
}

void NuclearCloudVisual::Begin(float yieldMt, float kmToUnits, bool overOcean, float leastScreenShare) {
    profile = NuclearCloudProfile::Evaluate(yieldMt);
    ocean = overOcean;
    unitsPerKm = kmToUnits * PresentationScale;
    const float megatonHeight = NuclearCloudProfile::Evaluate(1).heightKm;
    minimumScreenFraction = leastScreenShare * std::pow(profile.heightKm / megatonHeight, heightGrowth);
    seed = Device::Get().random.Value() * 30;
    node().SetActive(true);
    RenderAt(0);
}

void NuclearCloudVisual::Tick(float dt) {
    age += std::max(dt, 0.0f);
    if (age >= Lifetime)
        Clear();
    else
        RenderAt(age);
}

void NuclearCloudVisual::Clear() {
    smoke->Clear();
    glow->Clear();
    node().SetActive(false);
}

void NuclearCloudVisual::RenderAt(float visualSeconds) {
    age = visualSeconds;
    KeepVisible();
    const Shape shape(profile, age, std::max(profile.radiusKm, leastSpread * profile.heightKm));
    PlaceSmoke(shape);
    PlaceFire(shape);

    const Vector3 center = node().Parent() ? node().Parent()->Position() : Vector3::zero;
    const Vector3 cap = node().PointToWorld(Vector3::up * (shape.capCenter * unitsPerKm));
    smoke->material->Set("_Planet", Vector4::From(center, Distance(center, node().Position())));
    smoke->material->Set("_Cloud", Vector4::From(cap, shape.radius * unitsPerKm * node().WorldScale().x));
    const float footReach = 0.3f * shape.height * unitsPerKm * node().WorldScale().x;
    smoke->material->Set("_Base", Vector4::From(node().Position(), footReach));
    smoke->material->Set("_BaseGlow", footGlow * (1 - SmoothStep((age - footGlowStart) / footGlowSeconds)));
}

void NuclearCloudVisual::KeepVisible() {
    const Camera* camera = Camera::Main();
    if (!camera || !node().Parent()) return;
    const float height = node().Parent()->WorldScale().MaxAbs() * unitsPerKm * profile.heightKm;
    const float view = camera->HeightAt(Distance(camera->node().Position(), node().Position()));
    node().SetLocalScale(Vector3::one *
                         Clamp(view * minimumScreenFraction / std::max(height, 1e-6f), 1, largestEnlargement));
}

void NuclearCloudVisual::PlaceSmoke(const Shape& shape) {
    const float opacity = (1 - SmoothStep((age - 36) / 19)) * SmoothStep((age - 0.15f) / 1.45f);
    const float heat = 1 - SmoothStep((age - 0.4f) / 7.6f);
    const float paleness = 0.35f + 0.65f * SmoothStep((age - 4) / 12);
    const float drift = 0.025f * shape.height * shape.growth;
    const Palette& palette = ocean ? steam : dust;

    smoke->Clear();
    for (int i = 0; i < PuffCount; ++i) {
        const float angle = goldenAngle * static_cast<float>(i) + seed;
        const float variation = Repeat(0.618034f * static_cast<float>(i), 1);
        const float envelope = 0.93f + 0.055f * std::sin(3 * angle + seed) + 0.035f * std::cos(5 * angle - seed);
        const Puff puff = shape.PuffAt(i, angle, variation);

        const float lowest = 0.2f * puff.size;
        const float y = Clamp(puff.y, lowest, std::max(lowest, shape.height - 0.5f * puff.size));
        const Vector3 offset =
            ClampLength({puff.offset.x, 0, puff.offset.y}, std::max(shape.radius * envelope - 0.5f * puff.size, 0.0f));
        const Color cold = Lerp(palette.bottom, palette.top, paleness * puff.shade);
        const Color color = Lerp(cold, hotColor, heat * Clamp01(y / std::max(shape.height, 0.001f)));
        smoke->particles.push_back({.position = (offset + Vector3{drift, y, 0}) * unitsPerKm,
                                    .color = color.Scaled(0.78f + 0.22f * variation).WithAlpha(opacity * puff.opacity),
                                    .size = puff.size * unitsPerKm,
                                    .rotation = angle * radToDeg});
    }
    smoke->material->Set("_Glow", 0.8f * heat);
}

void NuclearCloudVisual::PlaceFire(const Shape& shape) {
    const float burning = 1 - SmoothStep((age - 2) / 6);
    glow->material->Set("_Glow", burning * (1.6f - 1.15f * Clamp01(age / 5)));
    glow->Clear();
    if (age >= fireSeconds) return;

    const float cooled = SmoothStep((age - 0.2f) / 4.3f);
    const float radius = 1.7f * profile.fireballRadiusKm * (1 - std::exp(-6 * age));
    const Vector3 center = Vector3::up * (0.12f * shape.height + 0.65f * radius);
    for (int j = 0; j < FirePuffCount; ++j) {
        const float up = 1 - static_cast<float>(2 * j + 1) / FirePuffCount;
        const float angle = goldenAngle * static_cast<float>(j) + seed;
        const Vector2 aside = Heading(angle + 0.16f * age) * std::sqrt(1 - up * up);
        glow->particles.push_back({.position = (center + Vector3{aside.x, up, aside.y} * (0.42f * radius)) * unitsPerKm,
                                   .color = {1, 0.72f - 0.635f * cooled, 0.18f - 0.172f * cooled, 0.85f * burning},
                                   .size = 1.4f * radius * unitsPerKm,
                                   .rotation = angle * radToDeg});
    }
}

} // namespace pelmora
