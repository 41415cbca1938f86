#include "road_job_text/reader_text.h"

#include "alignment_files/delimited_text.h"
#include "road_text/quoted_text.h"

namespace curvestake::jobtext {

namespace {

std::string chineseQuoted(const std::string& text) { return "“" + road::shortened(text) + "”"; }

}  // namespace

std::string chineseReadErrorText(const road::ReadError& error, const std::string& message) {
  using road::CellProblem;
  if (error.problem == CellProblem::Other || error.row <= 0 || error.column <= 0) return message;
  std::string place = "第 " + std::to_string(error.row) + " 行";
  if (!error.point.empty()) place += "，点 " + chineseQuoted(error.point);
  place += "，" + road::columnLetters(error.column) + " 列";
  if (!error.header.empty()) place += "（" + chineseQuoted(error.header) + "）";
  const std::string cell = chineseQuoted(error.cell);
  switch (error.problem) {
    case CellProblem::Empty:
      return place + "：缺少数值";
    case CellProblem::NotANumber:
      return place + "：" + cell + " 不是数";
    case CellProblem::NotFinite:
      return place + "：" + cell + " 不是有限的数";
    case CellProblem::OutOfRange:
      return place + "：" + cell + " 超出了数的范围";
    case CellProblem::ErrorValue:
      return place + "：单元格是错误值 " + cell + "，不是数值";
    case CellProblem::Other:
      break;
  }
  return message;
}

}  // namespace curvestake::jobtext
