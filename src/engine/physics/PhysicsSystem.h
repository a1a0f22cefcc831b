#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/physics/Queries.h"

namespace knoll {

class Body;
class Collider;
class DistanceJoint;

/// What the last fixed step of the simulation worked on, so that a test can see that rest costs nothing.
struct PhysicsCounts {
  int bodiesStepped = 0;     // bodies whose objects followed them, or that followed their moved objects
  int collidersChecked = 0;  // colliders whose overlaps with triggers were looked up
  int bodies = 0;            // bodies in the simulation
  std::size_t triggerPairs = 0;
};

/// The simulation of one world: its bodies, colliders and joints, stepped at each fixed step. Objects that
/// were moved carry their bodies along, the objects of moving bodies follow them, and then triggers tell of
/// what entered, stays in and left them. Only what moved is looked at, so bodies at rest and idle triggers
/// cost nothing; hidden objects have no body at all.
class PhysicsSystem : public System {
 public:
  static constexpr float kGravity = -9.81f;

  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  /// The physics of this world, made and added to it on first use.
  static PhysicsSystem& Of(World& world);

  void AfterFixedStep() override;

  std::vector<PointHit> PointQuery(glm::vec2 point);
  std::vector<RayHit> RayCast(glm::vec2 from, glm::vec2 to);

  const PhysicsCounts& LastStep() const;

 private:
  friend class Body;
  friend class Collider;
  friend class DistanceJoint;
  struct Record;
  struct State;

  // Told by the components as they come and go.
  void AddBody(Body& body);
  void RemoveBody(Body& body);
  void Track(Body& body);
  void QueueForce(Body& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void ReshapeCollider(Collider& collider);
  void TellExitsFrom(Object& object);
  unsigned long long NextColliderSerial();
  void AddJoint(DistanceJoint& joint);
  void RemoveJoint(DistanceJoint& joint);

  Record& RecordFor(Object& object);
  Record* Find(const Object& object) const;
  void ReleaseIfEmpty(Record& record);
  void Track(Record* record);
  void Build(Record& record, Collider& collider);
  void Unbuild(Record& record, Collider& collider);
  void MarkDirty(Collider& collider);
  void ResetMass(Record& record);
  bool TryBuild(DistanceJoint& joint);

  // The parts of a fixed step, in order.
  void FollowMovedObjects();
  void Follow(Record& record);
  void BuildWaitingJoints();
  void ApplyForces();
  void FollowAwakeBodies();
  void CheckTriggers();
  std::vector<Collider*> Overlapping(Collider& collider);
  void Report();

  World& world_;
  std::unique_ptr<State> state_;
};

}  // namespace knoll
