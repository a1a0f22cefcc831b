/*
 * Gives the account panels their typing field by working out an inner box and letter size for the
 * shared paper field.
 */
#include "scenes/account/AccountParts.h"

#include "engine/World.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"

namespace knoll::account {
namespace {

constexpr float kInset = 30;
constexpr float kFieldTextShare = 0.42f;

}  // namespace

UiInputField& Field(World& world, Object& parent, const std::string& target,
                    const std::string& placeholderKey, glm::vec2 at, glm::vec2 size) {
  // A field of 840 by 130 gets a text box of 780 by 120 and letters of 54.6.
  return widgets::PaperField(world, parent, target, placeholderKey, at, size,
                             {size - glm::vec2(2 * kInset, 10), size.y * kFieldTextShare});
}

}  // namespace knoll::account
