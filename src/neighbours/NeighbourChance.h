#pragma once

namespace knoll::platform {
class Random;
}

namespace knoll {

/// The chance that the neighbours' features draw from: the birds' wandering, the pick of a neighbour and the
/// day's share. It is a stream of its own, seeded from the hill id, so that what these draw never changes
/// what the rest of the hill draws, and a hill repeats its run from its id.
platform::Random& NeighbourChance();
/// The seed exchange's own stream, seeded the same way: its poem line and depots change nothing of a visit.
platform::Random& SeedExchangeChance();

}  // namespace knoll
