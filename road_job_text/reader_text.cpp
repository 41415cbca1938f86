#include "road_job_text/reader_text.h"

#include <cerrno>
#include <cstdio>

#include "alignment_files/delimited_text.h"
#include "road_job_text/refusal_text.h"
#include "road_text/quoted_text.h"

namespace curvestake::jobtext {

namespace {

using road::Quantity;
using road::ReadProblem;

std::string chineseQuoted(const std::string& text) { return "“" + road::shortened(text) + "”"; }

// "第 4 行，点 “JD2”，E 列（“Ls1”）"; the parts the refusal has.
std::string placeOf(const road::ReadError& error) {
  std::string place = "第 " + std::to_string(error.row) + " 行";
  if (!error.point.empty()) place += "，点 " + chineseQuoted(error.point);
  if (error.column > 0) {
    place += "，" + road::columnLetters(error.column) + " 列";
    if (!error.header.empty()) place += "（" + chineseQuoted(error.header) + "）";
  } else if (!error.header.empty()) {
    place += "，属性 " + error.header;  // an XML attribute
  }
  return place;
}

// "“交点号”或“点名”" of the header words "交点号, 点名".
std::string columnChoice(const std::string& words) {
  std::string text = "“";
  for (std::size_t start = 0;;) {
    const std::size_t comma = words.find(", ", start);
    text += words.substr(start, comma - start);
    if (comma == std::string::npos) break;
    text += "”或“";
    start = comma + 2;
  }
  return text + "”";
}

// "桩号、偏距、高程" of "桩号, 偏距, 高程".
std::string columnList(const std::string& words) {
  std::string text;
  for (std::size_t start = 0;;) {
    const std::size_t comma = words.find(", ", start);
    text += words.substr(start, comma - start);
    if (comma == std::string::npos) break;
    text += "、";
    start = comma + 2;
  }
  return text;
}

std::string quantityText(Quantity quantity) {
  switch (quantity) {
    case Quantity::Width:
      return "以米计的宽度";
    case Quantity::Slope:
      return "以百分数计的横坡（-2 或 -2%）";
    case Quantity::Widening:
      return "以米计的加宽值";
    case Quantity::SlopeRatio:
      return "边坡坡率 1:m 中的 m（1.5 或 1:1.5）";
    case Quantity::Length:
      return "以米计的长度";
    case Quantity::Offset:
      return "以米计的偏距（左侧为负）";
    case Quantity::Elevation:
      return "以米计的高程";
    case Quantity::Chainage:
      return "桩号（1234.56、K1+234.56 或 K1+234.56:back）";
    case Quantity::Distance:
      return "以米计的平距";
    case Quantity::Rise:
      return "以米计的高差";
    case Quantity::RiseOverDistance:
      return "“高差/平距”（以米计，如 -0.6/11.0）";
    case Quantity::Turn:
      return "转向：左或右（L、R、左、右）";
    case Quantity::ChainEquation:
      return "“断链前桩号 = 断链后桩号”形式的断链（如 K1+234.56 = K1+200）";
    case Quantity::None:
      break;
  }
  return "数";
}

// The system's reason for an error number, as a surveyor reads it.
std::string systemReason(long long number) {
  switch (number) {
    case ENOENT:
      return "文件不存在";
    case EACCES:
    case EPERM:
      return "没有读取它的权限";
    case EISDIR:
      return "这是一个文件夹";
    case ENOTDIR:
      return "路径中有一段不是文件夹";
    case ENAMETOOLONG:
      return "文件名太长";
    case ELOOP:
      return "符号链接绕成了环";
    case EIO:
      return "读写设备出错";
    case EMFILE:
    case ENFILE:
      return "打开的文件太多";
    case ENOMEM:
      return "内存不足";
    default:
      return "系统错误 " + std::to_string(number);
  }
}

std::string codePoint(long long number) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04llX", number);
  return text;
}

}  // namespace

