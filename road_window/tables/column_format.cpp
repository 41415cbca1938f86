#include "road_window/tables/column_format.h"

#include <algorithm>
#include <string>

#include "road_text/chainage_text.h"
#include "road_text/number_reading.h"
#include "road_window/texts/number_text.h"

namespace curvestake::roadui {

namespace {

road::NumberReading reading(const QString& typed, ColumnKind kind) {
  const std::string text = typed.toStdString();
  return kind == ColumnKind::Chainage ? road::readChainage(text) : road::readNumber(text);
}

// Digits after the point of a plain decimal ("12.50" → 2), the exponent taken off ("1.5e-2" → 3).
int decimalsOfDecimal(const QString& text) {
  const qsizetype exponentAt = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  const QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
  const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
  int decimals = 0;
  if (point >= 0) {
    for (qsizetype i = point + 1; i < mantissa.size() && mantissa[i].isDigit(); ++i) ++decimals;
  }
  if (exponentAt >= 0) decimals -= text.mid(exponentAt + 1).trimmed().toInt();
  return std::clamp(decimals, 0, kMostShownDecimals);
}

}  // namespace

std::optional<int> typedDecimals(const QString& typed, ColumnKind kind) {
  if (kind == ColumnKind::Name || !reading(typed, kind).ok()) return std::nullopt;
  const QString trimmed = typed.trimmed();
  // A K-form's decimals are its metres'.
  const qsizetype plus = kind == ColumnKind::Chainage ? trimmed.lastIndexOf(QLatin1Char('+')) : -1;
  return decimalsOfDecimal(plus > 0 ? trimmed.mid(plus + 1).trimmed() : trimmed);
}

QString shownCellText(const QString& typed, ColumnKind kind, int decimals) {
  if (kind == ColumnKind::Name) return typed;
  const road::NumberReading number = reading(typed, kind);
  if (!number.ok()) return typed;
  decimals = std::clamp(decimals, 0, kMostShownDecimals);
  if (kind == ColumnKind::Chainage) {
    QString kForm = QString::fromStdString(road::chainageText(number.value, decimals));
    // The letters that name the line ("DK", "ZK") stay as typed, in capitals.
    const QString trimmed = typed.trimmed();
    const qsizetype lettersFrom = trimmed.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype lettersTo = lettersFrom;
    while (lettersTo < trimmed.size() && trimmed[lettersTo].isLetter()) ++lettersTo;
    const qsizetype kAt = kForm.indexOf(QLatin1Char('K'));
    if (lettersTo > lettersFrom && kAt >= 0) {
      kForm.replace(kAt, 1, trimmed.mid(lettersFrom, lettersTo - lettersFrom).toUpper());
    }
    return kForm;
  }
  return fixedText(number.value, decimals);
}

}  // namespace curvestake::roadui
