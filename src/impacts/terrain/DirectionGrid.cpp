/*
 * Buckets unit directions in a cube of 16 cells a side, each with a box around its members, so
 * that a search can skip whole buckets.
 */
#include "impacts/terrain/DirectionGrid.h"

namespace pelmora {
namespace {

constexpr std::size_t gridSize = 16; ///< Buckets along each axis.

// Maps -1 to 0 and 0 to 8; 1 would give 16 and is held to 15.
std::size_t BucketCoordinate(float value) {
    return static_cast<std::size_t>(Clamp((value + 1) * (gridSize * 0.5f), 0, gridSize - 1));
}

} // namespace

void DirectionGrid::Fill(std::span<const Vector3> points) {
    buckets.resize(gridSize * gridSize * gridSize);
    for (Bucket& bucket : buckets) bucket.members.clear();
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const Vector3 d = points[i].Normalized();
        Bucket& bucket =
            buckets[BucketCoordinate(d.x) + gridSize * (BucketCoordinate(d.y) + gridSize * BucketCoordinate(d.z))];
        if (bucket.members.empty()) bucket.bounds = {d, d};
        bucket.bounds.Enclose(d);
        bucket.members.push_back({d, i});
    }
}

// An upper bound for the members: each axis takes its better corner, so none can exceed the sum.
float DirectionGrid::Bucket::GreatestDot(Vector3 axis) const {
    const Vector3 low = axis * bounds.min, high = axis * bounds.max;
    return std::max(low.x, high.x) + std::max(low.y, high.y) + std::max(low.z, high.z);
}

} // namespace pelmora
