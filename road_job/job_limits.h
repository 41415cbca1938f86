#pragma once

// The limits that protect every road job, each stated once. A job beyond one is refused before
// anything is built or allocated, and the refusal names the value and the limit; every front end
// (the command line, the road window) asks the same job and so keeps the same limits.
namespace curvestake::roadjob {

// The most stakes a road may have (centre stakes, each with its two side stakes). A stake every
// 10 cm over 100 km, ten times what a stake-out sets; the list then takes about 200 MB and its
// JSON about 300 MB, written in seconds. Beyond it a slip of the interval (0.001 m on a 90 km
// road) fills the memory before the first stake is out.
inline constexpr double kMostStakes = 1'000'000;

// The largest magnitude (m) of a coordinate, chainage, elevation, length or offset. A double near
// 1e9 m is exact to 1.2e-7 m, so after the few hundred roundings of a stake's computation the
// 0.1 mm that stake lists print still holds; at 1e16 m not even the metres do. Projected grids
// stay far below it (Gauss-Krüger eastings with their zone number, under 5e7 m).
inline constexpr double kLargestCoordinate = 1e9;

// The shortest transition and the smallest radius (m); 0 stays "none". A millimetre is what
// stakes are set to and what the files of the road join their elements to: an element shorter
// than that has ends that coincide within the rounding of their coordinates, so no file can
// carry its direction, and a LandXML file of it would read back as another road.
inline constexpr double kShortestCurve = 1e-3;

// The steepest cross slope (%), rising or falling: ten times 1:1, beyond any surface a cross
// slope stands for. With the offsets within kLargestCoordinate it keeps every side height a
// finite number of whole millimetres.
inline constexpr double kSteepestCrossSlope = 1000;

// The smallest stake interval (m): stakes closer than the 0.5 mm in which the stake-out merges
// them would lose their names.
inline constexpr double kSmallestInterval = 1e-3;

// The flattest side slope (边坡), 1:m with m at most this: a slope that runs a kilometre out for
// each metre of height is level ground, not a slope. With heights within kLargestCoordinate it
// keeps every catch point a finite distance out.
inline constexpr double kFlattestSideSlope = 1000;

}  // namespace curvestake::roadjob
