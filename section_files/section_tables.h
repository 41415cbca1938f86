#pragma once

#include <string>
#include <vector>

#include "alignment_files/read_result.h"
#include "road_job/road_job.h"

// The cross-section's and the earthworks' tables read from a file: CSV (any of the separators
// and encodings of alignment_files/delimited_text.h) or, for a name ending in .xls, the first
// sheet of a workbook. Each table lies under a header row that names its columns in English or
// as Chinese design documents write them; other columns are ignored, rows stay in file order
// and the engines check their order. Chainages are numbers (m) or K-form in the road's broken
// stationing; inside a long chain ":back" or ":ahead" after one picks its side (default ahead).
// A cell that holds no number where one is needed is refused naming its row and column; blank
// cells are the engines' to judge (they name row and column too).
namespace curvestake::sectionfiles {

// The rows read and, parallel to them, the row each came from as a spreadsheet shows it (the
// header is row 1 when it is the first), for refusals that name rows.
template <typename Row>
struct TableRows {
  std::vector<Row> rows;
  std::vector<int> fileRows;
};

// side,code,width,slope[,rotates][,widens]
// (侧, 名称/代码, 宽度, 横坡, 是否旋转, 是否加宽). Slopes in %, a trailing '%' allowed.
road::ReadResult<TableRows<road::TemplateRow>> readTemplateFile(const std::string& path);

// chainage,left,right[,left_widening,right_widening]
// (桩号, 左横坡, 右横坡, 左加宽, 右加宽); a blank widening is 0.
road::ReadResult<TableRows<roadjob::SuperelevationInputRow>> readSuperelevationFile(
    const std::string& path);

// side,kind,ratio,height,berm and, for a ditch, width,depth,inner,outer
// (侧, 类型, 坡率, 每级高度, 平台宽, 沟底宽, 沟深, 内侧坡率, 外侧坡率). The ratio is the m of 1:m,
// also written "1:1.5".
road::ReadResult<TableRows<earthwork::SlopeTableRow>> readSideSlopesFile(const std::string& path);

// chainage,offset,elevation (桩号, 偏距/距中桩, 高程/地面高程), offset negative left; one station
// the consecutive rows of one chainage.
road::ReadResult<TableRows<roadjob::GroundInputRow>> readGroundFile(const std::string& path);

// The ground sections of a file, whichever form it holds: the table of points above, or the
// cross-section book (ground_book.h), told apart by the header. `fileRows` holds each point's row
// or each book station's.
struct GroundFile {
  roadjob::GroundInput input;
  std::vector<int> fileRows;
};
road::ReadResult<GroundFile> readGroundSectionsFile(const std::string& path);

}  // namespace curvestake::sectionfiles
