#pragma once

#include <string>
#include <string_view>

#include "alignment/design_table.h"
#include "alignment_files/read_result.h"

// The design table as a delimited text file, one point a row under a header row:
//   name,x,y,radius,ls_in,ls_out
// Columns are found by their header, in any order and any letter case; the Chinese headers of
// design tables are understood too: 交点号/点名, X, Y, 半径/R, 前缓和曲线长/Ls1,
// 后缓和曲线长/Ls2, and 缓和曲线长/Ls for a transition on both sides. A unit in brackets after a
// header ("半径(m)") is allowed; columns with other headers are ignored.
// The first data row is the start point, the last the end point; their radius and transition
// cells stay empty (or 0). An empty ls_out means ls_out = ls_in; other empty numbers are 0.
namespace curvestake::road {

// fileBytes: the whole file. Comma, tab or semicolon separated (whichever the header row holds
// most of), fields may be quoted ("a ""b"", c"), rows end in LF or CRLF. UTF-8 with or without
// BOM, UTF-16 with BOM, otherwise GB18030 (what Chinese spreadsheet programs save as "CSV").
ReadResult<DesignTable> readDesignTableCsv(std::string_view fileBytes);

// UTF-8 with BOM, comma separated, CRLF rows, header name,x,y,radius,ls_in,ls_out; every number
// the shortest text that reads back to the same double. readDesignTableCsv gives the same table
// back. Names that a spreadsheet would take for a formula are written with a leading ' that the
// reader takes off again.
std::string writeDesignTableCsv(const DesignTable& table);

}  // namespace curvestake::road
