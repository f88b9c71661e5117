/*
 * Steps a node straight to its target each frame and destroys it within `impactDistance`, or
 * earlier when its optional lifetime runs out.
 */
#include "impacts/bodies/MeteorProjectile.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace pelmora {

void MeteorProjectile::Update() {
    if (useMaxLifetime) age += Time::delta;
    if (useMaxLifetime && age > maxLifetime) {
        LOG_INFO("[MeteorProjectile] Destroyed by lifetime.");
        node().Destroy();
        return;
    }
    const Vector3 position = node().Position();
    if (Distance(position, target) <= impactDistance) {
        LOG_INFO("[MeteorProjectile] Impact at ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
        node().Destroy();
        return;
    }
    node().SetPosition(MoveTowards(position, target, speed * Time::delta));
    // Uses the position before the move, which the check above has shown to be away from the
    // target, so there is a direction to face.
    node().SetRotation(Quaternion::LookRotation(target - position));
}

} // namespace pelmora
