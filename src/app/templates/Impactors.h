#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

// What falls on a planet, and the mark of where it will.
namespace pelmora::templates {

MeshPtr RockMesh();
MeshPtr MissileMesh();

/// A cratered rock of radius about 1. Its renderer's "_Heat" (0..1) makes the side that faces "_Heading" glow.
Template Rock(MeshPtr mesh = RockMesh());
/// From z = -1 to its nose at z = 1.
Template Missile(MeshPtr mesh = MissileMesh());
/// Pulsing cross-hairs round the node's +Z, `radius` world units wide whatever the node's scale.
Template TargetMarker(Color color, float radius = 100);

/// A `MeteorGravityBody` tagged "Asteroid", with its fire.
Template Meteor();
/// A `NukeGravityBody` with its exhaust and blast ring.
Template Warhead();

/// A missile of the nuclear war: a hull with a glowing exhaust and a `NukeMissileTrail`, seen from orbit.
Template WarMissile();
/// A blast front that sweeps out over the ground round the node's +Z, to a radius of its scale, and is gone.
Template BlastRing();

/// Sweeps the "blast_front" decal on `node` out to its edge, fast at first, and then removes the node.
void AnimateBlastFront(Node& node, float seconds);

} // namespace pelmora::templates
