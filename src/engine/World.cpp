/*
 * Drives one run of the game: it owns the objects and takes their components, routines, delayed
 * calls and scenes through each Frame. A component is created, activated and then started by
 * RunStarts; it sits in the step lists from the moment it is attached, but RunSteps passes over it
 * until it is live and started. Handlers may change the world while it is being walked, so loops
 * go by index or over copies, and Destroy queues its work for EndOfFrame. Release drops the raw
 * pointers to an object before freeing it.
 */
#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <utility>

namespace knoll {
namespace {

World* current = nullptr;

/// Whether a routine's wait has ended at this point of the frame.
bool WaitIsOver(const Wait& wait, const EngineTime& time, bool fixedStep) {
  // Fixed-step waits end only in the fixed pass, and the other kinds only in the per-frame pass,
  // so a frame with several fixed steps can resume a fixed-step routine several times.
  if (wait.kind == Wait::Kind::FixedStep) return fixedStep;
  if (fixedStep) return false;
  // A wait made in frame 7 has afterFrame 7, so it can end in frame 8 at the earliest, even if its
  // time or condition is already met.
  if (time.frame <= wait.afterFrame) return false;
  switch (wait.kind) {
    case Wait::Kind::GameTime:
      return time.game >= wait.until;
    case Wait::Kind::RealTime:
      return time.real >= wait.until;
    case Wait::Kind::Condition:
      return !wait.condition || wait.condition();
    default:
      return true;
  }
}

/// The object and all below it, parents before children.
std::vector<Object*> Subtree(Object& top) {
  std::vector<Object*> order{&top};
  // The list grows while it is walked, level by level. Walked in reverse, it gives children before
  // their parents, which the teardown code relies on.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (Object* child : order[i]->Children()) order.push_back(child);
  return order;
}

}  // namespace

std::size_t detail::NextStaticsSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

World& CurrentWorld() {
  return *current;
}

// Worlds nest like a stack: each remembers the one before it and puts it back when destroyed, so
// they must be destroyed in the reverse order of their making.
World::World() : previous_(current) {
  current = this;
}

World::~World() {
  End();
  // A record that another one reached while being made was entered first, so going backwards
  // destroys the dependent record before the one it used. The current world changes only
  // afterwards, so CurrentWorld still names this one while the records go.
  for (auto it = staticsOrder_.rbegin(); it != staticsOrder_.rend(); ++it) statics_[*it].reset();
  current = previous_;
}

void World::End() {
  if (ending_) return;
  ending_ = true;
  for (auto& entry : routines_) entry->dead = true;
  routines_.clear();
  // A copy, because Release erases each root from roots_ during the loop.
  const std::vector<Object*> roots = roots_;
  for (Object* root : roots) DestroyNow(*root);
  delayed_.clear();
}

Object& World::Create(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& object = *objects_.back();
  object.scene_ = sceneId_;
  if (parent) {
    object.parent_ = parent;
    // A child takes its parent's scene, so one added below an object kept across loads is kept as
    // well.
    object.scene_ = parent->scene_;
    parent->children_.push_back(&object);
  } else {
    roots_.push_back(&object);
  }
  return object;
}

void World::Destroy(Object& object) {
  if (object.destroying_) return;
  // With the whole subtree marked, a later Destroy of one of these descendants returns at once,
  // and only the top is queued.
  for (Object* o : Subtree(object)) o->destroying_ = true;
  pendingDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  pendingDestroyComponents_.push_back(&component);
}

// The order matters: the handlers and the unwinding routines run while the component still exists,
// and the step lists let go of it before the last line frees it. The reference is dangling once
// this returns.
void World::DestroyComponentNow(Component& component) {
  Deactivate(component);
  StopRoutinesOf(component);
  if (component.created_) Guarded(component, &Component::Destroyed, "Destroyed");
  std::erase(frameSteps_, &component);
  std::erase(fixedSteps_, &component);
  std::erase(lateSteps_, &component);
  auto& list = component.object().components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

// Searches depth first in sibling order, pushing in reverse so that the first child is popped
// first: with roots A and B and a child A1, the order is A, A1, B. An inactive object hides
// everything below it from the search.
Object* World::Find(std::string_view name) const {
  std::vector<Object*> pending(roots_.rbegin(), roots_.rend());
  while (!pending.empty()) {
    Object* next = pending.back();
    pending.pop_back();
    if (!next->activeSelf_) continue;
    if (next->name_ == name) return next;
    for (auto it = next->children_.rbegin(); it != next->children_.rend(); ++it) pending.push_back(*it);
  }
  return nullptr;
}

// Marks the whole tree from its root, because a scene change picks what to destroy by the root's
// scene. Scene numbers count up from 0, so -1 never matches one.
void World::KeepAcrossLoads(Object& object) {
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  for (Object* o : Subtree(*root)) o->scene_ = -1;
}

std::vector<Object*> World::TakeMoved() {
  for (Object* o : moved_) o->moved_ = false;
  return std::exchange(moved_, {});
}

void World::Attached(Component& component, unsigned steps) {
  component.steps_ = steps;
  if (steps & detail::kFrameStep) frameSteps_.push_back(&component);
  if (steps & detail::kFixedStep) fixedSteps_.push_back(&component);
  if (steps & detail::kLateStep) lateSteps_.push_back(&component);
  if (batchDepth_ > 0)
    pendingCreate_.push_back(&component);
  else
    CreateAndActivate(component);
}

void World::CloseBatch() {
  // With two batches open, the inner close takes the depth from 2 to 1 and returns. The depth is
  // already 0 during the loop below, so a component attached there outside any batch is created on
  // the spot.
  if (--batchDepth_ > 0) return;
  // Components added while creating these join the list and are handled in the same pass.
  for (std::size_t i = 0; i < pendingCreate_.size(); ++i) CreateAndActivate(*pendingCreate_[i]);
  pendingCreate_.clear();
}

void World::CreateAndActivate(Component& component) {
  // A component on an inactive object is left uncreated here; ActivityChanged calls this again
  // when the object becomes active.
  if (component.created_ || component.destroying_ || !component.object().ActiveInHierarchy()) return;
  // Set before the handler runs, so a nested call cannot create the component twice. It also stays
  // set if Created throws, and activation then still follows.
  component.created_ = true;
  Guarded(component, &Component::Created, "Created");
  if (component.IsActive()) Activate(component);
}

void World::Activate(Component& component) {
  if (component.live_ || !component.created_) return;
  component.live_ = true;
  Guarded(component, &Component::Activated, "Activated");
  // A component switched off and on again before its start can be listed twice; RunStarts checks
  // started_, so Started runs once.
  if (!component.started_) pendingStart_.push_back(&component);
}

void World::Deactivate(Component& component) {
  if (!component.live_) return;
  component.live_ = false;
  Guarded(component, &Component::Deactivated, "Deactivated");
}

void World::ActivityChanged(Object& object) {
  std::vector<Object*> order = Subtree(object);
  if (object.ActiveInHierarchy()) {
    for (Object* o : order) {
      // A descendant that is switched off itself stays inactive when its parent is shown. This is
      // checked for each object in turn, since an earlier handler may have changed it.
      if (!o->ActiveInHierarchy()) continue;
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        if (!c.created_)
          CreateAndActivate(c);
        else if (c.IsActive())
          Activate(c);
      }
    }
    return;
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Object* o = *it;
    if (o->ActiveInHierarchy()) continue;
    for (std::size_t i = 0; i < o->components_.size(); ++i) Deactivate(*o->components_[i]);
    // Hiding an object ends its routines for good; showing it again does not bring them back.
    EndRoutinesOf(*o);
  }
}

void World::Guarded(Component& component, void (Component::*step)(), std::string_view name) {
  try {
    (component.*step)();
  } catch (const std::exception& e) {
    ReportError(name, e.what());
  } catch (...) {
    ReportError(name, "unknown error");
  }
}

void World::ReportError(std::string_view where, std::string_view what) {
  const std::string line = std::string(where) + ": " + std::string(what);
  std::fprintf(stderr, "%s\n", line.c_str());
  if (onError) onError(line);
}

// Routines.

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  if (!owner.object().ActiveInHierarchy() || owner.destroying_) {
    ReportError("StartRoutine", "a routine cannot start on a hidden object: " + owner.object().Name());
    // Ids count up from 1, so 0 means that nothing was started.
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>(
      RoutineEntry{nextRoutine_++, std::move(routine), Ref<Component>(&owner), &owner.object()});
  // The entry is held by pointer, so this reference stays valid if the routine starts others and
  // routines_ grows.
  RoutineEntry& started = *entry;
  routines_.push_back(std::move(entry));
  ResumeEntry(started);
  return started.id;
}

void World::ResumeEntry(RoutineEntry& entry) {
  running_.push_back(&entry);
  std::exception_ptr error = entry.routine.Resume();
  running_.pop_back();
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      ReportError("routine", e.what());
    } catch (...) {
      ReportError("routine", "unknown error");
    }
  }
  if (entry.routine.Done()) entry.dead = true;
  // A routine that ended itself (by hiding its object, say) unwinds now that it is suspended.
  if (entry.dead) entry.routine = Routine{};
}

