/*
 * Turns a source string into shown text, style spans over it, and a map from each shown byte back
 * to the source. ParseMarkup alternates between copying text up to the next '<' and trying to read
 * a tag there; PlainText copies the whole string and reads no tags. Both copy through Keep, which
 * grows the text and the map together and replaces bytes that are not UTF-8, so the shown text is
 * valid for a layout library. Span offsets count shown bytes, not source bytes.
 */
#include "engine/text/Markup.h"

#include <charconv>
#include <optional>

#include <glib.h>

namespace knoll {
namespace {

struct Tag {
  TextSpan::Kind kind;
  bool closing;
  std::uint32_t rgba = 0;
  float size = 0;
};

// Takes '#' and six or eight hex digits, with or without double quotes round them; anything else
// gives no colour, and the tag is then shown as text.
std::optional<std::uint32_t> ParseColor(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  if (value.empty() || value.front() != '#') return std::nullopt;
  value.remove_prefix(1);
  if (value.size() != 6 && value.size() != 8) return std::nullopt;
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number, 16);
  // The parse stops at the first character that is no hex digit, so "12345g" has to be caught by
  // checking that the end was reached.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  // Six digits get an opaque alpha byte: #ff8000 becomes 0xff8000ff.
  return value.size() == 6 ? (number << 8) | 0xffu : number;
}

std::optional<float> ParseSize(std::string_view value) {
  float size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
  return size;
}

/// The tag that `body` (the text between '<' and '>') names, if it is one that is obeyed.
std::optional<Tag> ReadTag(std::string_view body) {
  if (body == "b") return Tag{TextSpan::Kind::Bold, false};
  if (body == "/b") return Tag{TextSpan::Kind::Bold, true};
  if (body == "/color") return Tag{TextSpan::Kind::Color, true};
  if (body == "/size") return Tag{TextSpan::Kind::Size, true};
  if (body.starts_with("color="))
    if (auto rgba = ParseColor(body.substr(6))) return Tag{TextSpan::Kind::Color, false, *rgba};
  if (body.starts_with("size="))
    if (auto size = ParseSize(body.substr(5))) return Tag{TextSpan::Kind::Size, false, 0, *size};
  return std::nullopt;
}

/// Shown in place of a byte that is not UTF-8, which a text from another player may hold.
constexpr std::string_view kReplacement = "\uFFFD";

// Appends source[from, to) to the shown text. Each byte added to `shown` gets one entry in
// `sourceOf`; SourceStart relies on the two having equal lengths.
void Keep(MarkedText& out, std::string_view source, std::size_t from, std::size_t to) {
  std::size_t i = from;
  while (i < to) {
    const gunichar c = g_utf8_get_char_validated(source.data() + i, static_cast<gssize>(to - i));
    // GLib returns -1 for a malformed sequence and -2 for one cut off before the end of the range.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      out.shown += kReplacement;
      // The replacement is three bytes long, and all three map to the single source byte they
      // stand for.
      out.sourceOf.insert(out.sourceOf.end(), kReplacement.size(), i);
      // Moves on by one byte only, so a valid character right after the bad byte is still read.
      ++i;
      continue;
    }
    const std::size_t length = static_cast<unsigned char>(g_utf8_skip[static_cast<unsigned char>(source[i])]);
    for (std::size_t k = 0; k < length; ++k) {
      out.shown.push_back(source[i + k]);
      out.sourceOf.push_back(i + k);
    }
    i += length;
  }
}

}  // namespace

std::size_t MarkedText::SourceStart(std::size_t shownByte) const {
  if (shownByte == 0 || sourceOf.empty()) return 0;
  if (shownByte >= sourceOf.size()) return sourceOf.back() + 1;
  // In "a<b>b</b>" the shown text is "ab" and the map is {0, 4}. Shown byte 1 gives 0 + 1 = 1, the
  // start of "<b>", where its own entry would give 4 and lose the tag.
  return sourceOf[shownByte - 1] + 1;
}

MarkedText ParseMarkup(std::string_view source) {
  MarkedText out;
  out.shown.reserve(source.size());
  out.sourceOf.reserve(source.size());
  std::vector<std::size_t> open;  // indices into out.spans of the spans not yet closed
  std::size_t at = 0;
  while (at < source.size()) {
    const std::size_t lt = source.find('<', at);
    if (lt == std::string_view::npos) {
      Keep(out, source, at, source.size());
      break;
    }
    Keep(out, source, at, lt);
    const std::size_t gt = source.find('>', lt + 1);
    const std::optional<Tag> tag =
        gt == std::string_view::npos ? std::nullopt : ReadTag(source.substr(lt + 1, gt - lt - 1));
    if (!tag) {
      // Shows just the '<' and resumes right after it, so a real tag further on is still found: in
      // "1 < 2 <b>x</b>" the first '<' pairs with the '>' of "<b>", yet "<b>" is obeyed.
      Keep(out, source, lt, lt + 1);
      at = lt + 1;
      continue;
    }
    at = gt + 1;
    if (!tag->closing) {
      open.push_back(out.spans.size());
      out.spans.push_back({tag->kind, out.shown.size(), out.shown.size(), tag->rgba, tag->size});
      continue;
    }
    // Closes the innermost open span of the same kind, so tags need not nest: in
    // "<b><size=40>x</b>y" bold ends after x and the size runs on to the end.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (out.spans[*it].kind == tag->kind) {
        out.spans[*it].end = out.shown.size();
        // A reverse iterator's base lies one past its element, hence the step before erasing.
        open.erase(std::next(it).base());
        break;
      }
  }
  for (std::size_t index : open) out.spans[index].end = out.shown.size();
  return out;
}

MarkedText PlainText(std::string_view source) {
  MarkedText out;
  Keep(out, source, 0, source.size());
  return out;
}

int CharacterCount(std::string_view text, std::size_t bytes) {
  int count = 0;
  // Counts the bytes that begin a character; a limit that falls inside a character still counts
  // that character.
  for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) ++count;
  return count;
}

}  // namespace knoll
