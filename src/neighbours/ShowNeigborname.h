#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiText;

/// Shows whose hill this is, and notes whether its keeper is a neighbour already.
class ShowNeigborname : public Component {
 public:
  Ref<UiText> text;
  std::string nname;

  void Started() override;
};

/// The label of a neighbour's hill: the public name followed by "'s Hill" in English and "的山" otherwise, or
/// "^_^" for a keeper without a name.
std::string HillLabel(const std::string& publicName, bool english);

}  // namespace knoll
