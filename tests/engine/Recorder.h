#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace knoll::test {

/// Writes each of its steps, with its object's name, into a shared journal.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

  void Created() override { Note("created"); }
  void Activated() override { Note("activated"); }
  void Started() override { Note("started"); }
  void Step() override { Note("step"); }
  void Deactivated() override { Note("deactivated"); }
  void Destroyed() override { Note("destroyed"); }

 private:
  void Note(const char* step) { journal_.push_back(object().Name() + " " + step); }
  std::vector<std::string>& journal_;
};

}  // namespace knoll::test
