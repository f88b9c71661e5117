/*
 * Finds the vertices that share a position and evens out their normals and tangents. The search
 * runs on the source mesh and its result is cached; the indices then serve any mesh with the same
 * vertex order, such as the displaced copy, whose own positions are not compared.
 */
#include "core/planet/Seams.h"

#include <bit>
#include <map>

namespace pelmora {
namespace {

std::vector<Seam> FindSeams(const std::vector<Vector3>& positions) {
    using Bits = std::array<std::uint32_t, 3>;
    // An open hash table of the first vertex at each position: one allocation, however fine the mesh.
    constexpr std::uint32_t vacant = ~0u;
    // At least twice as many slots as vertices, so a probe always ends at a vacant one: 4 vertices
    // get 16 slots.
    std::vector<std::uint32_t> firsts(std::bit_ceil(2 * positions.size() + 1), vacant);
    std::map<std::uint32_t, Seam> seamByFirst;

    for (std::uint32_t vertex = 0; vertex < positions.size(); ++vertex) {
        // Comparing bits rather than floats keeps hash and equality in step; 0 and -0 count as
        // different positions.
        const auto bits = std::bit_cast<Bits>(positions[vertex]);
        std::uint64_t hash = 0;
        for (const std::uint32_t word : bits) hash = (hash ^ word) * 0x9E3779B97F4A7C15;
        std::size_t slot = (hash >> 32) % firsts.size();
        while (firsts[slot] != vacant && std::bit_cast<Bits>(positions[firsts[slot]]) != bits)
            slot = (slot + 1) % firsts.size();
        // The first vertex at a position only takes the slot. A second one opens the seam with
        // both, and later ones join it, so a position used once makes no seam.
        if (const std::uint32_t first = firsts[slot]; first == vacant)
            firsts[slot] = vertex;
        else
            seamByFirst.try_emplace(first, Seam{first}).first->second.push_back(vertex);
    }

    std::vector<Seam> seams;
    for (auto& [first, seam] : seamByFirst) seams.push_back(std::move(seam));
    return seams;
}

template <class Vector>
void Average(std::vector<Vector>& values, const Seam& seam) {
    // A mesh may lack normals or tangents, and then there is nothing to index.
    if (values.empty()) return;
    Vector sum;
    for (const std::uint32_t vertex : seam) sum = sum + values[vertex];
    for (const std::uint32_t vertex : seam) values[vertex] = sum * (1 / static_cast<float>(seam.size()));
}

} // namespace

const std::vector<Seam>& SeamsOf(const MeshPtr& source) {
    // Keyed by ownership rather than address, which a new mesh can inherit from a destroyed one.
    static std::map<std::weak_ptr<Mesh>, std::vector<Seam>, std::owner_less<>> cache;
    // Only entries of destroyed meshes go, so a returned reference holds while its source lives.
    // The positions of a source must not change, as they are searched only once.
    std::erase_if(cache, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = cache.try_emplace(source);
    if (isNew) entry->second = FindSeams(source->positions);
    return entry->second;
}

void MendSeams(Mesh& mesh, const std::vector<Seam>& seams) {
    for (const Seam& seam : seams) {
        Average(mesh.normals, seam);
        Average(mesh.tangents, seam);
    }
    mesh.MarkChanged(Mesh::Normals);
    mesh.MarkChanged(Mesh::Tangents);
}

} // namespace pelmora
