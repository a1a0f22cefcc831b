#pragma once

namespace knoll::bench {

/// Saving the hill's trees to the main document, against replacing a file of the same bytes alone, which
/// is the write with its two flushes to the disk (the file's and its folder's).
struct SaveFigures {
  int trees = 0;
  int bytes = 0;
  double saveMs = 0;
  double replaceMs = 0;
};

SaveFigures MeasureSave(int trees, int rounds);

}  // namespace knoll::bench
