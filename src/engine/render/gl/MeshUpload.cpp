/*
 * Copies a mesh's streams into buffers under one vertex array, resending only the ranges marked as
 * changed. Bind finds or makes the upload in the mesh's own slot and decides about the patch cones
 * while the marks still stand; Update then takes the streams one by one and clears their marks.
 * The vertex array stays bound for the draw that follows.
 */
#include "engine/render/gl/MeshUpload.h"

namespace pelmora::gl {

void MeshUpload::SetFallbacks() {
    glVertexAttrib3f(Mesh::Normals, 0, 1, 0);
    glVertexAttrib4f(Mesh::Tangents, 1, 0, 0, 1);
    glVertexAttrib4f(Mesh::Colors, 1, 1, 1, 1);
    glVertexAttrib4f(Mesh::Extras, 0, 0, 0, 0);
}

template <class Element>
void MeshUpload::Update(const Mesh& mesh, Mesh::Stream stream, const std::vector<Element>& elements) {
    const bool isIndices = stream == Mesh::Indices;
    const GLenum target = isIndices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    // An attribute stream shorter than the positions counts as empty, since a draw would read past
    // its end: with 100 positions and 40 normals, count is 0 and the attribute is switched off.
    const std::size_t count = isIndices || elements.size() >= mesh.positions.size() ? elements.size() : 0;
    Buffer& buffer = buffers[stream];
    const Mesh::Range marked = std::exchange(mesh.changed[stream], {});
    if (marked.first == marked.end && count == buffer.filled) return;

    glBindBuffer(target, buffer.name);
    const auto bytes = [](std::size_t n) { return static_cast<GLsizeiptr>(n * sizeof(Element)); };
    const auto send = [&](std::size_t first, std::size_t end) {
        if (first < end) glBufferSubData(target, bytes(first), bytes(end - first), &elements[first]);
    };
    if (count > buffer.capacity) {
        // What has grown once will grow again.
        buffer.capacity = buffer.capacity == 0 ? count : count + count / 2;
        // The new storage holds nothing, so a filled of 0 makes the second send below pass the
        // whole stream. With capacity 100 and 120 elements, 180 are reserved.
        buffer.filled = 0;
        glBufferData(target, bytes(buffer.capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    send(marked.first, std::min({marked.end, buffer.filled, count}));
    send(buffer.filled, count);
    buffer.filled = count;

    if (isIndices) return;
    glVertexAttribPointer(stream, sizeof(Element) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    (count > 0 ? glEnableVertexAttribArray : glDisableVertexAttribArray)(stream);
}

std::span<const PatchCone> MeshUpload::Bind(const Mesh& mesh) {
    auto* upload = static_cast<MeshUpload*>(mesh.gpu.upload.get());
    const bool isNew = !upload || !upload->vertexArray;
    if (isNew) {
        // A new upload has filled at 0 throughout, so whole streams are sent even where no marks
        // are left.
        mesh.gpu.upload = std::make_unique<MeshUpload>();
        upload = static_cast<MeshUpload*>(mesh.gpu.upload.get());
    }
    const auto marked = [&mesh](Mesh::Stream stream) { return mesh.changed[stream].first != mesh.changed[stream].end; };
    // A mesh that moves in every frame is drawn whole, as its patches would have to be measured again each time:
    // they are measured once it has kept still for a frame.
    if (isNew || marked(Mesh::Positions) || marked(Mesh::Indices)) {
        upload->cones.clear();
        upload->measured = false;
    } else if (!std::exchange(upload->measured, true)) {
        upload->cones = PatchCones(mesh);
    }

    glBindVertexArray(upload->vertexArray);
    upload->Update(mesh, Mesh::Positions, mesh.positions);
    upload->Update(mesh, Mesh::Normals, mesh.normals);
    upload->Update(mesh, Mesh::Tangents, mesh.tangents);
    upload->Update(mesh, Mesh::Uvs, mesh.uvs);
    upload->Update(mesh, Mesh::Colors, mesh.colors);
    upload->Update(mesh, Mesh::Extras, mesh.extras);
    upload->Update(mesh, Mesh::Indices, mesh.indices);
    return upload->cones;
}

} // namespace pelmora::gl
