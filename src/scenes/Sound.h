#pragma once

namespace knoll {

class World;

/// The pool of voices that plays the scene's short sounds.
void BuildSoundMaster(World& world);

}  // namespace knoll
