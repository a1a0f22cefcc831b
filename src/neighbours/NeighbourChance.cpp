/*
 * Keeps two random streams in shared statics, each created at its first use from a hash of the
 * hill id, so the id must be set before the first draw.
 */
#include "neighbours/NeighbourChance.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/World.h"
#include "platform/store/Random.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

struct NeighbourChanceState {
  std::optional<platform::Random> random;
  std::optional<platform::Random> seeds;
};

// The 64-bit FNV-1a hash. The cast stops bytes above 127 from being sign-extended, which would
// make the seed depend on the platform's char.
std::uint64_t SeedOf(const std::string& id) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : id) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

}  // namespace

platform::Random& NeighbourChance() {
  NeighbourChanceState& state = Statics<NeighbourChanceState>();
  if (!state.random) state.random.emplace(SeedOf(EntreStatics().seed_id));
  return *state.random;
}

platform::Random& SeedExchangeChance() {
  NeighbourChanceState& state = Statics<NeighbourChanceState>();
  // The suffix gives this stream a seed of its own, apart from the one above.
  if (!state.seeds) state.seeds.emplace(SeedOf(EntreStatics().seed_id + ";seeds"));
  return *state.seeds;
}

}  // namespace knoll
