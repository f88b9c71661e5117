/*
 * Carries out draws, blits, clears and dispatches as OpenGL calls. Drawing an item puts its
 * matrices among the built-ins, lets Use pick the program, send the uniforms and set the blending,
 * then has MeshUpload bind the geometry for DrawTriangles. The item, overlay and blit paths set
 * their own depth test and culling, because OpenGL keeps what the last draw left. Where no program
 * can be had, the draw is skipped.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/Shapes.h"
#include "engine/render/gl/MeshUpload.h"
#include "engine/render/gl/TextureUpload.h"

#include <bit>

namespace pelmora::gl {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    // The factors zero and one keep the target's alpha as it is. Additive at alpha 0.5 adds half
    // the source colour to the full target colour.
    glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                        blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void DrawFlat() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void DrawTriangles(std::size_t firstIndex, std::size_t count) {
    // The offset into the bound index buffer is in bytes but travels as a pointer: index 6 becomes
    // 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   std::bit_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

bool Mirrors(const Matrix4& matrix) {
    // This is the sign of the determinant. A scale of (-1, 1, 1) gives -1, and such a matrix turns
    // the winding of triangles round.
    return Dot(Cross(matrix.columns[0].Xyz(), matrix.columns[1].Xyz()), matrix.columns[2].Xyz()) < 0;
}

} // namespace

Painter::Painter() : quad(shapes::Quad()) {
    MeshUpload::SetFallbacks();
    glDisable(GL_DITHER);
    // Nearer means greater depth here, so a fragment passes when its depth is at least the stored
    // one.
    glDepthFunc(GL_GEQUAL);
    // Without this the same projection still works, in half the depth range and with a fixed-point buffer's precision.
    if (epoxy_has_gl_extension("GL_EXT_clip_control")) glClipControlEXT(GL_LOWER_LEFT_EXT, GL_ZERO_TO_ONE_EXT);
}

bool Painter::Use(const Material& material, const ShaderValues* values) {
    const Program* program = shaders.Find(material.shader, material.Keywords());
    if (!program) return false;
    // The first layer that has a value wins: the item's own values, then the material, the globals
    // and the built-ins.
    program->Use({values, &material, &ShaderValues::Global(), &builtins});
    SetBlend(material.blend);
    return true;
}

void Painter::Draw(const DrawList::Item& item) {
    const Material& material = *item.material;
    if (item.mesh->indices.empty() || item.mesh->positions.empty()) return;
    const Matrix4 toLocal = item.localToWorld.Inverse();
    // These must be set before Use, which sends the uniforms at once.
    builtins.Set("u_Model", item.localToWorld);
    builtins.Set("u_InverseModel", toLocal);
    if (!Use(material, item.values)) return;

    Switch(GL_DEPTH_TEST, material.depthTest);
    glDepthMask(material.blend == Blend::Opaque);
    Switch(GL_CULL_FACE, material.cull != Cull::None);
    glCullFace(material.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glFrontFace(Mirrors(item.localToWorld) ? GL_CCW : GL_CW);
    const std::span<const PatchCone> patches = MeshUpload::Bind(*item.mesh);
    std::size_t indicesDrawn = 0;
    if (patches.empty() || material.cull != Cull::Back) {
        DrawTriangles(0, indicesDrawn = item.mesh->indices.size());
    } else {
        // The cones are measured from the mesh's own positions, so the eye is brought into mesh
        // space. Patches that face away are left out, which fits only a material that culls back
        // faces.
        const Vector3 eye = toLocal.MultiplyPoint(builtins.GetVector("u_CameraPosition").Xyz());
        for (const Mesh::Range run : FacingRuns(patches, eye)) {
            DrawTriangles(run.first, run.end - run.first);
            indicesDrawn += run.end - run.first;
        }
    }
    // A software rasteriser starts on the pixels only once it is handed the triangles. Handing it a large mesh at
    // once lets it shade that while the rest of the frame is still being sent.
    constexpr std::size_t manyTriangles = 15'000;
    if (indicesDrawn > 3 * manyTriangles) glFlush();
}

void Painter::Draw(const Overlay& overlay) {
    if (overlay.batches.empty()) return;
    DrawFlat();
    glEnable(GL_SCISSOR_TEST);
    MeshUpload::Bind(overlay.mesh);
    for (const Overlay::Batch& batch : overlay.batches) {
        if (!batch.material || !Use(*batch.material)) continue;
        const auto pixel = [](float at) { return Clamp(RoundToInt(at), 0, 1 << 15); };
        const int left = pixel(batch.clip.min.x), bottom = pixel(batch.clip.min.y);
        // OpenGL rejects a negative size, so a reversed clip becomes an empty one. A clip from -10
        // to 200 gives left 0 and width 200.
        glScissor(left, bottom, std::max(pixel(batch.clip.max.x) - left, 0),
                  std::max(pixel(batch.clip.max.y) - bottom, 0));
        DrawTriangles(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Painter::Rehearse(const Material& material) {
    const Program* program = shaders.Find(material.shader, material.Keywords());
    if (!program || program->VertexShader() == "blit" || program->VertexShader() == "overlay") return;
    Mesh point = *quad;
    // A triangle that names one vertex three times has no area. The mesh is a copy, so the shared
    // quad keeps its indices.
    point.indices = {0, 0, 0};
    Draw({&point, &material, {}, nullptr});
}

void Painter::Blit(const Texture& target, const Material& material) {
    TextureUpload::BindAsTarget(target);
    if (!Use(material)) return;
    DrawFlat();
    MeshUpload::Bind(*quad);
    DrawTriangles(0, quad->indices.size());
}

void Painter::Run(const GpuQueue::Clear& job) {
    TextureUpload::BindAsTarget(*job.target);
    glClearBufferfv(GL_COLOR, 0, &job.color.r);
}

void Painter::Run(const GpuQueue::Dispatch& job) {
    const Program* program = shaders.Find(job.shader);
    if (!program) return;
    program->Use({&job.values, &ShaderValues::Global(), &builtins});
    glDispatchCompute(static_cast<GLuint>(job.groupsX), static_cast<GLuint>(job.groupsY), 1);
    // Without the barrier, later commands could read the images before the shader's writes have
    // reached them.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

} // namespace pelmora::gl