bool World::IsRunning(const RoutineEntry& entry) const {
  return std::find(running_.begin(), running_.end(), &entry) != running_.end();
}

void World::EndRoutinesWhere(const std::function<bool(const RoutineEntry&)>& which) {
  // By index: a routine's locals may start another routine as they unwind, which grows the list.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.dead || !which(entry)) continue;
    // Marked before the coroutine is destroyed, so locals that stop routines as they unwind skip
    // this entry and do not destroy it again.
    entry.dead = true;
    if (!IsRunning(entry)) entry.routine = Routine{};
  }
}

void World::StopRoutine(RoutineId id) {
  EndRoutinesWhere([id](const RoutineEntry& entry) { return entry.id == id; });
}

void World::StopRoutinesOf(const Component& owner) {
  EndRoutinesWhere([&owner](const RoutineEntry& entry) { return entry.owner.get() == &owner; });
}

void World::EndRoutinesOf(const Object& object) {
  EndRoutinesWhere([&object](const RoutineEntry& entry) { return entry.object == &object; });
}

void World::RunRoutines(bool fixedStep) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.dead) continue;
    Routine::Handle leaf = entry.routine.Leaf();
    if (!leaf || !WaitIsOver(leaf.promise().wait, time_, fixedStep)) continue;
    ResumeEntry(entry);
  }
  // Entries are dropped only when no routine is executing, because a ResumeEntry further up the
  // stack still holds a reference to its entry.
  if (running_.empty()) std::erase_if(routines_, [](const auto& entry) { return entry->dead; });
}

