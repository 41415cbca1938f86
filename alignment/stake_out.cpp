#include "alignment/alignment.h"

namespace curvestake::road {

std::vector<Stake> stakeOut(const Alignment&, const StakeOptions&) { return {}; }

}  // namespace curvestake::road
