/*
 * Keeps a list of the ids of shown panels and lets one back-key press hide only the last of them.
 * Activation appends an id, deactivation removes it wherever it stands, and each step compares the
 * last id with its own.
 */
#include "shell/GestureOffObject.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/input/InputSystem.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr int kLeastId = 1;
constexpr int kMostId = 999'999'999;

}  // namespace

bool BackKeyUnanswered(World& world) {
  const InputSystem* input = InputSystem::Of(world);
  return input && input->BackPressed() && GestureOffStatics().backTakenFrame != world.Time().frame;
}

void AnswerBackKey(World& world) {
  GestureOffStatics().backTakenFrame = world.Time().frame;
}

void GestureOffObject::Created() {
  // Integer leaves out its upper bound, so the largest id needs the + 1.
  index = Platform().random->Integer(kLeastId, kMostId + 1);
}

void GestureOffObject::Activated() {
  GestureOffStatics().sum.push_back(index);
}

void GestureOffObject::Deactivated() {
  std::vector<int>& sum = GestureOffStatics().sum;
  if (const auto it = std::find(sum.begin(), sum.end(), index); it != sum.end()) sum.erase(it);
}

void GestureOffObject::Step() {
  const std::vector<int>& sum = GestureOffStatics().sum;
  if (!BackKeyUnanswered(world()) || sum.empty() || sum.back() != index) return;
  // Marking the press before hiding keeps the panel beneath, which becomes last, from closing in
  // the same frame.
  AnswerBackKey(world());
  object().SetActive(false);
}

}  // namespace knoll
