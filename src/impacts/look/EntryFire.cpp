/*
 * Shows a falling body as a burning model with a flame, smoke and sparks. Start moves the node
 * under the planet and fixes the size and the direction of the slant. LateUpdate then shifts the
 * body's position along that slant and hands the resulting head to ShowAt for the model, glow and
 * flame, and to Shed for the particles. Once the body is gone or has landed, BurnOut takes over.
 */
#include "impacts/look/EntryFire.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace pelmora {
namespace {

constexpr float smokeSeconds = 3.5f;
constexpr float puffsPerRadius = 1.3f; ///< Along the path.

} // namespace

void EntryFire::Start() {
    if (!body->planetCenter) return;
    const float scale = body->node().WorldScale().MaxAbs();
    node().SetParent(body->planetCenter, KeepPose::Local);
    // Comes after the move, so that the division turns the body's world scale into planet units.
    // With the defaults and a planet scale of 1, a body of scale 1 gets 30, while one of 1000
    // would get only about 238 and so keeps its 1000.
    radius = std::max(scale / node().WorldScale().MaxAbs(), sizeFactor * std::pow(scale, sizeExponent));

    // From the upper left of the picture, where the Sun lights it and no menu hides it.
    const Vector3 up = node().PointToLocal(body->node().Position()).Normalized();
    const Camera* camera = Camera::Main();
    const Vector3 across = camera ? camera->node().Rotation() * Vector3{-0.88f, 0.47f, 0} : Vector3::up;
    side = ProjectOnPlane(node().DirectionToLocal(across), up).Normalized();
}

void EntryFire::LateUpdate() {
    if (!body || body->HasImpacted() || !body->planetCenter) return BurnOut();
    age += Time::delta;
    const Vector3 position = node().PointToLocal(body->node().Position());
    const float ground = body->surfaceRadiusUnits / node().WorldScale().MaxAbs();
    const float height = std::max(position.Length() - ground, 0.0f);

    // The shift shrinks to 0 with the height, so the drawn path meets the true point of impact. At
    // the default slant it is 42 units at a height of 100.
    const Vector3 head = position + side * (height * slant);
    const Vector3 heading = -(position.Normalized() + side * slant).Normalized();
    const float heat = SmoothStep(age) * Lerp(1.0f, 0.4f, height / (1.4f * ground));
    ShowAt(head, heading, heat);
    Shed(lastHead.value_or(head), head, heat);
    lastHead = head;
}

void EntryFire::ShowAt(Vector3 head, Vector3 heading, float heat) {
    model->node().SetLocalPosition(head);
    model->node().SetLocalScale(Vector3::one * radius);
    model->node().SetLocalRotation(Quaternion::LookRotation(heading, side) *
                                   Quaternion::AngleAxis(age * tumbleDegPerSecond, {0.6f, 0.64f, 0.48f}));
    model->values.Set("_Heat", heat);
    model->values.Set("_Heading", node().DirectionToWorld(heading));

    const Vector3 root = head - heading * (radius * flameStart);
    glow->node().SetLocalPosition(root);
    glow->node().SetLocalScale(Vector3::one * (radius * glowRadius));
    glow->values.Set("_Heat", heat);

    // Straight, but in several pieces, since each turns to the camera by itself.
    constexpr int pieces = 8;
    const float length = flameLength * (160 + 7 * radius) * heat * (1 + heat);
    flame->points.clear();
    for (int i = 0; i <= pieces; ++i)
        flame->points.push_back(root - heading * (length * static_cast<float>(i) / pieces));
    // The points above are in the planet's frame, but the width has to be scaled to the world.
    flame->startWidth = radius * flameWidth * node().WorldScale().MaxAbs();
    flame->endWidth = flame->startWidth * 1.2f;
    flame->startColor.a = flame->endColor.a = heat;
}

void EntryFire::Shed(Vector3 from, Vector3 to, float heat) {
    const Vector3 velocity = (to - from) / std::max(Time::delta, 1e-4f);
    const Vector3 back = (from - to).Normalized() * radius;
    const float width = radius * flameWidth;

    // Puffs are owed by distance and the fraction is carried over, so the trail is as dense at a
    // low frame rate as at a high one. With a width of 90, a move of 60 owes 60 / 90 * 3.9 = 2.6:
    // two puffs now and 0.6 kept.
    for (smokeOwed += Distance(from, to) / width * 3 * puffsPerRadius; smokeOwed >= 1; --smokeOwed)
        smoke->particles.push_back({.position = Lerp(from, to, random.Value()) + back * (flameStart + 1.5f) +
                                                random.InsideUnitSphere() * (0.12f * width),
                                    .velocity = random.InsideUnitSphere() * (0.1f * width),
                                    .color = Color::white.WithAlpha(heat * heat),
                                    .size = width * random.Range(0.6f, 1),
                                    .rotation = random.Range(0, 360),
                                    .lifetime = smokeSeconds * random.Range(0.6f, 1)});

    for (sparksOwed += Time::delta * sparksPerSecond * heat; sparksOwed >= 1; --sparksOwed)
        sparks->particles.push_back(
            {.position = to + ProjectOnPlane(random.OnUnitSphere(), back.Normalized()).Normalized() * (1.2f * radius),
             .velocity = velocity * random.Range(0.1f, 0.8f) + random.InsideUnitSphere() * (20 + 0.9f * radius),
             .size = random.Range(2, 5) + 0.04f * radius,
             .lifetime = random.Range(0.4f, 1.4f)});
}

void EntryFire::BurnOut() {
    // This runs every frame after the landing, but the removal must be set only once. The delay
    // equals the longest life of a puff, so the last smoke can thin out first.
    if (!std::exchange(burntOut, true)) node().Destroy(smokeSeconds);
    model->SetEnabled(false);
    glow->SetEnabled(false);
    flame->startColor.a = flame->endColor.a = MoveTowards(flame->startColor.a, 0, 2.5f * Time::delta);
    flame->SetEnabled(flame->startColor.a > 0);
}

} // namespace pelmora
