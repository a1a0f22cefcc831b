/*
 * Reads a recipe line by line into the settings of the whole clip and a list of layers. Each line
 * is stripped of its comment and split at white space; its first word either names a clip setting
 * or opens a layer, whose remaining words are keys with values. Keys are checked against tables,
 * and the first error throws a RecipeError. Layers keep their order in the text, and Get and Word
 * supply fallbacks for keys left out.
 */
#include "Recipe.h"

#include <cstdlib>
#include <set>
#include <sstream>

namespace knoll::composer {
namespace {

[[noreturn]] void Fail(int line, const std::string& message) {
  throw RecipeError("line " + std::to_string(line) + ": " + message);
}

bool ReadNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // Parsing has to reach the end of the text, so "12x" fails. Empty text needs its own test,
  // because there the end is reached without a number.
  return !text.empty() && *end == '\0';
}

// Accepts "2..5" as 2 to 5 and a single "3" as 3 to 3. The text is split at the dots before any
// number is parsed, as strtod would take "2." for the first one.
Range ReadRange(int line, const std::string& text) {
  Range range;
  auto dots = text.find("..");
  bool ok = dots == std::string::npos ? ReadNumber(text, range.low)
                                      : ReadNumber(text.substr(0, dots), range.low) &&
                                            ReadNumber(text.substr(dots + 2), range.high);
  if (!ok) Fail(line, "'" + text + "' is not a number or a range like 2..5");
  if (dots == std::string::npos) range.high = range.low;
  if (range.high < range.low) Fail(line, "the range '" + text + "' runs backwards");
  return range;
}

/// The settings of each kind of layer; those that take a word instead of a number are listed apart.
const std::set<std::string>& CommonKeys() {
  static const std::set<std::string> keys = {"level",  "at",   "every", "until", "chance",    "pan",
                                             "attack", "hold", "decay", "swell", "swellrate", "fade"};
  return keys;
}

const std::map<LayerKind, std::set<std::string>>& KindKeys() {
  // A new kind of layer needs an entry here as well as a word in ReadKind, since ParseRecipe looks
  // its kind up with at(), which throws when there is none.
  static const std::map<LayerKind, std::set<std::string>> keys = {
      {LayerKind::noise, {"lowpass", "highpass", "band", "q", "sweep"}},
      {LayerKind::tone, {"freq", "glide", "harmonics", "vibrato", "vibratorate", "tremolo", "tremolodepth"}},
      {LayerKind::bell, {"freq", "bright"}},
      {LayerKind::chirp, {"freq", "syllables", "syllable", "gap", "sweep", "trill", "trilldepth"}},
  };
  return keys;
}

const std::map<std::string, std::set<std::string>>& WordKeys() {
  static const std::map<std::string, std::set<std::string>> keys = {
      {"color", {"white", "pink", "brown"}},
      {"wave", {"sine", "triangle", "square", "saw"}},
  };
  return keys;
}

LayerKind ReadKind(int line, const std::string& word) {
  if (word == "noise") return LayerKind::noise;
  if (word == "tone") return LayerKind::tone;
  if (word == "bell") return LayerKind::bell;
  if (word == "chirp") return LayerKind::chirp;
  // Fail never returns, so no value is needed after it.
  Fail(line, "'" + word + "' is no layer; use noise, tone, bell or chirp");
}

}  // namespace

Range Layer::Get(const std::string& key, double fallback) const {
  auto found = numbers.find(key);
  return found == numbers.end() ? Range{fallback, fallback} : found->second;
}

std::string Layer::Word(const std::string& key, const std::string& fallback) const {
  auto found = words.find(key);
  return found == words.end() ? fallback : found->second;
}

Recipe ParseRecipe(std::string_view text) {
  Recipe recipe;
  std::istringstream in{std::string(text)};
  int line = 0;
  for (std::string content; std::getline(in, content);) {
    // Blank lines and comments are counted too, so an error names the line as seen in an editor.
    ++line;
    if (auto hash = content.find('#'); hash != std::string::npos) content.erase(hash);
    std::istringstream words(content);
    std::vector<std::string> tokens;
    for (std::string token; words >> token;) tokens.push_back(token);
    if (tokens.empty()) continue;
    const std::string& head = tokens[0];
    // A clip setting is recognised only with the right number of words. Anything else, such as
    // "loop yes", falls through to ReadKind and is reported as no layer.
    if (head == "length" && tokens.size() == 2) {
      if (!ReadNumber(tokens[1], recipe.length) || recipe.length <= 0)
        Fail(line, "a length is seconds above 0");
    } else if (head == "loop" && tokens.size() == 1) {
      recipe.loop = true;
    } else if (head == "stereo" && tokens.size() == 1) {
      recipe.stereo = true;
    } else if (head == "seed" && tokens.size() == 2) {
      double seed = 0;
      if (!ReadNumber(tokens[1], seed) || seed < 0) Fail(line, "a seed is a whole number");
      recipe.seed = static_cast<unsigned>(seed);
    } else {
      Layer layer;
      layer.kind = ReadKind(line, head);
      layer.line = line;
      const auto& own = KindKeys().at(layer.kind);
      for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::string& key = tokens[i];
        // The one key without a value. It must be handled before the test below, or it would
        // swallow the next key, or fail at the end of a line.
        if (key == "sustain") {
          layer.sustain = true;
          continue;
        }
        if (i + 1 >= tokens.size()) Fail(line, "'" + key + "' needs a value");
        // Steps past the value, so the loop goes on with the next key. In "tone freq 440 sustain
        // level 0.5" the keys are found at 1, 3 and 4. A key given twice keeps its last value.
        const std::string& value = tokens[++i];
        if (auto word = WordKeys().find(key); word != WordKeys().end()) {
          if (!word->second.count(value)) Fail(line, "'" + value + "' is no " + key);
          layer.words[key] = value;
        } else if (CommonKeys().count(key) || own.count(key)) {
          layer.numbers[key] = ReadRange(line, value);
        } else {
          Fail(line, "a " + head + " layer has no setting '" + key + "'");
        }
      }
      // Checked once the whole line is read, because the keys may come in any order.
      if (layer.sustain && layer.Has("every"))
        Fail(line, "a bed that lasts the whole clip cannot also repeat");
      // The low end is tested, as it is the shortest gap the range allows. Has comes first because
      // the fallback of 0 would otherwise refuse each layer that does not repeat.
      if (layer.Has("every") && layer.Get("every", 0).low <= 0)
        Fail(line, "the gaps between sounds are above 0");
      recipe.layers.push_back(layer);
    }
  }
  if (recipe.layers.empty()) throw RecipeError("a recipe needs at least one layer");
  // This waits for the end of the text, so "loop" may stand before "length".
  if (recipe.loop && recipe.length <= 0) throw RecipeError("a loop needs a length");
  return recipe;
}

}  // namespace knoll::composer