void World::RunDelayedCalls() {
  for (std::size_t i = 0; i < delayed_.size(); ++i) {
    DelayedCall& call = delayed_[i];
    if (!call.call || !call.owner) {
      call.call = nullptr;
      continue;
    }
    if (time_.frame <= call.afterFrame || time_.game < call.due) continue;
    // Copied, because the call may add delayed calls and so move the entries, which would leave
    // the reference above dangling.
    std::function<void()> fire = call.call;
    // The next time counts from the due time, not from now, so the rhythm does not drift: due at
    // 1.0, every 0.5 and fired at 1.2, it is next due at 1.5. A call fires at most once in a pass,
    // so one that is far behind catches up over several frames.
    if (call.every > 0)
      call.due += call.every;
    else
      call.call = nullptr;
    try {
      fire();
    } catch (const std::exception& e) {
      ReportError(delayed_[i].tag, e.what());
    }
  }
  std::erase_if(delayed_, [](const DelayedCall& call) { return !call.call; });
}

// The frame.

void World::RunStarts() {
  // Components activated by a Started handler join the list and start in this pass. Those not live
  // are kept for a later one.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    Guarded(*c, &Component::Started, "Started");
  }
  std::erase_if(pendingStart_, [](const Ref<Component>& c) { return !c || c->started_; });
}

void World::RunSteps(unsigned step) {
  std::vector<Component*>& list = step == detail::kFrameStep   ? frameSteps_
                                  : step == detail::kFixedStep ? fixedSteps_
                                                               : lateSteps_;
  void (Component::*call)() = step == detail::kFrameStep   ? &Component::Step
                              : step == detail::kFixedStep ? &Component::FixedStep
                                                           : &Component::LateStep;
  // Fixed before the loop, so components attached during the pass are not visited until the next;
  // the second bound covers a list that has shrunk.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if (c && c->live_ && c->started_) Guarded(*c, call, "step");
  }
}

void World::Frame(double realDelta) {
  time_.real += realDelta;
  // Only game time is capped: after a 2 second stall, real time gains 2 and game time 1/3, which
  // gives 16 fixed steps from an empty accumulator instead of 100.
  time_.delta = std::min(realDelta, EngineTime::kMaxFrameDelta);
  time_.game += time_.delta;
  ++time_.frame;

  for (System* system : systems_) system->BeforeSteps();
  RunStarts();
  fixedAccumulator_ += time_.delta;
  // The remainder carries over: 0.05 s gives two steps and leaves 0.01, and another 0.05 then
  // gives three. The small tolerance keeps rounding from putting off a step that is due.
  while (fixedAccumulator_ >= EngineTime::kFixedDelta - 1e-9) {
    fixedAccumulator_ -= EngineTime::kFixedDelta;
    RunSteps(detail::kFixedStep);
    for (System* system : systems_) system->AfterFixedStep();
    RunRoutines(true);
  }
  // Starts what the fixed steps and their routines activated, so it takes part in this frame's
  // steps.
  RunStarts();
  RunSteps(detail::kFrameStep);
  RunRoutines(false);
  RunDelayedCalls();
  RunSteps(detail::kLateStep);
  EndOfFrame();
}

