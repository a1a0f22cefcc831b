#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneLoad.h"

namespace knoll {

/// The clocks of a run. Game time stands still within a frame; both start at 0 at launch.
struct EngineTime {
  static constexpr double kFixedDelta = 0.02;
  /// A long pause (a stalled machine, rest mode at one frame a second) advances game time by at most this.
  static constexpr double kMaxFrameDelta = 1.0 / 3.0;
  double game = 0;
  double real = 0;
  double delta = 0;
  long long frame = 0;
};

/// A part of the engine that works at fixed points of each frame: input, physics, audio, HTTP.
class System {
 public:
  virtual ~System() = default;
  virtual void BeforeSteps() {}     // input and tap handlers
  virtual void AfterFixedStep() {}  // physics
  virtual void EndOfFrame() {}      // pumping devices
  virtual void SceneUnloaded(int /*scene*/) {}
};

/// Everything of one run of the game: its objects and scenes, its clocks and routines, and the records of
/// what lasts for the run (the statics of each owner), so that a second launch in the same process starts
/// clean.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Ends the run: every object is deactivated and destroyed, then the run's records go.
  ~World();
  /// The first half of the end: routines stop and every object is deactivated and destroyed, while the
  /// systems that their components use are still there.
  void End();

  const EngineTime& Time() const { return time_; }

  // Objects.
  Object& Create(std::string name, Object* parent = nullptr);
  /// Destroys the object and its children at the end of this frame, after their Deactivated.
  void Destroy(Object& object);
  void Destroy(Component& component);
  /// The first active object of that name.
  Object* Find(std::string_view name) const;
  /// Every active, enabled component of type T in the world.
  template <class T>
  std::vector<T*> FindAll() const;
  const std::vector<Object*>& Roots() const { return roots_; }
  void KeepAcrossLoads(Object& object);
  /// The objects whose transform or parent was set since the last call, each once. Their children moved
  /// with them. Physics takes this list at each fixed step.
  std::vector<Object*> TakeMoved();

  /// While a batch is open, new components wait; when the last batch closes they are created and
  /// activated in the order they were added, so that a scene or template is whole before its first step.
  class Batch {
   public:
    explicit Batch(World& world) : world_(world) { ++world_.batchDepth_; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { world_.CloseBatch(); }

   private:
    World& world_;
  };

  // Scenes.
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  /// Loads a scene in place of the current one. It becomes active at the end of a later frame once its
  /// activation is allowed; objects kept across loads stay.
  std::shared_ptr<SceneLoad> LoadScene(std::string name);
  const std::string& SceneName() const { return sceneName_; }
  int SceneId() const { return sceneId_; }

  /// One frame: input, fixed steps, per-frame steps, routines and delayed calls, late steps, then the end of
  /// frame (scene activation and destruction). Drawing is the caller's.
  void Frame(double realDelta);

  // Systems, called at their points of the frame in the order they were added.
  void AddSystem(System& system) { systems_.push_back(&system); }
  void RemoveSystem(System& system) { std::erase(systems_, &system); }

  /// The record of what lasts for this run for one owner, made on first use.
  template <class T>
  T& Statics();

  /// Where errors that escape a step or a routine go, after they are logged.
  std::function<void(const std::string&)> onError;
  void ReportError(std::string_view where, std::string_view what);

  /// Calls `step` on the component, catching what escapes it.
  void Guarded(Component& component, void (Component::*step)(), std::string_view name);

 private:
  friend class Object;
  friend class Component;

  struct RoutineEntry {
    RoutineId id;
    Routine routine;
    Ref<Component> owner;
    const Object* object;
    bool dead = false;
  };
  struct DelayedCall {
    Ref<Component> owner;
    std::string tag;
    double due;
    double every;  // 0: once
    long long afterFrame;
    std::function<void()> call;
  };

  void Attached(Component& component, unsigned steps);
  void CloseBatch();
  void CreateAndActivate(Component& component);
  void ActivityChanged(Object& object);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void EndRoutinesOf(const Object& object);
  /// Ends the routines that `which` picks; one that is executing now ends after its step.
  void EndRoutinesWhere(const std::function<bool(const RoutineEntry&)>& which);
  void RunStarts();
  void RunSteps(unsigned step);
  void RunRoutines(bool fixedStep);
  void ResumeEntry(RoutineEntry& entry);
  bool IsRunning(const RoutineEntry& entry) const;
  void RunDelayedCalls();
  void EndOfFrame();
  void ActivatePendingScene();
  void DestroyNow(Object& object);
  void DestroyComponentNow(Component& component);
  void Release(Object& object);
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& owner);

  EngineTime time_;
  double fixedAccumulator_ = 0;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Object*> pendingDestroy_;
  std::vector<Object*> moved_;
  std::vector<Component*> pendingDestroyComponents_;
  std::vector<Component*> pendingCreate_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> frameSteps_, fixedSteps_, lateSteps_;
  int batchDepth_ = 0;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  RoutineId nextRoutine_ = 1;
  /// The routines executing now, outermost first: one that starts another is still on the stack, and a
  /// routine on the stack is only marked to end, never destroyed mid-step.
  std::vector<RoutineEntry*> running_;
  std::vector<DelayedCall> delayed_;
  std::vector<System*> systems_;
  std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
  std::string sceneName_;
  int sceneId_ = 0;
  std::shared_ptr<SceneLoad> pendingScene_;
  /// Each owner's record in the slot of its type's number, and the numbers in the order they were made.
  std::vector<std::shared_ptr<void>> statics_;
  std::vector<std::size_t> staticsOrder_;
  World* previous_ = nullptr;
  bool ending_ = false;
};

/// The world of the run in progress.
World& CurrentWorld();

template <class T>
std::vector<T*> World::FindAll() const {
  std::vector<T*> found;
  for (const Object* root : roots_)
    for (T* component : root->GetAllInChildren<T>(false))
      if (component->IsEnabled()) found.push_back(component);
  return found;
}

namespace detail {
/// A new number for a type of record, counted over the process.
std::size_t NextStaticsSlot();
/// The number of the record type `T`, the same in every world. The records are reached many times a frame,
/// so they are found by this number, not looked up by type.
template <class T>
std::size_t StaticsSlot() {
  static const std::size_t slot = NextStaticsSlot();
  return slot;
}
}  // namespace detail

template <class T>
T& World::Statics() {
  const std::size_t slot = detail::StaticsSlot<T>();
  if (slot < statics_.size() && statics_[slot]) return *static_cast<T*>(statics_[slot].get());
  // Made before its slot is taken, as a record may reach others while it is made.
  auto made = std::make_shared<T>();
  if (slot >= statics_.size()) statics_.resize(slot + 1);
  statics_[slot] = made;
  staticsOrder_.push_back(slot);
  return *made;
}

/// Shorthand for the run's record of one owner.
template <class T>
T& Statics() {
  return CurrentWorld().Statics<T>();
}

}  // namespace knoll
