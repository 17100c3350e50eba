#pragma once

#include <optional>

// What the calculated columns of the statistics tables read besides their
// own row: the figures of the table's last calculation and the precision
// in force. Each table's context lives in StatsData; the pages update it
// when they calculate or the precision changes.
namespace numira::stats {

// The discrete and the grouped table: N (empty until the first
// calculation: the cumulative relative columns stay empty), the largest
// frequency and the precision.
struct FreqContext {
  std::optional<double> n;
  int decimals = 6;
};

// The pairs: the means of the last calculation (empty until then: the
// deviation columns stay empty) and the precision.
struct PairsContext {
  std::optional<double> meanX;
  std::optional<double> meanY;
  int decimals = 6;
};

}  // namespace numira::stats
