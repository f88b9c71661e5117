/*
 * Enters the body in the gravity system's list when enabled and takes it out when disabled; with
 * no system it only logs a warning.
 */
#include "celestial/blackhole/GravityBody.h"

#include "celestial/blackhole/GravitySystem.h"
#include "engine/scene/Log.h"

namespace pelmora {

void GravityBody::OnEnable() {
    if (GravitySystem* system = GravitySystem::Instance) return system->RegisterBody(this);
    Log::Warning("[GravityBody] No GravitySystem instance for {}", node().name);
}

void GravityBody::OnDisable() {
    if (GravitySystem* system = GravitySystem::Instance) system->UnregisterBody(this);
}

} // namespace pelmora
