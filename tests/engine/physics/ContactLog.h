#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace knoll::test {

/// Writes down every contact notice its object hears, with the other object's name.
class ContactLog : public Component {
 public:
  std::vector<std::string> heard;

  void TriggerEntered(Object& other) override { heard.push_back("entered " + other.Name()); }
  void TriggerStayed(Object& other) override { heard.push_back("stayed " + other.Name()); }
  void TriggerExited(Object& other) override { heard.push_back("exited " + other.Name()); }
  void Collided(Object& other) override { heard.push_back("collided " + other.Name()); }

  /// What was heard since the last call.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

/// One frame of the length of one fixed step.
constexpr double kStep = 0.02;

}  // namespace knoll::test
