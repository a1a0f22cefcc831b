#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiText;
class Object;

/// The toast's size in canvas pixels and how long it shows.
struct ToastLayout {
  float width = 0;
  float height = 0;
  double seconds = 0;
};

/// The toast's weighted length: a character outside ASCII, and '?' itself, count 2; any other 1.
int ToastWeight(std::string_view text);

/// Sizes the toast to its text: 90 + 20 per weighted character wide (at most 800), 80 per row of 15 weighted
/// characters plus 10 high (a row more for a line break, 80 for a text of 40 rows or more), shown 0.1 s per
/// weighted character within 1 to 8 s.
ToastLayout ToastSize(std::string_view text);

/// The one toast of a scene: a short message that sizes itself to its text, shows for a time that grows with
/// it, plays its sound and fades away.
class Tip_Disposable : public Component {
 public:
  /// Path of the toast's sound (scene data).
  std::string tipSound = "Sound/toast-chime";

  void Started() override;
  void Activated() override;

  static void Show(std::string_view content);
  static void ShowMenucsv(std::string_view id);
};

struct Tip_DisposableState {
  Ref<UiText> text;
  Ref<Object> g_o;
  std::string tip_Sound;
};

}  // namespace knoll
