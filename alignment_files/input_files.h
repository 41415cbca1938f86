#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "alignment/chain_breaks.h"
#include "alignment/design_table.h"
#include "alignment/element_table.h"
#include "alignment_files/points_csv.h"
#include "alignment_files/read_result.h"
#include "profile/cross_slope.h"
#include "profile/vertical_profile.h"

// The road's input files, each kind read whatever kind of file holds it: the contents decide,
// never the name (a table saved as .xls under a .csv name, as some programs' "export" does, is
// still read). An Excel 97-2003 workbook is read from its first sheet (an .xlsx package is
// refused, saying so); XML, in UTF-8 or UTF-16, as LandXML where the kind has a LandXML form;
// anything else as a delimited text (CSV) in UTF-8, UTF-16 or GB18030. Error messages do not
// name the file: the caller puts its name in front.
namespace curvestake::road {

// The largest input file read, 64 MiB, checked before the file is read. A design table of a
// thousand JDs is under 100 kB; the largest real inputs, a survey's measured points (a million
// points is about 40 MB) or a LandXML file with every stake of a long road, stay below it. A
// larger file is a wrong one (a disk image, /dev/zero) and would only exhaust the memory.
inline constexpr std::size_t kLargestInputFile = std::size_t{64} << 20;

// The whole file as bytes; an error names the system's reason (unreadable, missing, a folder)
// or the limit above.
ReadResult<std::string> readFileBytes(const std::filesystem::path& path);

struct DesignInput {
  DesignTable table;
  std::optional<double> startChainage;  // metres; only a LandXML file carries one (staStart)
};

// A design table (design_table_csv.h) or a LandXML alignment (landxml.h); an element road
// (element_table_cells.h, or a LandXML alignment read as one) is refused: it has no JD table.
ReadResult<DesignInput> readDesignFile(const std::filesystem::path& path);

// A road's horizontal design as a file gives it: a JD table or an element table.
struct RoadInput {
  std::variant<DesignTable, ElementTable> table;
  // m: a LandXML file's staStart, an element table's first chainage; none for a JD table's
  // CSV or sheet (they carry none).
  std::optional<double> startChainage;
};

// A JD table as readDesignFile reads it, an element table (a table whose header names a length
// and a radius_start or radius_end column, element_table_cells.h), or a LandXML alignment,
// which is an element road when its spirals are not complete transitions (landxml.h).
ReadResult<RoadInput> readRoadFile(const std::filesystem::path& path);

struct ProfileInput {
  ProfileTable table;              // chainages as the file gives them
  std::vector<std::string> notes;  // English, what the reader changed: a circular vertical curve
                                   // of a LandXML file read as a parabola
};

// A profile table (profile_csv.h) or a LandXML <ProfAlign> (profile_landxml.h).
ReadResult<ProfileInput> readProfileFile(const std::filesystem::path& path);

// A table of chain breaks (chain_breaks_csv.h).
ReadResult<std::vector<ChainBreak>> readChainBreaksFile(const std::filesystem::path& path);

// A table of cross slopes (cross_slopes_csv.h).
ReadResult<std::vector<CrossSlopeRow>> readCrossSlopesFile(const std::filesystem::path& path);

// A table of measured points (points_csv.h).
ReadResult<std::vector<MeasuredPoint>> readPointsFile(const std::filesystem::path& path);

}  // namespace curvestake::road
