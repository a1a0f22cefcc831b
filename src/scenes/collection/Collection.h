#pragma once

namespace knoll {

class World;

/// The cards on the hill: the collection, the deliverer of hour cards, the button that opens the hour panel,
/// the hour panel and the new-cards panel.
void BuildCollection(World& world);

}  // namespace knoll
