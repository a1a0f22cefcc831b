/*
 * Runs a Box2D simulation beside the object tree and keeps the two in agreement. A Record ties
 * each object that has a Body or colliders to its b2Body. A fixed step copies moved objects into
 * the simulation, builds waiting joints and applies queued forces, then steps, copies moved bodies
 * back to their objects, looks up the overlaps of colliders marked dirty and delivers the notices.
 * The tracked list limits the copying back to bodies that may be moving, so a body that is woken
 * has to be tracked as well.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/DrawOrder.h"
#include "engine/physics/TriggerPairs.h"

namespace knoll {
namespace {

// Solver passes per step: more make contacts and joints firmer but cost time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
/// Half the side of the box searched around a queried point.
constexpr float kPointReach = 0.001f;

// Build puts the collider into each fixture's user data, and the ground body has no fixtures, so
// the pointer is there for each fixture of the simulation.
Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// Whether a piece has room for the simulation, which would otherwise put a unit box in its place.
bool Roomy(const ColliderShape& shape) {
  // Box2D welds polygon corners that lie closer than half its linear slop, which could leave fewer
  // than the three it needs.
  const float slop = 0.5f * b2_linearSlop;
  switch (shape.kind) {
    case ColliderShape::Kind::Circle:
      return shape.points.size() == 1 && shape.radius > b2_linearSlop;
    case ColliderShape::Kind::Segment:
      return shape.points.size() == 2 && glm::distance(shape.points[0], shape.points[1]) > slop;
    case ColliderShape::Kind::Polygon:
      break;
  }
  if (shape.points.size() < 3 || shape.points.size() > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < shape.points.size(); ++i)
    for (std::size_t j = i + 1; j < shape.points.size(); ++j)
      if (glm::distance(shape.points[i], shape.points[j]) <= slop) return false;
  // The shoelace sum is twice the signed area, 2 for a unit square. Its absolute value counts
  // because a negative scale on one axis reverses the corner order. Corners on one line give about
  // 0 and are refused.
  float area = 0;
  for (std::size_t i = 0; i < shape.points.size(); ++i) {
    const glm::vec2 a = shape.points[i];
    const glm::vec2 b = shape.points[(i + 1) % shape.points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return std::abs(area) > slop * slop;
}

/// Calls `visit` for each object of the subtree, parents first.
template <class Visit>
void ForSubtree(Object& top, Visit visit) {
  // An explicit stack replaces recursion. Children are read after the visit, so `visit` must not
  // destroy its object.
  std::vector<Object*> pending{&top};
  while (!pending.empty()) {
    Object* next = pending.back();
    pending.pop_back();
    visit(*next);
    for (Object* child : next->Children()) pending.push_back(child);
  }
}

struct PhysicsHolder {
  std::unique_ptr<PhysicsSystem> system;
};

}  // namespace

/// One body of the simulation and the object it belongs to. The cached transforms are what the object and
/// the body last agreed on, so that each side's own changes can be told from the other's.
struct PhysicsSystem::Record {
  Object* object = nullptr;
  Body* component = nullptr;  // none: a static body carrying the object's colliders
  // Owned by the simulation; ReleaseIfEmpty destroys it together with the record.
  b2Body* body = nullptr;
  std::vector<Collider*> colliders;
  glm::vec2 objectPosition{0, 0};
  float objectDegrees = 0;
  glm::vec2 scale{1, 1};
  b2Vec2 bodyPosition{0, 0};
  float bodyAngle = 0;
  bool tracked = false;  // listed among the bodies that may be moving
  unsigned followPass = 0;
};

/// Box2D's callbacks, which only take notes: nothing may change the simulation while it steps.
class Listener : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  std::function<void(b2Body*)> wake;
  std::function<void(DistanceJoint&)> loosen;
  std::vector<ContactNotice>* collisions = nullptr;

  // Triggers are found by the system itself, which looks only at what moved, so the simulation keeps none.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
  }
  // Both sides get a notice. Contacts are per pair of fixtures, so a collider of several pieces
  // can report one touch more than once.
  void BeginContact(b2Contact* contact) override {
    Object& a = ColliderOf(contact->GetFixtureA())->object();
    Object& b = ColliderOf(contact->GetFixtureB())->object();
    collisions->push_back({ContactNotice::Kind::Collided, &a, &b});
    collisions->push_back({ContactNotice::Kind::Collided, &b, &a});
    wake(contact->GetFixtureA()->GetBody());
    wake(contact->GetFixtureB()->GetBody());
  }
  // A body that loses its support wakes, and so must be followed again.
  void EndContact(b2Contact* contact) override {
    wake(contact->GetFixtureA()->GetBody());
    wake(contact->GetFixtureB()->GetBody());
  }
  // Box2D calls this for a joint that goes down with its body, not for one given to DestroyJoint,
  // which is why RemoveJoint clears joint_ itself.
  void SayGoodbye(b2Joint* joint) override {
    loosen(*reinterpret_cast<DistanceJoint*>(joint->GetUserData().pointer));
  }
  void SayGoodbye(b2Fixture*) override {}
};

struct PhysicsSystem::State {
  b2World simulation{b2Vec2(0, kGravity)};
  Listener listener;
  b2Body* ground = nullptr;  // holds joints tied to points of the world
  std::unordered_map<const Object*, std::unique_ptr<Record>> records;
  // Raw pointers, as in the two lists of colliders and joints below: whatever goes away has to be
  // erased from them first.
  std::vector<Record*> tracked;
  std::vector<Collider*> dirty;
  std::vector<Ref<Body>> forced;
  std::vector<DistanceJoint*> waitingJoints;
  TriggerPairs pairs;
  // Gathered until the next Report, which delivers them.
  std::vector<ContactNotice> exits, enters, collisions;
  long long step = 0;
  unsigned followPass = 0;
  unsigned long long colliderSerial = 0;
  PhysicsCounts counts;
};

PhysicsSystem::PhysicsSystem(World& world) : world_(world), state_(std::make_unique<State>()) {
  State& s = *state_;
  // The state lives on the heap, so pointers into it stay valid for as long as the system does.
  s.listener.collisions = &s.collisions;
  // A joint whose body went away waits to take hold again.
  s.listener.loosen = [this](DistanceJoint& joint) {
    // Box2D frees the joint right after this call, so the pointer must not be kept.
    joint.joint_ = nullptr;
    state_->waitingJoints.push_back(&joint);
  };
  s.listener.wake = [this](b2Body* body) { Track(reinterpret_cast<Record*>(body->GetUserData().pointer)); };
  s.simulation.SetContactListener(&s.listener);
  s.simulation.SetContactFilter(&s.listener);
  s.simulation.SetDestructionListener(&s.listener);
  b2BodyDef ground;
  s.ground = s.simulation.CreateBody(&ground);
}

PhysicsSystem::~PhysicsSystem() {
  world_.RemoveSystem(*this);
}

PhysicsSystem& PhysicsSystem::Of(World& world) {
  PhysicsHolder& holder = world.Statics<PhysicsHolder>();
  if (!holder.system) {
    // Made at the first request, so a world that never asks for physics runs no simulation.
    holder.system = std::make_unique<PhysicsSystem>(world);
    world.AddSystem(*holder.system);
  }
  return *holder.system;
}

const PhysicsCounts& PhysicsSystem::LastStep() const {
  return state_->counts;
}

// Records.

PhysicsSystem::Record* PhysicsSystem::Find(const Object& object) const {
  auto it = state_->records.find(&object);
  return it == state_->records.end() ? nullptr : it->second.get();
}

PhysicsSystem::Record& PhysicsSystem::RecordFor(Object& object) {
  if (Record* found = Find(object)) return *found;
  auto record = std::make_unique<Record>();
  Record& r = *record;
  r.object = &object;
  r.objectPosition = glm::vec2(object.Position());
  r.objectDegrees = object.Rotation();
  r.scale = glm::vec2(object.LossyScale());
  // A new body is static, Box2D's default, which suits an object with colliders only. Body::Apply
  // sets another type when a Body joins.
  b2BodyDef def;
  def.position = ToB2(r.objectPosition);
  def.angle = glm::radians(r.objectDegrees);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
  r.body = state_->simulation.CreateBody(&def);
  r.bodyPosition = r.body->GetPosition();
  r.bodyAngle = r.body->GetAngle();
  state_->records.emplace(&object, std::move(record));
  return r;
}

void PhysicsSystem::ReleaseIfEmpty(Record& record) {
  // The record lasts as long as a Body or at least one collider uses it.
  if (record.component || !record.colliders.empty()) return;
  State& s = *state_;
  // Destroying the body wakes what rested on it and loosens its joints, through the listener.
  s.simulation.DestroyBody(record.body);
  // This has to follow DestroyBody: ending its contacts calls the listener, which may track this
  // very record again, and the list would then keep a pointer to freed memory.
  std::erase(s.tracked, &record);
  s.records.erase(record.object);
}

void PhysicsSystem::Track(Record* record) {
  // The record is null for the ground body, which carries no user data and can be met at the far
  // end of a joint. Static bodies are left out because the simulation does not move them.
  if (!record || record->tracked || record->body->GetType() == b2_staticBody) return;
  record->tracked = true;
  state_->tracked.push_back(record);
}

void PhysicsSystem::ResetMass(Record& record) {
  // Box2D works the mass out again from densities when fixtures come or go, which overwrites the
  // mass the component asked for. Applying the settings puts it back.
  if (record.component) record.component->Apply();
}

void PhysicsSystem::MarkDirty(Collider& collider) {
  // The flag keeps each collider on the list once, however often it is marked before the next
  // check.
  if (collider.dirty_) return;
  collider.dirty_ = true;
  state_->dirty.push_back(&collider);
}

// Bodies.

void PhysicsSystem::AddBody(Body& body) {
  Record& r = RecordFor(body.object());
  // The first Body keeps the object. A second one is left with a null body_, so its setters only
  // store values.
  if (r.component) {
    world_.ReportError("Body", "a second body on " + body.object().Name() + " is ignored");
    return;
  }
  r.component = &body;
  body.body_ = r.body;
  // Apply has to come before the velocity: it sets the type, and Box2D ignores a velocity given to
  // a static body.
  body.Apply();
  r.body->SetLinearVelocity(ToB2(body.velocity_));
  r.body->SetAwake(true);
  Track(&r);
  // Overlaps between two static bodies are passed over, so a body that can now move may have
  // overlaps that were not counted before.
  for (Collider* c : r.colliders) MarkDirty(*c);
}

void PhysicsSystem::RemoveBody(Body& body) {
  Record* r = Find(body.object());
  // A second Body that was ignored must not take the first one's place in the simulation away.
  if (!r || r->component != &body) return;
  // Saved before the type changes, since turning static clears the velocity. AddBody gives it back
  // when the component returns.
  body.velocity_ = FromB2(r->body->GetLinearVelocity());
  body.body_ = nullptr;
  r->component = nullptr;
  if (r->colliders.empty()) {
    ReleaseIfEmpty(*r);
    return;
  }
  // The remaining colliders stay in the world on a static body.
  r->body->SetType(b2_staticBody);
  r->tracked = false;
  std::erase(state_->tracked, r);
  for (Collider* c : r->colliders) MarkDirty(*c);
}

void PhysicsSystem::Track(Body& body) {
  if (Record* r = Find(body.object())) Track(r);
}

void PhysicsSystem::QueueForce(Body& body) {
  // Each body is queued once; further forces before the step only add to its force_.
  for (const Ref<Body>& queued : state_->forced)
    if (queued.get() == &body) return;
  state_->forced.emplace_back(&body);
}

// Colliders.

void PhysicsSystem::Build(Record& record, Collider& collider) {
  // The shapes use the scale cached in the record, so a caller has to update that before building.
  for (const ColliderShape& shape : collider.Shapes(record.scale)) {
    // A piece that is too small gets no fixture, but the collider stays attached, so a later
    // change of size or scale can bring it back.
    if (!Roomy(shape)) continue;
    // All three are declared out here because def.shape only points at one of them until
    // CreateFixture makes its own copy.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2FixtureDef def;
    switch (shape.kind) {
      case ColliderShape::Kind::Circle:
        circle.m_p = ToB2(shape.points[0]);
        circle.m_radius = shape.radius;
        def.shape = &circle;
        break;
      case ColliderShape::Kind::Segment:
        edge.SetTwoSided(ToB2(shape.points[0]), ToB2(shape.points[1]));
        def.shape = &edge;
        break;
      case ColliderShape::Kind::Polygon: {
        std::vector<b2Vec2> corners;
        for (const glm::vec2 p : shape.points) corners.push_back(ToB2(p));
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
        def.shape = &polygon;
        break;
      }
    }
    def.isSensor = collider.IsTrigger();
    // Triggers weigh nothing, so that the mass sits in the solid parts.
    def.density = collider.IsTrigger() ? 0.0f : 1.0f;
    def.friction = kFriction;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.fixtures_.push_back(record.body->CreateFixture(&def));
  }
}

void PhysicsSystem::Unbuild(Record& record, Collider& collider) {
  for (b2Fixture* fixture : collider.fixtures_) record.body->DestroyFixture(fixture);
  collider.fixtures_.clear();
}

void PhysicsSystem::AddCollider(Collider& collider) {
  Record& r = RecordFor(collider.object());
  r.colliders.push_back(&collider);
  collider.attached_ = true;
  Build(r, collider);
  ResetMass(r);
  Track(&r);
  MarkDirty(collider);
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
  if (!collider.attached_) return;
  State& s = *state_;
  Record* r = Find(collider.object());
  collider.attached_ = false;
  // The dirty list holds plain pointers, so the collider leaves it before it can be destroyed.
  if (collider.dirty_) {
    collider.dirty_ = false;
    std::erase(s.dirty, &collider);
  }
  // The exits wait for the next Report, or for TellExitsFrom if the object is destroyed sooner.
  s.pairs.EndAll(collider, s.exits);
  if (!r) return;
  Unbuild(*r, collider);
  std::erase(r->colliders, &collider);
  ResetMass(*r);
  // This may free the record, so `r` must not be used after it.
  ReleaseIfEmpty(*r);
}

void PhysicsSystem::ReshapeCollider(Collider& collider) {
  Record* r = Find(collider.object());
  if (!r) return;
  // New fixtures mean new contacts, so a solid collider that still touches something reports
  // Collided again. Trigger pairs are kept and settled at the next check.
  Unbuild(*r, collider);
  Build(*r, collider);
  ResetMass(*r);
  Track(r);
  MarkDirty(collider);
}

void PhysicsSystem::TellExitsFrom(Object& object) {
  std::vector<ContactNotice> now;
  // Matching notices are moved to a local list before any is delivered, because a handler may
  // switch off other colliders and so add to the exits.
  std::erase_if(state_->exits, [&](const ContactNotice& notice) {
    if (notice.other.get() != &object && notice.to.get() != &object) return false;
    now.push_back(notice);
    return true;
  });
  for (const ContactNotice& notice : now) Deliver(notice, world_);
}

// Joints.

void PhysicsSystem::AddJoint(DistanceJoint& joint) {
  // A joint that cannot take hold yet is tried again at every fixed step.
  if (!TryBuild(joint)) state_->waitingJoints.push_back(&joint);
}

void PhysicsSystem::RemoveJoint(DistanceJoint& joint) {
  if (joint.joint_) state_->simulation.DestroyJoint(joint.joint_);
  joint.joint_ = nullptr;
  std::erase(state_->waitingJoints, &joint);
}

bool PhysicsSystem::TryBuild(DistanceJoint& joint) {
  Record* own = Find(joint.object());
  // A record made for colliders alone is not enough; the joint's own object needs a Body.
  if (!own || !own->component) return false;
  // By Box2D's default, two bodies tied by a joint do not collide with each other.
  b2DistanceJointDef def;
  def.bodyA = own->body;
  // Bodies carry no scale, so the anchor is scaled here: (1, 0) on an object scaled by 2 is held 2
  // units from its origin.
  def.localAnchorA = ToB2(joint.anchor_ * own->scale);
  if (joint.toWorld_) {
    def.bodyB = state_->ground;
    def.localAnchorB = ToB2(joint.otherAnchor_);
  } else {
    Body* other = joint.connected_.get();
    // A Body without a body_ is hidden or was ignored as a second one, so the joint goes on
    // waiting.
    Record* far = other && other->body_ ? Find(other->object()) : nullptr;
    if (!far) return false;
    def.bodyB = far->body;
    def.localAnchorB = ToB2(joint.otherAnchor_ * far->scale);
    Track(far);
  }
  // The way back from Box2D to the component, read by SayGoodbye and when Follow ties joints anew.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&joint);
  joint.joint_ = state_->simulation.CreateJoint(&def);
  // The definition leaves length and spring at their defaults; Apply sets the real ones.
  joint.Apply();
  own->body->SetAwake(true);
  Track(own);
  return true;
}

void PhysicsSystem::BuildWaitingJoints() {
  std::vector<DistanceJoint*>& waiting = state_->waitingJoints;
  // An inactive joint can be dropped from the list because its next activation adds it again.
  std::erase_if(waiting, [&](DistanceJoint* joint) { return !joint->IsActive() || TryBuild(*joint); });
}

// The fixed step.

void PhysicsSystem::AfterFixedStep() {
  State& s = *state_;
  ++s.step;
  s.counts = {};
  // The order matters: joints are tied and forces applied with objects where the game put them,
  // and triggers are checked once the bodies have reached their new places.
  FollowMovedObjects();
  BuildWaitingJoints();
  ApplyForces();
  s.simulation.Step(static_cast<float>(EngineTime::kFixedDelta), kVelocityIterations, kPositionIterations);
  FollowAwakeBodies();
  CheckTriggers();
  Report();
  // The ground body is not counted.
  s.counts.bodies = s.simulation.GetBodyCount() - 1;
  s.counts.triggerPairs = s.pairs.Count();
}

void PhysicsSystem::FollowMovedObjects() {
  const std::vector<Object*> moved = world_.TakeMoved();
  if (moved.empty() || state_->records.empty()) return;
  const unsigned pass = ++state_->followPass;
  // Moving a parent carries its children along, so the whole subtree is checked.
  for (Object* top : moved)
    ForSubtree(*top, [&](Object& object) {
      Record* r = Find(object);
      // When a parent and its child are both in the list, the child is reached twice; the pass
      // number lets it be handled once.
      if (!r || r->followPass == pass) return;
      r->followPass = pass;
      Follow(*r);
    });
}

void PhysicsSystem::Follow(Record& r) {
  const glm::vec2 position(r.object->Position());
  const float degrees = r.object->Rotation();
  const glm::vec2 scale(r.object->LossyScale());
  const bool rescaled = scale != r.scale;
  const bool moved = position != r.objectPosition || degrees != r.objectDegrees;
  // An object placed by FollowAwakeBodies matches the cached transform and stops here, so the
  // simulation's own movement is not sent back to it.
  if (!rescaled && !moved) return;
  // The scale is baked into the points of the fixtures, so a new one means building them again.
  if (rescaled) {
    r.scale = scale;
    for (Collider* c : r.colliders) {
      Unbuild(r, *c);
      Build(r, *c);
    }
    ResetMass(r);
  }
  if (moved) {
    r.objectPosition = position;
    r.objectDegrees = degrees;
    r.body->SetTransform(ToB2(position), glm::radians(degrees));
    // Caching the placement keeps FollowAwakeBodies from taking it for movement by the simulation.
    r.bodyPosition = r.body->GetPosition();
    r.bodyAngle = r.body->GetAngle();
  }
  // A joint holds a point of the object, which moves with its scale.
  if (rescaled) {
    // Collected first, because RemoveJoint frees the very edges that the walk goes through.
    std::vector<DistanceJoint*> joints;
    for (b2JointEdge* edge = r.body->GetJointList(); edge; edge = edge->next)
      joints.push_back(reinterpret_cast<DistanceJoint*>(edge->joint->GetUserData().pointer));
    for (DistanceJoint* joint : joints) {
      RemoveJoint(*joint);
      AddJoint(*joint);
    }
  }
  // A moved body pushes what it now touches, and a moved support drops what rested on it.
  // A moving body is counted where it is followed after the step.
  if (r.body->GetType() != b2_staticBody) {
    r.body->SetAwake(true);
    Track(&r);
  } else {
    ++state_->counts.bodiesStepped;
  }
  // SetTransform leaves the old contacts in this list until the next step, which is how the bodies
  // that rested here are still found.
  for (b2ContactEdge* edge = r.body->GetContactList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
    Track(reinterpret_cast<Record*>(edge->other->GetUserData().pointer));
  }
  for (Collider* c : r.colliders) MarkDirty(*c);
}

void PhysicsSystem::ApplyForces() {
  for (const Ref<Body>& queued : state_->forced) {
    // Null when the component was destroyed after its force was queued.
    Body* body = queued.get();
    if (!body) continue;
    if (body->body_) {
      body->body_->ApplyForceToCenter(ToB2(body->force_), true);
      Track(*body);
    }
    // Cleared after use, so a force acts during one step and has to be added again to go on
    // pushing.
    body->force_ = {0, 0};
  }
  state_->forced.clear();
}

void PhysicsSystem::FollowAwakeBodies() {
  std::vector<Record*>& tracked = state_->tracked;
  // The list grows while it is walked: a body woken through a contact or a joint joins it.
  for (std::size_t i = 0; i < tracked.size(); ++i) {
    Record& r = *tracked[i];
    b2Body& body = *r.body;
    ++state_->counts.bodiesStepped;
    // An exact comparison works because the cached values were copied from this same body, without
    // passing through the object.
    if (body.GetPosition() != r.bodyPosition || body.GetAngle() != r.bodyAngle) {
      r.bodyPosition = body.GetPosition();
      r.bodyAngle = body.GetAngle();
      // The simulation is flat, so the object keeps its own depth.
      const float z = r.object->Position().z;
      r.object->SetPosition(glm::vec3(FromB2(r.bodyPosition), z));
      r.object->SetRotation(glm::degrees(r.bodyAngle));
      // Read back from the object, not copied from the body: conversion through parents and
      // degrees may round, and Follow would take the difference for a move by the game.
      r.objectPosition = glm::vec2(r.object->Position());
      r.objectDegrees = r.object->Rotation();
      for (Collider* c : r.colliders) MarkDirty(*c);
    }
    // A body that has just fallen asleep had its last movement copied above, but it no longer
    // draws others in.
    if (!body.IsAwake()) continue;
    // Box2D wakes what an awake body touches or is joined to, so these neighbours may have moved
    // in the same step and are followed too.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching()) Track(reinterpret_cast<Record*>(edge->other->GetUserData().pointer));
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next)
      Track(reinterpret_cast<Record*>(edge->other->GetUserData().pointer));
  }
  // Pruned only after the walk, so bodies that now sleep cost nothing at the next step until
  // something tracks them again.
  std::erase_if(tracked, [](Record* r) {
    r->tracked = r->body->IsAwake() && r->body->GetType() != b2_staticBody;
    return !r->tracked;
  });
}

void PhysicsSystem::CheckTriggers() {
  State& s = *state_;
  // One moved side is enough to find an overlap, so colliders that stood still are not looked up.
  for (Collider* collider : s.dirty) {
    collider->dirty_ = false;
    ++s.counts.collidersChecked;
    s.pairs.Update(*collider, Overlapping(*collider), s.step, s.exits, s.enters);
  }
  s.dirty.clear();
}

std::vector<Collider*> PhysicsSystem::Overlapping(Collider& collider) {
  std::vector<Collider*> found;
  const Record* own = Find(collider.object());
  if (!own) return found;
  const bool ownStatic = own->body->GetType() == b2_staticBody;

  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
      fixtures.push_back(fixture);
      return true;
    }
  };
  for (b2Fixture* mine : collider.fixtures_) {
    const b2Shape& shape = *mine->GetShape();
    const b2Transform& at = own->body->GetTransform();
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
      b2AABB box;
      shape.ComputeAABB(&box, at, child);
      Query query;
      // The query compares loose bounding boxes and returns too many fixtures; b2TestOverlap below
      // decides on the exact shapes.
      state_->simulation.QueryAABB(&query, box);
      for (b2Fixture* theirs : query.fixtures) {
        Collider* other = ColliderOf(theirs);
        // Pairs within one object, pairs without a trigger and pairs of static bodies are passed
        // over. Solid pairs are reported through BeginContact instead.
        if (&other->object() == &collider.object()) continue;
        if (!collider.IsTrigger() && !other->IsTrigger()) continue;
        if (ownStatic && theirs->GetBody()->GetType() == b2_staticBody) continue;
        // A collider made of several pieces is listed once.
        if (std::find(found.begin(), found.end(), other) != found.end()) continue;
        const b2Shape& otherShape = *theirs->GetShape();
        for (int32 j = 0; j < otherShape.GetChildCount(); ++j)
          if (b2TestOverlap(&shape, child, &otherShape, j, at, theirs->GetBody()->GetTransform())) {
            found.push_back(other);
            break;
          }
      }
    }
  }
  return found;
}

void PhysicsSystem::Report() {
  State& s = *state_;
  // Delivery runs in the order exits, enters, stays, collisions. With 2 exits, 1 enter and 4
  // stays, staysFrom is 3 and staysTo is 7, so indices 3 to 6 are stays.
  std::vector<ContactNotice> notices = std::move(s.exits);
  notices.insert(notices.end(), s.enters.begin(), s.enters.end());
  const std::size_t staysFrom = notices.size();
  s.pairs.QueueStays(s.step, notices);
  const std::size_t staysTo = notices.size();
  notices.insert(notices.end(), s.collisions.begin(), s.collisions.end());
  // Emptied before delivery, so notices that a handler causes, such as exits from a collider it
  // switches off, wait for the next step instead of being wiped.
  s.exits.clear();
  s.enters.clear();
  s.collisions.clear();
  for (std::size_t i = 0; i < notices.size(); ++i) {
    const ContactNotice& notice = notices[i];
    // A stay is owed only while the other is still shown; its exit follows at the next step.
    const bool stay = i >= staysFrom && i < staysTo;
    if (stay && notice.other && !notice.other->ActiveInHierarchy()) continue;
    Deliver(notice, world_);
  }
}

// Queries.

std::vector<PointHit> PhysicsSystem::PointQuery(glm::vec2 point) {
  // Objects may have moved since the last step; following them now lets the query find them where
  // they are. Overlaps marked on the way still wait for the step.
  FollowMovedObjects();
  struct Candidate {
    Object* object;
    DrawOrder drawn;
    unsigned long long made;  // of the object's latest collider here, which wins a tie
  };
  struct Query : b2QueryCallback {
    b2Vec2 point;
    std::vector<Candidate> found;
    bool ReportFixture(b2Fixture* fixture) override {
      // The box search is only rough, so the point is tested against the shape itself. Segments
      // have no inside and fail here.
      if (!fixture->TestPoint(point)) return true;
      const Collider& collider = *ColliderOf(fixture);
      Object* object = &collider.object();
      // An object with several colliders under the point gives one hit, carrying the largest of
      // their serials.
      auto same =
          std::find_if(found.begin(), found.end(), [&](const Candidate& c) { return c.object == object; });
      if (same == found.end())
        found.push_back({object, DrawOrderOf(*object), collider.serial_});
      else
        same->made = std::max(same->made, collider.serial_);
      return true;
    }
  } query;
  query.point = ToB2(point);
  b2AABB box;
  // A box 0.002 wide stands in for the point, since the search takes an area.
  box.lowerBound = ToB2(point - glm::vec2(kPointReach));
  box.upperBound = ToB2(point + glm::vec2(kPointReach));
  state_->simulation.QueryAABB(&query, box);
  std::sort(query.found.begin(), query.found.end(), [](const Candidate& a, const Candidate& b) {
    // The serial decides only when neither is drawn over the other, as with two objects that have
    // no sprite.
    if (DrawnOver(a.drawn, b.drawn) || DrawnOver(b.drawn, a.drawn)) return DrawnOver(a.drawn, b.drawn);
    return a.made > b.made;
  });
  std::vector<PointHit> hits;
  for (const Candidate& c : query.found) hits.push_back({c.object, c.drawn.layer, c.drawn.order});
  return hits;
}

std::vector<RayHit> PhysicsSystem::RayCast(glm::vec2 from, glm::vec2 to) {
  std::vector<RayHit> hits;
  // Box2D's ray misses a shape that already contains its start, so those objects come from
  // PointQuery at distance 0 with no normal. The call also brings moved objects up to date before
  // the cast.
  for (const PointHit& inside : PointQuery(from)) hits.push_back({inside.object, from, {0, 0}, 0});
  const float length = glm::distance(from, to);
  // Box2D does not accept a ray of zero length; then only the objects at the start are returned.
  if (length > 0) {
    struct Cast : b2RayCastCallback {
      std::vector<RayHit>* hits;
      float length;
      float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                          float fraction) override {
        // The fraction runs from 0 to 1 along the ray: 0.25 on a ray of length 8 is a distance of
        // 2.
        hits->push_back({&ColliderOf(fixture)->object(), FromB2(point), FromB2(normal), fraction * length});
        return 1;  // go on to the end, to find them all
      }
    } cast;
    cast.hits = &hits;
    cast.length = length;
    state_->simulation.RayCast(&cast, ToB2(from), ToB2(to));
  }
  // A stable sort keeps PointQuery's topmost-first order among the hits at distance 0.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  // An object met twice counts where it is met first.
  std::vector<RayHit> nearest;
  // The hits are sorted by now, so the first one kept for an object is its nearest.
  for (const RayHit& hit : hits)
    if (std::none_of(nearest.begin(), nearest.end(), [&](const RayHit& n) { return n.object == hit.object; }))
      nearest.push_back(hit);
  return nearest;
}

std::vector<PointHit> PointQuery(World& world, glm::vec2 point) {
  return PhysicsSystem::Of(world).PointQuery(point);
}

std::vector<RayHit> RayCast(World& world, glm::vec2 from, glm::vec2 to) {
  return PhysicsSystem::Of(world).RayCast(from, to);
}

unsigned long long PhysicsSystem::NextColliderSerial() {
  // Serials start at 1 and grow, so the collider made later has the larger one.
  return ++state_->colliderSerial;
}

}  // namespace knoll
