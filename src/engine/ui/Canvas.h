#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/UiRect.h"

namespace pelmora {

class Graphic;

/// The root of an interface, which covers the screen and is drawn over the scene, parents before children. A canvas
/// inside another only lifts its subtree to its own sorting order.
class Canvas : public Cloneable<Canvas> {
public:
    float referenceHeight = 1080; ///< Canvas units from the bottom of the screen to its top.
    int sortingOrder = 0;

    /// Every frame, after the layout and before the canvases are drawn.
    static inline Event<> OnBeforeDraw;

    /// Pixels per canvas unit.
    float ScaleFactor() const;
    Canvas& RootCanvas();

    /// Brings every pending layout up to date now.
    static void UpdateLayout();
    /// The topmost graphic that takes presses at a screen point.
    static Graphic* GraphicAt(Vector2 point);
    static bool IsOverInterface(Vector2 point) { return GraphicAt(point) != nullptr; }
    /// All canvases as they stand, for `Renderer::Draw`. It holds until the next call.
    static const Overlay& Paint();

    /// The layout step of the frame.
    static void PrepareToDraw();
    /// In the order of making.
    static std::vector<Canvas*> Roots();

private:
    void OnAttached() override;
    void CoverScreen();
};

/// Fades its subtree, or takes it out of reach.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesPresses = true;
};

/// Cuts what lies below its node to that node's rectangle, for drawing and for presses.
class ClipRect : public Cloneable<ClipRect> {
public:
    /// Canvas units inside its bottom and top edges over which what it holds fades out, so that a line cut there
    /// reads as going on.
    float fadeBottom = 0;
    float fadeTop = 0;
};

} // namespace pelmora
