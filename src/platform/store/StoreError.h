#pragma once

#include <stdexcept>
#include <string>

namespace knoll::platform {

/// The one error of the save and preference stores: a document that cannot be read or written, a
/// missing key, or a value of another type than the one asked for.
class StoreError : public std::runtime_error {
 public:
  enum class Cause { damaged, files, value };

  StoreError(Cause cause, const std::string& message) : std::runtime_error(message), cause_(cause) {}

  /// Whether the document is there but does not open: cut short, changed or sealed under another password.
  bool Damaged() const { return cause_ == Cause::damaged; }

 private:
  Cause cause_;
};

}  // namespace knoll::platform
