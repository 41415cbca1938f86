#pragma once

// The default curve (L = 157.0796…) with the stake interval that gives L ÷ v − 1 = 32767
// stakes, the most the 16-bit stake index allows: with the curve end and the empty last row,
// 32 769 table rows. Every benchmark of the largest series uses it.
inline constexpr char16_t kLargestSeriesInterval[] = u"0.0047937";
