#pragma once

namespace knoll {

class Object;
class World;

/// The identity check of the China edition: the real-name window that holds the hill back, the notice line
/// of the play-time limits and the healthy-play notice. They stay for the run once a check is pending or a
/// minor plays. Returns the object that holds them.
Object& BuildIdentityWindow(World& world);

}  // namespace knoll
