#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace knoll::composer {

struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value that may be drawn afresh for each sound: "3" is always 3, "2..5" lies anywhere between.
struct Range {
  double low = 0;
  double high = 0;
};

enum class LayerKind { noise, tone, bell, chirp };

/// One strand of a synthesised sound: a bed that runs through the whole clip, or sounds that fall
/// once or again and again.
struct Layer {
  LayerKind kind = LayerKind::tone;
  int line = 0;
  std::map<std::string, Range> numbers;
  std::map<std::string, std::string> words;
  bool sustain = false;  ///< a bed that lasts the whole clip

  bool Has(const std::string& key) const { return numbers.count(key) > 0; }
  Range Get(const std::string& key, double fallback) const;
  std::string Word(const std::string& key, const std::string& fallback) const;
};

/// A sound made from layers: its length, whether it loops, how many channels it has and the seed of
/// its chance, so that the same recipe always makes the same sound.
struct Recipe {
  double length = 0;  ///< seconds; 0 means as long as its sounds last
  bool loop = false;
  bool stereo = false;
  unsigned seed = 1;
  std::vector<Layer> layers;
};

/// Reads a recipe; an unknown word or a value out of its range is reported with its line.
Recipe ParseRecipe(std::string_view text);

}  // namespace knoll::composer
