#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Calendar.h"

namespace knoll::platform {
class Sealer;
}

namespace knoll::backend {

/// The server's own hills, so that a player alone still has neighbours: a dozen plainly made-up hill keepers,
/// each with a one-character name, a language, trees of their own age and kinds, some with flowers, a star
/// tree or a diary page. Their trees are always alive on the day a hill is read.
class ResidentHills {
 public:
  /// The hills' documents are sealed as the game seals its own, under the save password.
  explicit ResidentHills(std::string_view savePassword);
  ~ResidentHills();
  ResidentHills(const ResidentHills&) = delete;
  ResidentHills& operator=(const ResidentHills&) = delete;

  static int Count();
  /// The hill id of a resident, 32 hexadecimal digits.
  static std::string IdOf(int index);
  static bool IsResident(std::string_view id);
  /// The resident's shared hill as the game uploads one: the Base64 of its sealed document, with its trees
  /// planted as many days before `day` as the resident's hill is old.
  std::string ShareOf(int index, std::chrono::sys_days day) const;
  std::optional<std::string> ShareOf(std::string_view id, std::chrono::sys_days day) const;
  /// A seed parcel a resident left at a depot: name, tree, hill id, language and a poem row.
  static std::string ParcelOf(int index, int poemRow);

 private:
  std::unique_ptr<platform::Sealer> sealer_;
};

}  // namespace knoll::backend
