#include "impacts/nuclear/NuclearCloudVisual.h"

#include "engine/render/Camera.h"
#include "engine/storage/Device.h"

namespace pelmora {
namespace {

constexpr int capPuffs = 96, stemPuffs = 32; ///< The rest are the skirt.
constexpr float goldenAngle = 2.399963f;
constexpr float fireSeconds = 8;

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

    Shape(const NuclearCloudProfile& grown, float seconds)
        : age(seconds), growth(1 - std::exp(-seconds * SecondsPerVisualSecond / 125)), height(grown.heightKm * growth),
          radius(grown.radiusKm * std::pow(growth, 1.3f)),
          capSize(growth * std::min(0.23f * grown.heightKm, 0.55f * grown.radiusKm)),
          capCenter(std::max(capSize, height - capSize)),
          stemRadius(radius * (0.28f - 0.16f * Clamp01(grown.heightKm / 20))) {}

    Puff PuffAt(int index, float angle, float variation) const {
        const auto i = static_cast<float>(index);
        if (index < capPuffs) {
            const float out = std::sqrt((i + 0.5f) / capPuffs);
            const float roll = angle + 0.34f * age;
            const float y = capCenter + capSize * (0.65f * std::sqrt(1 - out * out) + 0.55f * std::sin(roll));
            const float size = std::max(std::min(0.5f * radius, 1.8f * capSize), 0.32f * radius);
            return {Heading(angle) * (radius * out * (0.84f + 0.1f * std::cos(roll))), y,
                    size * (0.8f + 0.4f * variation), 0.6f + 0.4f * InverseLerp(capCenter - capSize, height, y)};
        }
        if (index < capPuffs + stemPuffs) {
            const float up = (i - capPuffs + 0.5f) / stemPuffs;
            return {Heading(angle + 0.18f * age) * (stemRadius * (0.35f + 0.4f * variation)), capCenter * up,
                    stemRadius * (1.2f + 0.6f * up), 0.55f * up};
        }
        return {Heading(angle) * (radius * (0.22f + 0.3f * variation)), 0.15f * stemRadius,
                stemRadius * (1.3f + variation), 0.1f, 0.38f};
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
    minimumScreenFraction = leastScreenShare + 0.008f * YieldDecades(yieldMt);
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
    const Shape shape(profile, age);
    PlaceSmoke(shape);
    PlaceFire(shape);

    const Vector3 center = node().Parent() ? node().Parent()->Position() : Vector3::zero;
    const Vector3 cap = node().PointToWorld(Vector3::up * (shape.capCenter * unitsPerKm));
    smoke->material->Set("_Planet", Vector4::From(center, Distance(center, node().Position())));
    smoke->material->Set("_Cloud", Vector4::From(cap, shape.radius * unitsPerKm * node().WorldScale().x));
}

/// A 1 Mt cloud that covers an eighth of the view from the far side of the globe is drawn some 70 times its size.
void NuclearCloudVisual::KeepVisible() {
    const Camera* camera = Camera::Main();
    if (!camera || !node().Parent()) return;
    const float extent =
        node().Parent()->WorldScale().MaxAbs() * unitsPerKm * std::max(profile.heightKm, 2 * profile.radiusKm);
    const float view = camera->HeightAt(Distance(camera->node().Position(), node().Position()));
    node().SetLocalScale(Vector3::one * Clamp(view * minimumScreenFraction / std::max(extent, 1e-6f), 1, 256));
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
