#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "garden/Objects.h"

namespace knoll {

/// The outcome of adding to the counts: the kind that grows and by how much, or a refusal.
struct ObjectAddition {
  bool refused = false;
  Objects kind = Objects::none;
  int amount = 0;
  /// The counts were full of bird songs already.
  bool songsFull = false;
};

inline constexpr int kMaxBirdSongs = 9999;
inline constexpr int kMaxFruitHearts = 99;
inline constexpr int kStarNoteRefusedAbove = 98;
inline constexpr int kSongsPerLengthening = 50;

/// Applies the caps to adding n of a kind to the counts: bird songs stop at 9999, fruit hearts that would
/// reach 99 are set to 99 and the n go to bird songs instead, star notes stop above 98. A kind never held
/// is entered with n, whatever n is.
ObjectAddition AddWithCaps(std::map<Objects, int>& counts, Objects kind, int n);

/// Counts the collectable objects, saves the counts and tells every view when a count changes.
class ObjectsMaster : public Component {
 public:
  /// Shown for a moment, with the bottle of the light, when a light is gained (scene data).
  Ref<Object> gotLightBottle_tip;
  bool tip9999 = false;
  /// The object-gained sound.
  std::string addObjectSound = "Sound/object-gained";

  static int GetAmount(Objects kind);
  static bool EnoughObject(Objects kind, int n);

  void AddSomeObjectNoSave(Objects kind, int n);
  void AddSomeObject(Objects kind, int n);
  void AddObject(Objects kind);
  void AddObject_Nolimit(Objects kind, int n);
  void RemoveSomeObject(Objects kind, int n);
  void RemoveObject(Objects kind);
  static void SaveObject();
  void PlayFrog();

  void Started() override;

 private:
  /// Shows the bottle of the light just gained.
  void ShowGainedLight(Objects light);

  double lastTime_ = -1, lastTime1_ = -1;
};

}  // namespace knoll
