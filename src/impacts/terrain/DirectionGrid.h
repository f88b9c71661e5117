#pragma once

#include "engine/math/Geometry.h"

#include <span>
#include <vector>

namespace pelmora {

/// Sorts points into buckets by their direction from the origin, so that a small cone visits few of them.
class DirectionGrid {
public:
    void Fill(std::span<const Vector3> points);

    /// Calls `visit(index, dot)` for each point whose direction has a dot product of at least `leastDot` with `axis`.
    template <class Visit>
    void ForEachNear(Vector3 axis, float leastDot, Visit&& visit) const {
        for (const Bucket& bucket : buckets) {
            if (bucket.members.empty() || bucket.GreatestDot(axis) + 1e-5f < leastDot) continue;
            for (const Member& member : bucket.members)
                if (const float dot = Dot(axis, member.direction); dot >= leastDot) visit(member.index, dot);
        }
    }

private:
    struct Member {
        Vector3 direction;
        std::uint32_t index;
    };
    struct Bucket {
        Bounds bounds;
        std::vector<Member> members;

        float GreatestDot(Vector3 axis) const;
    };

    std::vector<Bucket> buckets;
};

} // namespace pelmora
