#pragma once

// The program's angle constants. π is the 15-digit value 3.14159265358979 throughout, and the
// degree factors are used as written rather than derived from π: every shown second of arc and
// every fourth decimal of a coordinate was fixed with exactly these numbers.
namespace curvestake {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;          // exactly 2 × kPi
inline constexpr double kHalfPi = 1.570796326794895;        // exactly kPi / 2
inline constexpr double kThreeHalvesPi = 4.71238898038469;  // the tangent azimuth due west
inline constexpr double kDegreesPerRadian = 57.2957795130823;
inline constexpr double kRadiansPerDegree = 0.0174532925199433;
inline constexpr double kDegreesPerHalfTurn = 180;
inline constexpr double kMinutesPerDegree = 60;
inline constexpr double kSecondsPerMinute = 60;

}  // namespace curvestake
