#pragma once

namespace knoll {

class Object;
class World;

/// The hill's camera: drag, pinch and tilt within the corners of the painted hill, the glide that brings
/// `houseMiddle` to its mark when the house is tapped (which then shows `houseMenu`, when there is one),
/// and the swipe detector.
void BuildCamera(World& world, Object& camera, Object& houseMiddle, Object* houseMenu);

}  // namespace knoll
