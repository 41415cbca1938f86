#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "road_job/road_job.h"

// The three-JD road of the command line's samples (tests/cli/data): JD1 turns left on R 450 m
// with transitions of 90 and 70 m, JD2 right on R 250 m without, JD3 left on R 500 m with 100
// and 75 m; its profile rises at 2 % to PVI1 (K0+300, 106 m, R 5000 m), falls at 1 % to PVI2
// (K1+000, 98.8 m, R 4000 m) and rises at 1.5 % to K2+400.
namespace curvestake::roadjob::testing {

inline RoadJob sampleJob() {
  RoadJob job;
  job.design = {{
      {"BP", 3000, 5000, 0, 0, 0},
      {"JD1", 3520, 5310, 450, 90, 70},
      {"JD2", 4010, 5080, 250, 0, 0},
      {"JD3", 4420, 5530, 500, 100, 75},
      {"EP", 4900, 5600, 0, 0, 0},
  }};
  job.profile = road::ProfileTable{{
      {"BP", 0, 100, 0, 0},
      {"PVI1", 300, 106, 5000, 0},
      {"PVI2", 1000, 98.8, 4000, 0},
      {"EP", 2400, 119.05, 0, 0},
  }};
  return job;
}

// A straight road due north from BP (1000, 500) to EP (3000, 500): the point `offset` m right of
// the continuous chainage c lies at (1000 + c, 500 + offset). Its profile rises at 1 % from
// 100 m at K0+000 to 120 m at K2+000.
inline RoadJob straightJob() {
  RoadJob job;
  job.design = {{{"BP", 1000, 500, 0, 0, 0}, {"EP", 3000, 500, 0, 0, 0}}};
  job.profile = road::ProfileTable{{{"BP", 0, 100, 0, 0}, {"EP", 2000, 120, 0, 0}}};
  return job;
}

// A row of a section template: side, code, width (m), slope (%), rotates.
inline road::TemplateRow part(const char* side, const char* code, double width, double slope,
                              const char* rotates = "") {
  road::TemplateRow row;
  row.side = side;
  row.code = code;
  row.width = width;
  row.slopePercent = slope;
  row.rotates = rotates;
  return row;
}

// A row of the superelevation table at the broken chainage, on the ahead side of a long chain
// unless told.
inline SuperelevationInputRow superelevation(double chainage, double left, double right,
                                             double leftWidening = 0, double rightWidening = 0,
                                             road::ChainSide side = road::ChainSide::Ahead) {
  return {{chainage, left, right, leftWidening, rightWidening, 0}, side};
}

// A side slope row for both sides: fill or cut at 1:ratio without limit.
inline earthwork::SlopeTableRow sideSlope(const char* kind, double ratio) {
  earthwork::SlopeTableRow row;
  row.side = "both";
  row.kind = kind;
  row.ratio = ratio;
  return row;
}

// The answer; a refusal fails the test by an exception, which ends this test alone.
template <typename Answer>
Answer answerOrThrow(std::variant<Answer, JobRefusal> outcome) {
  if (const auto* refusal = std::get_if<JobRefusal>(&outcome)) {
    const auto* engine = std::get_if<EngineRefused>(&refusal->reason);
    throw std::runtime_error("refused: " + (engine ? engine->message : refusal->itemName));
  }
  return std::get<Answer>(std::move(outcome));
}

}  // namespace curvestake::roadjob::testing
