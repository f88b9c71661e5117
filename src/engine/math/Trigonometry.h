#pragma once

// Inverse trigonometry from plain arithmetic and square roots, which give the same bits on every processor. The C
// library's own differ between Arm and x86 in the last bit for up to one argument in a hundred, and places, angles and
// map positions must not. Within 3e-7 of the exact value.
namespace pelmora {

float Atan(float x);
float Atan2(float y, float x);
float Asin(float sine); ///< NaN outside -1..1.
float Acos(float cosine); ///< NaN outside -1..1.

} // namespace pelmora
