#include "cross_section/section_heights.h"

#include <limits>

namespace curvestake::road {

std::optional<Section> sectionOnProfile(const Profile* profile, const CrossSectionDesign& design,
                                        double continuous) {
  if (profile == nullptr) return std::nullopt;
  const std::optional<ProfileHeight> centre = heightAt(*profile, continuous);
  if (!centre) return std::nullopt;
  return sectionAt(design, continuous, centre->elevation);
}

bool sectionOnProfile(const Profile* profile, const CrossSectionDesign& design, double continuous,
                      Section& section) {
  if (profile == nullptr) return false;
  const std::optional<ProfileHeight> centre = heightAt(*profile, continuous);
  if (!centre) return false;
  sectionAt(design, continuous, centre->elevation, section);
  return true;
}

StakeElevations sectionElevations(const std::optional<Section>& section,
                                  const StakeOptions& options) {
  if (!section) {
    constexpr double kNoHeight = std::numeric_limits<double>::quiet_NaN();
    return {kNoHeight, kNoHeight, kNoHeight};
  }
  return {section->centreZ, heightAt(*section, -options.leftOffset),
          heightAt(*section, options.rightOffset)};
}

}  // namespace curvestake::road