void World::EndOfFrame() {
  for (System* system : systems_) system->EndOfFrame();
  ActivatePendingScene();
  // Handlers may queue more destruction, so both loops run until their queue is empty. The batch
  // holds Refs, since destroying one component can take others in it along.
  while (!pendingDestroyComponents_.empty()) {
    std::vector<Ref<Component>> batch;
    for (Component* c : pendingDestroyComponents_) batch.emplace_back(c);
    pendingDestroyComponents_.clear();
    for (auto& c : batch)
      if (c) DestroyComponentNow(*c);
  }
  while (!pendingDestroy_.empty()) {
    std::vector<Object*> batch;
    batch.swap(pendingDestroy_);
    for (Object* object : batch) DestroyNow(*object);
  }
}

// Works in two passes, children first: everything is deactivated before the first Destroyed runs,
// and nothing is freed until Release. A Destroyed handler can therefore still reach the other
// objects of the tree.
void World::DestroyNow(Object& object) {
  std::vector<Object*> order = Subtree(object);
  for (Object* o : order) o->destroying_ = true;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    for (auto& c : (*it)->components_) Deactivate(*c);
    EndRoutinesOf(**it);
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (auto& c : (*it)->components_) {
      if (c->destroying_) continue;
      c->destroying_ = true;
      StopRoutinesOf(*c);
      if (c->created_) Guarded(*c, &Component::Destroyed, "Destroyed");
    }
  Release(object);
}

void World::Release(Object& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  std::erase(siblings, &object);
  std::vector<Object*> order = Subtree(object);
  for (Object* o : order) {
    for (auto& c : o->components_) {
      Component* leaving = c.get();
      std::erase(frameSteps_, leaving);
      std::erase(fixedSteps_, leaving);
      std::erase(lateSteps_, leaving);
      std::erase(pendingDestroyComponents_, leaving);
    }
    std::erase(pendingDestroy_, o);
  }
  // The set lets one sweep over each list settle membership by lookup. Freeing comes last, since
  // the steps above still read the objects.
  const std::unordered_set<const Object*> gone(order.begin(), order.end());
  std::erase_if(moved_, [&](const Object* o) { return gone.contains(o); });
  std::erase_if(objects_, [&](const std::unique_ptr<Object>& o) { return gone.contains(o.get()); });
}

// Scenes.

void World::RegisterScene(std::string name, SceneBuilder builder) {
  sceneBuilders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return sceneBuilders_.find(name) != sceneBuilders_.end();
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  load->requestedFrame = time_.frame;
  if (!HasScene(load->name)) {
    ReportError("LoadScene", "no scene named " + load->name);
    // The load returned for an unknown name never becomes done, and an earlier pending load stays
    // in place.
    return load;
  }
  // A newer request replaces a pending one, whose done flag then stays false.
  pendingScene_ = load;
  return load;
}

void World::ActivatePendingScene() {
  if (!pendingScene_ || !pendingScene_->allowActivation || time_.frame <= pendingScene_->requestedFrame)
    return;
  // Taken out first, so a LoadScene called by a handler or by the builder becomes a new pending
  // load, to be activated in a later frame.
  std::shared_ptr<SceneLoad> load = std::move(pendingScene_);
  const int oldScene = sceneId_;
  const std::vector<Object*> roots = roots_;
  for (Object* root : roots)
    if (root->scene_ == oldScene) DestroyNow(*root);
  for (System* system : systems_) system->SceneUnloaded(oldScene);
  // Raised after the old scene is gone and before the builder runs, so that new objects carry the
  // new number.
  ++sceneId_;
  sceneName_ = load->name;
  {
    // The inner scope closes the batch before done is set, so whoever sees done finds the scene's
    // components already created and activated.
    Batch batch(*this);
    sceneBuilders_[load->name](*this);
  }
  load->done = true;
}

}  // namespace knoll
