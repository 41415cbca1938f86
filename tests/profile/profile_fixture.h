#pragma once

#include <gtest/gtest.h>

#include <variant>

#include "profile/vertical_profile.h"

namespace curvestake::road::testing {

inline Profile profileOrFail(const ProfileTable& table) {
  auto built = buildProfile(table);
  if (const auto* error = std::get_if<ProfileError>(&built)) {
    ADD_FAILURE() << "refused: " << error->message;
    return std::get<Profile>(buildProfile(ProfileTable{{{"", 0, 0, 0, 0}, {"", 1, 0, 0, 0}}}));
  }
  return std::get<Profile>(std::move(built));
}

inline double elevationAt(const Profile& profile, double chainage) {
  const auto height = heightAt(profile, chainage);
  if (!height) {
    ADD_FAILURE() << "no height at " << chainage;
    return 0;
  }
  return height->elevation;
}

}  // namespace curvestake::road::testing