std::string chineseReadErrorText(const road::ReadError& error, const std::string& message) {
  const std::string row = "第 " + std::to_string(error.row) + " 行";
  const std::string cell = chineseQuoted(error.cell);
  switch (error.problem) {
    case ReadProblem::Other:
      break;
    case ReadProblem::Empty:
      return placeOf(error) + "：缺少数值";
    case ReadProblem::NotANumber:
      return placeOf(error) + "：" + cell + " 不是数";
    case ReadProblem::NotFinite:
      return placeOf(error) + "：" + cell + " 不是有限的数";
    case ReadProblem::OutOfRange:
      return placeOf(error) + "：" + cell + " 超出了数的范围";
    case ReadProblem::ErrorValue:
      return placeOf(error) + "：单元格是错误值 " + cell + "，不是数值";
    case ReadProblem::NotAQuantity:
      return placeOf(error) + "：" + cell + " 不是" + quantityText(error.quantity);
    case ReadProblem::ControlCharacter:
      return placeOf(error) + "：" + cell + " 含有控制字符 " + codePoint(error.number) +
             "，任何输出文件都无法写入";
    case ReadProblem::UnclosedQuote:
      return placeOf(error) + "：单元格以引号开头，引号却没有闭合";
    case ReadProblem::NoPartner:
      return placeOf(error) +
             (error.quantity == Quantity::Rise ? "：高差旁边没有平距" : "：平距旁边没有高差");
    case ReadProblem::RepeatedColumn:
      return placeOf(error) + "：又一个同样的列，" +
             road::columnLetters(static_cast<int>(error.number)) + " 列已经是这一列";
    case ReadProblem::TwoForms:
      if (error.number > 0) {
        return placeOf(error) + "：与 " + road::columnLetters(static_cast<int>(error.number)) +
               " 列给的是同一个值，请只保留其中一列";
      }
      return placeOf(error) + "：两侧共用的缓和曲线长与分侧的缓和曲线长同时给出，请只保留其中一种";
    case ReadProblem::NoName:
      return placeOf(error) + "：点没有名称";
    case ReadProblem::Negative:
      return placeOf(error) + "：" + cell + " 是负数";
    case ReadProblem::StartOrEndValue:
      return placeOf(error) + "：" + (error.number == 0 ? "起点" : "终点") +
             "不应有此值；第一行是起点，最后一行是终点";
    case ReadProblem::ElementTable:
      if (error.element) return placeOf(error) + "：" + chineseElementText(*error.element);
      break;
    case ReadProblem::Folder:
      return "这是一个文件夹，不是文件";
    case ReadProblem::CannotOpen:
      return "无法打开：" + systemReason(error.number);
    case ReadProblem::CannotRead:
      return error.number == 0 ? "无法读取该文件" : "无法读取：" + systemReason(error.number);
    case ReadProblem::TooLarge:
      return "文件超过 " + std::to_string(error.number) +
             " MiB，这是输入文件读取的上限；是不是选错了文件？";
    case ReadProblem::BadUtf16:
      return "文件以 UTF-16 开头，却不是有效的 UTF-16";
    case ReadProblem::BadEncoding:
      return row +
             "含有既不是 UTF-8 也不是 GB18030 的字节；请把文件另存为 UTF-8 或电子表格程序的 CSV";
    case ReadProblem::MixedEncodings: {
      const std::string other = error.detail == "UTF-8" ? "GBK" : "UTF-8";
      return row + "是 " + error.detail + " 编码，第 " + std::to_string(error.otherRow) +
             " 行却是 " + other + " 编码：文件混用了两种编码；请用一种编码（UTF-8）重新保存";
    }
    case ReadProblem::XmlNotTable:
      return "这是 XML 文件；这种表只能从 CSV 表格或 .xls 工作簿的第一张表读入";
    case ReadProblem::NoJdTable:
      return "文件给出的是线元法的道路（线元表，或两个半径之间的缓和曲线），没有交点表";
    case ReadProblem::Unreadable:
      return "无法读取文件的内容（文件已损坏，或内存不足）";
    case ReadProblem::NoSheet:
      return "工作簿里没有工作表";
    case ReadProblem::NoTable:
      return "文件里没有表格";
    case ReadProblem::NoHeader: {
      std::string text = "找不到含 " + columnList(error.detail) + " 列的表头行";
      if (error.row > 0) text += "；" + row + "应当写出各列的列名";
      return text;
    }
    case ReadProblem::MissingColumn:
      return row + "的表头缺少 " + columnChoice(error.detail) + " 列";
    case ReadProblem::NoRows:
      return row + "的表头下面没有数据";
    case ReadProblem::TooFewRows:
      return row + "的表头下面须有起点和终点两行";
    case ReadProblem::NotXml:
      return row + "：不是格式正确的 XML";
    case ReadProblem::NotLandXml:
      return "这是 XML 文件，但不是 LandXML（根元素是 <" + road::shortened(error.detail) + ">）";
    case ReadProblem::NoAlignment:
      return "文件里没有平面线形（<Alignment>）";
    case ReadProblem::NoProfile:
      return "文件里没有含变坡点（<ProfAlign>）的纵断面（<Profile>）";
    case ReadProblem::LandXmlContent:
      return row + "：此处的 LandXML 内容无法读入（元素不相接、数据不全，或这种元素不受支持）";
  }
  return message;
}

}  // namespace curvestake::jobtext
