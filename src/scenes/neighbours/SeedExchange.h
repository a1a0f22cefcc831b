#pragma once

namespace knoll {

class World;

/// The seed exchange on the home hill: the merchant's trigger, the poem table, and the panel where the
/// player's one-character name is asked.
void BuildSeedExchange(World& world);

}  // namespace knoll
