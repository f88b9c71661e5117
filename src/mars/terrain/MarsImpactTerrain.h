#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Routine.h"

#include <unordered_map>

namespace pelmora {

/// The ground of Mars, of radius about 1: a closed mesh that is refined where an impact will land, and then dented.
/// Every face that is split stays as the parent of its two halves, which makes the mesh its own search tree.
///
/// The lists grow while they are walked, so everything here holds ids and copies, never references into them.
class MarsImpactTerrain {
public:
    static constexpr int BinColumns = 24;
    static constexpr int BinRows = 12;
    static constexpr float SliceMilliseconds = 1;

    static constexpr int BuildFacesPerFrame = 2048; // About 2 ms of a frame.
    struct Unbuilt {};

    /// `source` is a sphere of latitudes and longitudes; its seam and poles are welded shut.
    explicit MarsImpactTerrain(const Mesh& source);
    /// Only welds the vertices of `source`, which may take longer than a frame, so it may run on a worker thread
    /// while the terrain is not yet shown. `Build` adds the faces.
    MarsImpactTerrain(const Mesh& source, Unbuilt);
    /// Adds the faces of `source`, waiting a frame after every `facesPerStep` of them (never for 0), so that a fine
    /// relief costs no single frame much. The mesh is whole once it ends; `source` must last as long.
    Routine Build(const Mesh& source, int facesPerStep);

    const MeshPtr& GetMesh() const { return mesh; }
    int VertexCount() const { return static_cast<int>(directions.size()); }
    int TriangleCount() const { return static_cast<int>(mesh->indices.size() / 3); }
    int LastAddedVertices() const { return lastAddedVertices; }
    int LastDeformedVertices() const { return lastDeformedVertices; }
    /// 1 where nothing is hit.
    float SurfaceRadius(Vector3 direction) const;

    /// Refines the mesh and works the crater out, for one slice of time a frame. The shape stays until `Apply`.
    Routine Prepare(Vector3 direction, float angularRadius);
    /// Stop the routine first. The refinement stays.
    void CancelPreparation();
    bool Ready() const { return ready; }
    /// Throws unless that very crater is ready.
    void Apply(Vector3 direction, float angularRadius);

private:
    using EdgeKey = std::uint64_t;

    /// A sphere round some unit directions.
    struct Cap {
        Vector3 center;
        float radius = 0;

        bool Intersects(Cap other) const {
            return (center - other.center).SqrLength() <= (radius + other.radius) * (radius + other.radius);
        }
    };
    struct Face {
        std::array<int, 3> corners;
        int slot; ///< Its triangle in the mesh, which its first child inherits.
        Cap cap;
        int child0 = -1, child1 = -1;

        bool Leaf() const { return child0 < 0; }
    };
    /// The leaves on either side.
    struct Edge {
        int first = -1, second = -1;

        int Other(int face) const { return face == first ? second : first; }
    };
    struct Bin {
        Cap cap;
        std::vector<int> roots;
    };
    struct Chord {
        EdgeKey key = 0;
        float sqrLength = -1;
    };
    struct KeyHash {
        std::size_t operator()(EdgeKey key) const noexcept;
    };
    struct PreparedVertex {
        int id;
        Vector3 position, normal;
    };

    static EdgeKey Key(int a, int b);
    static std::pair<int, int> Ends(EdgeKey key);
    static Vector3 Unit(Vector3 v, Vector3 fallback);

    void Weld(const Mesh& source);
    void AddRoot(std::array<int, 3> corners);
    int AddVertex(Vector3 position, Vector3 normal, Vector3 direction);
    int AppendVertex(Vector3 position, Vector3 normal, Vector3 direction, Vector4 tangent, Vector2 uv);
    /// A negative slot is a new one.
    int AddFace(std::array<int, 3> corners, int slot);
    void RemoveFaceEdges(int face);
    bool Pole(int id) const;
    void WriteRenderTriangle(std::array<int, 3> corners, int slot);
    int RenderVertex(int id, float u);
    Chord ChordOf(int a, int b) const;
    Chord LongestEdge(int face) const;
    /// Pushes the new faces on `search`.
    void SplitEdge(EdgeKey key, std::vector<int>& search);
    void SplitFace(int face, EdgeKey key, int midpoint, std::vector<int>& search);
    std::vector<int> SeedSearch(Cap target) const;
    std::vector<int> FindLeaves(Cap target) const;
    void UpdateBounds();

    Routine Refine(Cap target, float edgeLimit);
    Routine PrepareDisplacement(Cap crater, float angularRadius);
    /// Calls `visit` with the corners of each leaf round the vertex.
    template <class Visit>
    void VisitRing(int vertex, Visit visit) const;
    Vector3 PreparedPosition(int id) const;

    MeshPtr mesh = std::make_shared<Mesh>();
    std::vector<Vector3> directions; ///< Of each vertex.
    std::vector<int> incident; ///< A leaf at each vertex; -1 for an alias.
    std::vector<Face> faces;
    std::unordered_map<EdgeKey, Edge, KeyHash> edges;
    std::vector<Bin> bins;
    std::vector<int> welded; ///< The vertex of each of the source's, until the faces are built.
    /// A vertex has one u, so the triangles on the seam and at the poles are drawn with copies.
    std::unordered_map<int, std::vector<int>> aliasesByVertex;
    float maximumRadius = 1.05f;

    std::unordered_map<int, Vector3> displaced;
    std::vector<PreparedVertex> impactVertices;
    Vector3 preparedDirection;
    float preparedRadius = 0;
    bool ready = false;
    int lastAddedVertices = 0;
    int lastDeformedVertices = 0;
};

} // namespace pelmora
