#pragma once

#include "engine/math/Vector.h"

#include <span>

namespace pelmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its left button is down. Each phase lasts a frame, however quick the tap.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position; ///< In screen pixels.
    Vector2 delta; ///< Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class Key { Escape, Space, Enter, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

/// What the player does in this frame.
class Input {
public:
    /// The oldest first.
    static std::span<const Touch> Touches();
    /// The oldest touch; null when there is none.
    static const Touch* Primary();
    /// Where the mouse is, or a finger last was.
    static Vector2 PointerPosition();
    /// Notches, positive away from the player. Over the scene it acts as a pinch, and over a list it scrolls.
    static float Wheel();
    static bool WasPressed(Key key);

    // From the window, a script or a test. It shows from the next frame.
    static void Press(int finger, Vector2 position);
    /// Also for a mouse that hovers.
    static void Move(int finger, Vector2 position);
    static void Release(int finger, Vector2 position);
    static void CancelTouches();
    static void TurnWheel(float notches);
    static void PressKey(Key key);

    static void BeginFrame();
    static void Reset();
};

} // namespace pelmora
