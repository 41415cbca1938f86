#pragma once

#include <QString>
#include <optional>

// How a typed table shows its numbers: every number of a column with as many decimals as the
// most any cell of that column was typed with, so that a pasted "3512000" reads "3512000.000"
// beside "3512375.000" and no typed digit is ever hidden. Only the showing changes: a cell keeps
// its text as typed, which is what an edit starts from, what is saved and what is read.
namespace curvestake::roadui {

enum class ColumnKind {
  Name,      // shown as typed
  Number,    // fixed decimals
  Chainage,  // a K-form with fixed decimals, whether typed as metres or as a K-form
};

// Past this a column shows no more decimals (a nanometre; the engines' limits are far coarser).
inline constexpr int kMostShownDecimals = 9;

// The decimals `typed` was written with ("3512375.000" → 3, "3512000" → 0, "K0+620.5" → 1,
// "1.5e-2" → 3); none for a text that is no number (or no chainage) of the kind, or empty.
std::optional<int> typedDecimals(const QString& typed, ColumnKind kind);

// `typed` as its column shows it with `decimals` (at most kMostShownDecimals); a text that is no
// number of the kind is shown as typed, so that a mistake stays visible.
QString shownCellText(const QString& typed, ColumnKind kind, int decimals);

}  // namespace curvestake::roadui
