/*
 * Presses a crater into the terrain mesh in two stages, so that the slow work is spread over
 * frames and the change shows at once. Prepare splits the faces round the crater until they are
 * fine enough, then works out the moved positions and new normals and keeps them in displaced and
 * impactVertices. Apply copies them into the mesh, but only for the same direction and radius, and
 * then drops the preparation.
 */
#include "impacts/terrain/ImpactCraterShape.h"
#include "mars/model/MarsClimateModel.h"
#include "mars/terrain/MarsImpactTerrain.h"

#include <chrono>
#include <stdexcept>

namespace pelmora {
namespace {

/// The share of a frame that the preparation may take.
class TimeSlice {
public:
    /// Counts one small job, and reads the clock only now and then.
    bool IsSpent() {
        constexpr std::chrono::duration<float, std::milli> length(MarsImpactTerrain::SliceMilliseconds);
        // Only each sixteenth call reaches the clock, as the count is tested first, so a slice can
        // overrun by some fifteen jobs.
        return ++operations % 16 == 0 && Clock::now() - began >= length;
    }
    Routine Next() {
        co_await Wait::NextFrame();
        // Measured afresh after the wait, or the rest of the frame would count as this slice's own
        // time.
        began = Clock::now();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point began = Clock::now();
    int operations = 0;
};

/// Ids in the order in which they first came.
class IdSet {
public:
    bool Add(int id) {
        // Id 100 makes room for 201, so rising ids seldom need a new array. Ids must not be
        // negative.
        if (id >= std::ssize(seen)) seen.resize(2 * static_cast<std::size_t>(id) + 1);
        if (seen[id]) return false;
        seen[id] = true;
        ids.push_back(id);
        return true;
    }
    const std::vector<int>& Ids() const { return ids; }

private:
    std::vector<bool> seen;
    std::vector<int> ids;
};

template <class T>
T Pop(std::vector<T>& stack) {
    const T top = stack.back();
    stack.pop_back();
    return top;
}

Vector3 Dented(Vector3 position, Vector3 direction, float chordFromCenter, float angularRadius) {
    constexpr float deepest = 0.75f;
    // The distance is a chord between unit directions, and this turns it back into an angle, which
    // Offset takes as a share of the crater's radius.
    const float arc = 2 * SafeAsin(chordFromCenter / 2);
    const float radiusKm = angularRadius * static_cast<float>(MarsClimateModel::RadiusKm);
    const float height = ImpactCraterShape::Offset(arc / angularRadius, angularRadius, radiusKm);
    // Nothing goes below 0.75 from the centre: at length 1 a height of -0.3 would give 0.7, so the
    // vertex is put at 0.75.
    return position.Length() + height > deepest + 1e-6f ? position + direction * height : direction * deepest;
}

} // namespace

Routine MarsImpactTerrain::Prepare(Vector3 direction, float angularRadius) {
    CancelPreparation();
    preparedDirection = direction.Normalized();
    preparedRadius = angularRadius;
    const int before = VertexCount();
    // Caps are measured by chords, not angles. A radius of 0.2 gives 0.1997, so faces are refined
    // out to 0.224, a little past the rim, with an edge limit of about 0.02.
    const float chord = 2 * std::sin(angularRadius / 2);
    co_await Refine({preparedDirection, chord * 1.12f}, chord / 10);
    lastAddedVertices = VertexCount() - before;
    co_await PrepareDisplacement({preparedDirection, chord}, angularRadius);
    // Set last, so that Apply refuses a preparation that was stopped halfway.
    ready = true;
}

// An edge is split in both its faces at once, which leaves no cracks, and only while it is the longest of both, which
// leaves no slivers.
Routine MarsImpactTerrain::Refine(Cap target, float edgeLimit) {
    std::vector<int> search = SeedSearch(target);
    std::vector<EdgeKey> refinementEdges;
    IdSet preparedFaces;
    for (TimeSlice slice; !search.empty() || !refinementEdges.empty();) {
        if (slice.IsSpent()) co_await slice.Next();

        if (!refinementEdges.empty()) {
            const EdgeKey key = Pop(refinementEdges);
            // The same edge can be stacked twice, or be split before its turn comes.
            if (!edges.contains(key)) continue;
            const Edge edge = edges.at(key);
            const Chord longest = std::ranges::max(
                LongestEdge(edge.first), edge.second >= 0 ? LongestEdge(edge.second) : Chord{}, {}, &Chord::sqrLength);
            if (longest.sqrLength > ChordOf(Ends(key).first, Ends(key).second).sqrLength * 1.0001f) {
                // The edge goes back beneath the longer one, which is dealt with first; then this
                // edge is measured again. The margin of 1.0001 keeps rounding between equal edges
                // from counting as longer.
                refinementEdges.push_back(key);
                refinementEdges.push_back(longest.key);
            } else {
                SplitEdge(key, search);
            }
            continue;
        }

        const int id = Pop(search);
        const Face face = faces[id];
        if (!preparedFaces.Add(id) || !face.cap.Intersects(target)) continue;
        if (!face.Leaf()) {
            search.push_back(face.child0);
            search.push_back(face.child1);
        } else if (const Chord longest = LongestEdge(id); longest.sqrLength > edgeLimit * edgeLimit) {
            refinementEdges.push_back(longest.key);
        }
    }
}

template <class Visit>
void MarsImpactTerrain::VisitRing(int vertex, Visit visit) const {
    int face = incident[vertex];
    for (int step = 0; step < 4096 && face >= 0; ++step) {
        const auto corners = faces[face].corners;
        visit(corners);
        // The next corner in the face's order: for vertex 7 in {4, 7, 9} it is 9. Crossing the
        // edge to it leads to the neighbouring face, until the walk is back at the first or meets
        // a negative face.
        const int next = corners[vertex == corners[0] ? 1 : vertex == corners[1] ? 2 : 0];
        face = edges.at(Key(vertex, next)).Other(face);
        if (face == incident[vertex]) return;
    }
}

Routine MarsImpactTerrain::PrepareDisplacement(Cap crater, float angularRadius) {
    TimeSlice slice;
    IdSet candidates;
    for (const int leaf : FindLeaves(crater))
        for (const int corner : faces[leaf].corners) candidates.Add(corner);

    IdSet normalChanges;
    for (const int id : candidates.Ids()) {
        const float fromCenter = Distance(directions[id], crater.center);
        if (fromCenter >= crater.radius) continue;
        displaced[id] = Dented(mesh->positions[id], directions[id], fromCenter, angularRadius);
        // A moved vertex also tilts the faces round it, so unmoved corners beyond the rim need new
        // normals too.
        VisitRing(id, [&](std::array<int, 3> corners) {
            for (const int corner : corners) normalChanges.Add(corner);
        });
        if (slice.IsSpent()) co_await slice.Next();
    }

    // Needs every displaced position, so it cannot be joined with the loop above. Each cross
    // product is twice its face's area long, which lets large faces weigh more.
    for (const int id : normalChanges.Ids()) {
        Vector3 byArea;
        VisitRing(id, [&](std::array<int, 3> corners) {
            const Vector3 a = PreparedPosition(corners[0]);
            byArea += Cross(PreparedPosition(corners[1]) - a, PreparedPosition(corners[2]) - a);
        });
        const PreparedVertex vertex{id, PreparedPosition(id), Unit(byArea, directions[id])};
        impactVertices.push_back(vertex);
        // Aliases are further mesh vertices at the same place; without the same position and
        // normal the surface would open or show a seam there.
        if (aliasesByVertex.contains(id))
            for (const int alias : aliasesByVertex.at(id))
                impactVertices.push_back({alias, vertex.position, vertex.normal});
        if (slice.IsSpent()) co_await slice.Next();
    }
}

Vector3 MarsImpactTerrain::PreparedPosition(int id) const {
    const auto moved = displaced.find(id);
    return moved == displaced.end() ? mesh->positions[id] : moved->second;
}

void MarsImpactTerrain::CancelPreparation() {
    ready = false;
    displaced.clear();
    impactVertices.clear();
}

void MarsImpactTerrain::Apply(Vector3 direction, float angularRadius) {
    // A squared difference of 1e-10 allows directions 1e-5 apart, enough for rounding. The throw
    // comes before the mesh is touched.
    const bool sameCrater = (direction.Normalized() - preparedDirection).SqrLength() <= 1e-10f &&
                            std::abs(preparedRadius - angularRadius) <= 1e-8f;
    if (!ready || !sameCrater) throw std::logic_error("Prepare the Mars impact terrain before detonation.");

    for (const auto& [id, position, normal] : impactVertices) {
        mesh->positions[id] = position;
        mesh->normals[id] = normal;
        mesh->MarkChanged(Mesh::Positions, id, 1);
        mesh->MarkChanged(Mesh::Normals, id, 1);
        maximumRadius = std::max(maximumRadius, position.Length());
    }
    UpdateBounds();
    lastDeformedVertices = static_cast<int>(displaced.size());
    CancelPreparation();
}

} // namespace pelmora
