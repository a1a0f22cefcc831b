#include "letters/LettersChance.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/World.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

/// Set apart from the neighbours' stream, which is seeded from the same id.
constexpr std::string_view kSalt = "diary and missions";

struct LettersChanceState {
  std::optional<platform::Random> random;
};

std::uint64_t SeedOf(std::string_view id) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : kSalt) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  for (const char c : id) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

}  // namespace

platform::Random& LettersChance() {
  LettersChanceState& state = Statics<LettersChanceState>();
  // The day is part of the seed, so that each day brings other birds, whatever the run before drew.
  if (!state.random) {
    const EntreSceneState& entre = EntreStatics();
    state.random.emplace(SeedOf(entre.seed_id + ";" + BasicMethod::DateToString(entre.lastRealTime)));
  }
  return *state.random;
}

}  // namespace knoll
