// The command line prints its results as the stakes are laid out; what it prints must be what
// the window computes whole, in UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "cli/json_output.h"
#include "cli/results_output.h"
#include "core/compute_curve.h"
#include "core/utf.h"
#include "json_reader.h"

using namespace curvestake;

namespace {

struct Case {
  const char* name;
  CurveFieldTexts fields;
};

CurveFieldTexts with(std::u16string CurveFieldTexts::*field, std::u16string text) {
  CurveFieldTexts fields;
  fields.*field = std::move(text);
  return fields;
}

std::vector<Case> cases() {
  CurveFieldTexts leftTurn;
  leftTurn.rightTurn = false;
  CurveFieldTexts single;
  single.singleMode = true;
  return {
      {"default", {}},
      {"left turn", leftTurn},
      {"single chainage", single},
      {"largest series", with(&CurveFieldTexts::stakeInterval, u"0.0047936899")},
      {"index-0 stake, then the curve end", with(&CurveFieldTexts::stakeInterval, u"0.004")},
      {"no table", with(&CurveFieldTexts::stakeInterval, u"0")},
      {"rows beyond a sheet", with(&CurveFieldTexts::stakeInterval, u"0.001")},
      // Coordinates whose thousandths overflow: no stake line can be laid out.
      {"stake lines left out", with(&CurveFieldTexts::zyX, u"1e306")},
  };
}

std::string collect(void (*print)(const CurveInputs&, const std::function<void(std::string_view)>&),
                    const CurveInputs& inputs) {
  std::string out;
  print(inputs, [&](std::string_view piece) { out += piece; });
  return out;
}

TEST(CliOutput, ResultsTextIsTheWindowsTextInUtf8) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const CurveInputs inputs = readCurveInputs(c.fields);
    EXPECT_EQ(collect(cli::writeResultsText, inputs), toUtf8(computeCurve(inputs).resultsText));
  }
}

TEST(CliOutput, JsonHoldsTheWindowsTextsAndTable) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const CurveInputs inputs = readCurveInputs(c.fields);
    const CurveResult whole = computeCurve(inputs);
    const json_test::JsonValue json = json_test::readJson(collect(cli::writeResultJson, inputs));
    EXPECT_EQ(json["results_text"].text(), toUtf8(whole.resultsText));
    EXPECT_EQ(json["end_chainage"].text(), toUtf8(whole.endChainageText));
    EXPECT_EQ(json["tangent_azimuth"].text(), toUtf8(whole.tangentAzimuthText));
    EXPECT_EQ(json["row_count"].number(), whole.elements.rowCount);
    if (!whole.table) {
      EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(json["table"].value));
      continue;
    }
    const json_test::JsonArray& rows = json["table"].array();
    ASSERT_GE(rows.size(), static_cast<std::size_t>(whole.table->filledRows()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (int column = 1; column <= kStakeColumns; ++column) {
        ASSERT_EQ(rows[row][static_cast<std::size_t>(column - 1)].text(),
                  toUtf8(whole.table->cell(static_cast<std::int32_t>(row + 1), column)))
            << "row " << row + 1 << ", column " << column;
      }
    }
  }
}

}  // namespace
