#include "road_window/tables/spreadsheet_block.h"

#include <QStringList>
#include <algorithm>

#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

bool isNumber(const QString& cell) { return readNumber(cell).has_value(); }

// Captions normalised: lower case, without blanks and without a unit or note in brackets.
QString normalisedCaption(const QString& cell) {
  QString caption = cell.toLower();
  caption.remove(QLatin1Char(' '));
  for (const QChar open : {QChar(u'('), QChar(u'（'), QChar(u'[')}) {
    const qsizetype at = caption.indexOf(open);
    if (at > 0) caption.truncate(at);
  }
  return caption;
}

bool isCaption(const QString& cell) {
  static const QStringList exact{
      QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("n"), QStringLiteral("e"),
      QStringLiteral("r"), QStringLiteral("ls"), QStringLiteral("ls1"), QStringLiteral("ls2"),
      QStringLiteral("name"), QStringLiteral("radius"), QStringLiteral("ls_in"),
      QStringLiteral("ls_out"), QStringLiteral("jd"), QStringLiteral("point"),
      QStringLiteral("northing"), QStringLiteral("easting"), QStringLiteral("chainage"),
      QStringLiteral("station"), QStringLiteral("elevation"), QStringLiteral("length"),
      QStringLiteral("l"),
      // the cross-section's tables
      QStringLiteral("side"), QStringLiteral("code"), QStringLiteral("width"),
      QStringLiteral("slope"), QStringLiteral("left"), QStringLiteral("right"),
      QStringLiteral("rotates"), QStringLiteral("widens"), QStringLiteral("侧"),
      // the element table
      QStringLiteral("azimuth"), QStringLiteral("turn"), QStringLiteral("radius_start"),
      QStringLiteral("radius_end")};
  static const QStringList contained{
      QStringLiteral("交点"),   QStringLiteral("点名"), QStringLiteral("点号"),
      QStringLiteral("桩号"),   QStringLiteral("坐标"), QStringLiteral("半径"),
      QStringLiteral("缓和"),   QStringLiteral("曲线"), QStringLiteral("变坡"),
      QStringLiteral("高程"),   QStringLiteral("里程"), QStringLiteral("坡度"),
      QStringLiteral("纵断面"), QStringLiteral("宽度"), QStringLiteral("横坡"),
      QStringLiteral("超高"),   QStringLiteral("加宽"), QStringLiteral("代码"),
      QStringLiteral("名称"),   QStringLiteral("旋转"), QStringLiteral("线元"),
      QStringLiteral("方位角"), QStringLiteral("转向")};
  const QString caption = normalisedCaption(cell);
  if (exact.contains(caption)) return true;
  return std::any_of(contained.begin(), contained.end(),
                     [&](const QString& word) { return caption.contains(word); });
}

bool isHeaderRow(const std::vector<QString>& row) {
  return std::none_of(row.begin(), row.end(), isNumber) &&
         std::any_of(row.begin(), row.end(), isCaption);
}

}  // namespace

CellBlock parseTabSeparated(const QString& text) {
  CellBlock block;
  std::vector<QString> row;
  QString cell;
  bool quoted = false;
  bool cellStarted = false;
  auto endCell = [&] {
    row.push_back(cell.trimmed());
    cell.clear();
    cellStarted = false;
  };
  auto endRow = [&] {
    endCell();
    block.push_back(std::move(row));
    row.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != QLatin1Char('"')) {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        cell += c;
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == QLatin1Char('"') && !cellStarted && cell.trimmed().isEmpty()) {
      quoted = true;
      cellStarted = true;
    } else if (c == QLatin1Char('\t')) {
      endCell();
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      endRow();
    } else {
      cell += c;
      cellStarted = !cell.trimmed().isEmpty() || cellStarted;
    }
  }
  if (!cell.isEmpty() || cellStarted || !row.empty()) endRow();
  // Blank lines after the last row (a selection of whole rows ends in them) add no JD.
  while (!block.empty() && std::all_of(block.back().begin(), block.back().end(),
                                       [](const QString& c) { return c.isEmpty(); })) {
    block.pop_back();
  }
  return block;
}

CellBlock withoutHeaderRows(CellBlock block) {
  const auto firstData = std::find_if_not(block.begin(), block.end(), isHeaderRow);
  block.erase(block.begin(), firstData);
  return block;
}

QString oneLine(const QString& cell) {
  if (!isCellBlock(cell)) return cell;
  QString line = cell;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (const QChar breaker : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')}) {
    line.replace(breaker, QLatin1Char(' '));
  }
  return line.simplified();
}

bool isCellBlock(const QString& text) {
  return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')) ||
         text.contains(QLatin1Char('\r'));
}

QString tabSeparatedText(const CellBlock& block) {
  QString text;
  for (const std::vector<QString>& row : block) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += QLatin1Char('\t');
      QString cell = row[c];
      if (cell.contains(QLatin1Char('\t')) || cell.contains(QLatin1Char('\n')) ||
          cell.contains(QLatin1Char('"'))) {
        cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
      }
      text += cell;
    }
    text += QLatin1Char('\n');
  }
  return text;
}

}  // namespace curvestake::roadui
