#pragma once

#include <string_view>

#include "alignment/alignment.h"

// The words the outputs use for the engine's kinds.
namespace curvestake::cli {

constexpr std::string_view turnName(road::Turn turn) {
  switch (turn) {
    case road::Turn::Left:
      return "left";
    case road::Turn::Right:
      return "right";
    case road::Turn::None:
      break;
  }
  return "none";
}

constexpr std::string_view elementKindName(road::ElementKind kind) {
  switch (kind) {
    case road::ElementKind::Spiral:
      return "spiral";
    case road::ElementKind::Arc:
      return "arc";
    case road::ElementKind::Line:
      break;
  }
  return "line";
}

constexpr std::string_view locateStatusName(road::LocateStatus status) {
  switch (status) {
    case road::LocateStatus::Before:
      return "before";
    case road::LocateStatus::After:
      return "after";
    case road::LocateStatus::On:
      break;
  }
  return "on";
}

}  // namespace curvestake::cli
