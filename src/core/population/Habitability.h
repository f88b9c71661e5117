#pragma once

// How well people can live with each of the planet's properties, from 0 (not at all) to 1.
namespace pelmora::habitability {

/// Falls off linearly to 0 at `tolerance` from the Earth's value.
float Nearness(double value, double earthValue, double tolerance);
float OfCO2(double ppm);
float OfMass(float massFactor);
float OfRotation(float equatorKmPerSecond);

} // namespace pelmora::habitability
