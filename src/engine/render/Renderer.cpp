/*
 * Draws a frame in a fixed order: collect the list, run the queued GPU jobs, expose the film, draw
 * the sorted items, rehearse new materials, develop the film and lay the overlay on top. Present
 * and Capture read the film's picture, which exists only after the first Draw; before that, one
 * does nothing and the other returns an empty picture. The painter in the shared State holds the
 * built-in shader values, so these are set before the work that uses them.
 */
#include "engine/render/Renderer.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Film.h"
#include "engine/render/gl/TextureUpload.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <chrono>

namespace pelmora {
namespace {

void DescribeView(ShaderValues& builtins, const Camera& camera) {
    builtins.Set("u_View", camera.View());
    builtins.Set("u_Projection", camera.Projection());
    builtins.Set("u_ViewProjection", camera.Projection() * camera.View());
    builtins.Set("u_CameraPosition", camera.node().Position());
    builtins.Set("u_CameraRight", camera.node().Right());
    builtins.Set("u_CameraUp", camera.node().Up());

    // A scene without a sun is lit from the camera.
    const SunLight headlight;
    const SunLight* sun = SunLight::Instance;
    const SunLight& light = sun ? *sun : headlight;
    // Points towards the light, against its forward axis. The headlight belongs to no node, so the
    // camera's stands in for it.
    builtins.Set("u_SunDirection", -(sun ? sun->node() : camera.node()).Forward());
    builtins.Set("u_SunColor", light.color.Scaled(light.intensity));
    builtins.Set("u_Ambient", light.ambient);
}

// Sorts by queue, then opaque before blended, then distance. Squared distances 4 and 9 put opaque
// items in that order, while blended ones use -4 and -9, so the farther comes first.
void SortForDrawing(std::vector<DrawList::Item>& items, Vector3 eye) {
    std::ranges::stable_sort(items, {}, [eye](const DrawList::Item& item) {
        const bool blends = item.material->blend != Blend::Opaque;
        const float squared = (item.localToWorld.MultiplyPoint(item.mesh->bounds.Center()) - eye).SqrLength();
        // A NaN in a key would break the consistent ordering that the sort requires.
        const float away = std::isnan(squared) ? 0 : squared;
        return std::tuple(item.material->queue, blends, blends ? -away : away);
    });
}

} // namespace

struct Renderer::State {
    void RehearseNewMaterials();

    gl::Context context; ///< First, so that it outlasts the objects below.
    GpuQueue queue;
    gl::Painter painter;
    std::optional<gl::Film> film;
    bool failed = false;
};

/// A few in each frame, so that neither the first picture nor an effect's first appearance waits for the compiler.
void Renderer::State::RehearseNewMaterials() {
    using Clock = std::chrono::steady_clock;
    // Checked only between materials, so one slow compile can run past it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(3);
    while (Clock::now() < deadline)
        if (const auto material = queue.TakeNewMaterial())
            painter.Rehearse(*material);
        else
            break;
}

Renderer::Renderer() {
    if (!epoxy_has_gl_extension("GL_EXT_color_buffer_float") &&
        !epoxy_has_gl_extension("GL_EXT_color_buffer_half_float"))
        throw std::runtime_error("The graphics driver cannot draw to floating-point targets. Install a newer one.");
    state = std::make_unique<State>();
    // Runs the queued jobs first, so that a read sees what was asked of the target before it.
    state->queue.read = [this](const Texture& target) {
        RunPendingWork();
        return gl::TextureUpload::Read(target);
    };
}

// Defined here, where State is complete, as the unique_ptr needs to delete it.
Renderer::~Renderer() = default;

void Renderer::RunPendingWork() {
    gl::Painter& painter = state->painter;
    painter.builtins.Set("u_Time", static_cast<float>(Time::now));
    painter.builtins.Set("u_RealTime", static_cast<float>(Time::realNow));
    painter.builtins.Set("u_ScreenSize", Vector3{Screen::Size().x, Screen::Size().y, 0});
    // Swapped out before the loop, so a job that is queued while these run waits for the next call
    // and doesn't disturb the iteration.
    for (const GpuQueue::Job& job : std::exchange(state->queue.jobs, {}))
        std::visit([&painter](const auto& work) { painter.Run(work); }, job);
}

void Renderer::Draw(const Overlay& overlay) {
    auto& [context, queue, painter, film, failed] = *state;
    const Camera* camera = Camera::Main();
    DrawList list = camera ? Drawable::DrawAll(*camera) : DrawList{};
    RunPendingWork();

    if (!film || film->Picture().Width() != Screen::width || film->Picture().Height() != Screen::height)
        film.emplace(Screen::width, Screen::height);
    film->Expose();
    if (camera) {
        DescribeView(painter.builtins, *camera);
        SortForDrawing(list.items, camera->node().Position());
        for (const DrawList::Item& item : list.items) painter.Draw(item);
    }
    state->RehearseNewMaterials();

    const PostProcessing plain;
    const PostProcessing* settings = PostProcessing::Instance;
    film->Develop(painter, settings ? *settings : plain);
    painter.Draw(overlay);

    // The flag lets only the first error into the log, not one line per frame.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR && !std::exchange(failed, true))
        Log::Error("[Render] OpenGL reported error {:#x}.", error);
}

void Renderer::Present() {
    if (!state->film) return;
    const Texture& picture = state->film->Picture();
    // Bound as the source of the blit; the next line then changes only the drawing side to the
    // window.
    gl::TextureUpload::BindAsTarget(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::Finish() {
    glFinish();
}

Renderer::Picture Renderer::Capture() {
    if (!state->film) return {};
    const Texture& source = state->film->Picture();
    const std::ptrdiff_t stride = 4 * source.Width();
    Picture picture{source.Width(), source.Height(),
                    std::vector<std::uint8_t>(static_cast<std::size_t>(stride * source.Height()))};
    gl::TextureUpload::BindAsTarget(source);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL reads the bottom row first, so rows swap from both ends inwards: of five, 0 with 4
    // and 1 with 3, while 2 stays.
    for (auto low = picture.pixels.begin(), high = picture.pixels.end() - stride; low < high;
         low += stride, high -= stride)
        std::swap_ranges(low, low + stride, high);
    return picture;
}

} // namespace pelmora
