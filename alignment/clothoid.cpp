#include "alignment/clothoid.h"

namespace curvestake::road {

PlanePoint clothoidPoint(double length, double) { return {length, 0}; }
double clothoidTangentAngle(double length, double a2) { return length * length / (2 * a2); }

}  // namespace curvestake::road
