#pragma once

#include "cli/alignment_table.h"
#include "road_job/staked_road.h"

// The report's tables of the cross-section and the earthworks, after the stake table.
namespace curvestake::cli {

// With a template: each stake's section, a column for each of the template's break points
// (code and side: L left, C the centre line, R right) holding its offset and height.
void writeSectionTable(const roadjob::StakedRoad& road, const Writer& write);

// With ground sections: each station's catch points (kind, offset, z; the reason where the
// slope meets no ground) and cut and fill areas, then the earthwork table with running totals.
void writeEarthworkTables(const roadjob::StakedRoad& road, const Writer& write);

// The slope stake answers as a crew reads them: the side, cut or fill and the move
// ("右侧 填方 向外 1.300 m").
void writeSlopeStakeTable(const roadjob::StakedRoad& road, const Writer& write);

}  // namespace curvestake::cli
