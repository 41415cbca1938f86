#pragma once

#include <optional>
#include <string>
#include <vector>

#include "alignment/chain_breaks.h"
#include "alignment_files/points_csv.h"
#include "cross_section/section_words.h"

// The command line of `curvestake-cli alignment`: the road's design file, the stake layout,
// the points to place on the road and the outputs.
namespace curvestake::cli {

// One --at: a stake at a chainage of the road's broken stationing.
struct AtChainage {
  std::string text;                               // as typed, for refusals
  double chainage;                                // m, broken
  road::ChainSide side = road::ChainSide::Ahead;  // inside a long chain; ignored elsewhere
};

struct AlignmentOptions {
  std::string designFile;               // .csv/.txt, .xls, .xml/.landxml
  std::optional<double> startChainage;  // m; unset: 0, or the LandXML file's own staStart
  double interval = 20;                 // m between whole stakes, > 0
  double leftOffset = 0;                // m from the centre line to the left stake, >= 0
  double rightOffset = 0;               // m from the centre line to the right stake, >= 0
  std::vector<road::MeasuredPoint> inversePoints;  // --inverse X,Y[,Z] in the order given
  std::optional<std::string> inverseFile;          // answered after inversePoints
  std::optional<std::string> profileFile;          // the vertical profile
  std::optional<std::string> chainBreaksFile;      // the chain breaks (back,ahead)
  double crossSlopeLeft = 0;                       // %, negative falling away from the centre line
  double crossSlopeRight = 0;                      // %, negative falling away from the centre line
  std::optional<std::string> crossSlopesFile;      // chainage,left,right; wins over the two above
  bool crossSlopesGiven = false;                   // any of the three cross slope options
  std::vector<AtChainage> atChainages;             // --at, in the order given
  // The cross-section, in place of the cross slopes.
  std::optional<std::string> templateFile;
  std::optional<std::string> superelevationFile;   // only with a template
  std::optional<road::RotationAxis> rotationAxis;  // only with a template; unset: centre
  double layerDepth = 0;                           // m, >= 0
  // Earthworks.
  std::optional<std::string> sideSlopesFile;
  std::optional<std::string> groundFile;
  std::vector<road::MeasuredPoint> slopeStakePoints;  // --slope-stake in the order given
  // Parallel to slopeStakePoints: the station of CHAINAGE,X,Y,Z; none for X,Y,Z.
  std::vector<std::optional<AtChainage>> slopeStakeStations;
  std::optional<std::string> slopeStakeFile;  // answered after slopeStakePoints
  bool json = false;
  bool help = false;
  std::optional<std::string> csvPath;
  std::optional<std::string> landXmlPath;
  std::optional<std::string> svgPath;
  std::optional<std::string> elementsCsvPath;  // the road's element table
  std::optional<std::string> dxfPath;          // the plan as an R12 DXF
  double dxfScale = 1000;                      // the DXF's texts and symbols sized for 1 : dxfScale
  std::optional<std::string> cassPath;         // the stake points as a CASS .dat file
  std::optional<std::string> exportPath;       // the stake workbook, created when missing
  std::optional<std::string> earthworkCsvPath;
};

struct AlignmentParseResult {
  AlignmentOptions options;
  std::string error;  // one line naming the offending option or value; empty on success
};

// `args` are the words after "alignment".
AlignmentParseResult parseAlignmentOptions(const std::vector<std::string>& args);

extern const char* const kAlignmentHelpText;
// The same in Chinese (alignment_help_chinese.cpp).
extern const char* const kAlignmentChineseHelpText;

}  // namespace curvestake::cli
