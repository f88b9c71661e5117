#pragma once

// Trigonometry from plain arithmetic and square roots, which give the same bits on every processor. The C library's
// own differ between Arm and x86 in the last bit for up to one argument in a hundred, and places, angles and meshes
// must not. Off by at most 3e-7, or by 3e-7 of the value where that is more.
namespace pelmora {

float Tan(float x); ///< NaN from 8192 on, where a float holds too little of the angle.
float Atan(float x);
float Atan2(float y, float x);
float Asin(float sine); ///< NaN outside -1..1.
float Acos(float cosine); ///< NaN outside -1..1.

} // namespace pelmora
