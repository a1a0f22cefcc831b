#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"

struct SDL_Renderer;
typedef struct _PangoLayout PangoLayout;

namespace knoll {

enum class TextAlign { Left, Center, Right };

/// Where a shown line begins in the text as it was given (markup included): as a character index and as a
/// byte offset.
struct LineStart {
  int character;
  std::size_t byte;
};

/// Lays out a text in the game's fonts (shaping, CJK line breaking, emoji from the colour font) at a font
/// size and a width in the layout's units, and keeps a picture of it as a texture that is made again only
/// when the text, the size, the width or the colour changes. The alpha of the colour is left to the drawing,
/// so a fade costs nothing here.
class TextLayout {
 public:
  /// The families tried in turn for each character; emoji come from the system's fallback. Naming the emoji
  /// font here would draw digits and spaces from it, with its wide advances.
  static constexpr const char* kFonts = "LXGW WenKai, Noto Sans CJK SC";

  /// The largest side of a picture, in device pixels, that every renderer takes.
  static constexpr int kMaxPicture = 8192;

  TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;
  ~TextLayout();

  /// A text of the game, whose `<b>`, `<color>` and `<size>` tags are obeyed.
  void SetMarkup(std::string_view text);
  /// A text a player wrote, shown exactly as typed.
  void SetPlain(std::string_view text);
  void SetFontSize(float size);
  /// The width lines wrap at; 0 or less for lines that never wrap.
  void SetWidth(float width);
  /// The height of the box, which decides how many lines show; 0 or less for no limit.
  void SetHeight(float height);
  void SetAlign(TextAlign align);
  void SetColor(Color color);

  const std::string& Source() const { return source_; }
  /// The text as it is shown, tags taken out.
  const std::string& Shown() const { return marked_.shown; }

  int LineCount();
  /// The lines that fit whole in the box's height (all of them without a height).
  int VisibleLineCount();
  /// Where the i-th line begins in the source.
  LineStart LineStartAt(int line);
  /// The size of the whole laid-out text.
  glm::vec2 Size();
  /// The height of the visible lines.
  float VisibleHeight();
  /// The caret before the shown byte, as the top and the bottom of a line at an x, in layout units.
  void Caret(std::size_t shownByte, glm::vec2& top, float& height);
  /// The stretches of the lines that show the shown bytes [begin, end), each as (left, top, right, bottom).
  void Ranges(std::size_t begin, std::size_t end, std::vector<glm::vec4>& out);
  /// The shown byte nearest to a point of the layout.
  std::size_t ByteAt(glm::vec2 point);

  /// The picture of the visible lines at `scale` device pixels per layout unit; null for an empty text.
  const Texture* Picture(SDL_Renderer* renderer, float scale);
  /// How many times the picture has been made.
  int PicturesMade() const { return picturesMade_; }

 private:
  struct Line {
    std::size_t shownStart;
    float top, bottom;
  };
  void SetSource(std::string_view text, bool markup);
  void Refresh();
  void Changed();

  PangoLayout* layout_ = nullptr;
  std::string source_;
  bool markup_ = true;
  MarkedText marked_;
  float fontSize_ = 32, width_ = 0, height_ = 0;
  TextAlign align_ = TextAlign::Left;
  Color color_;
  bool dirty_ = true;
  bool pictureDirty_ = true;
  std::vector<Line> lines_;
  glm::vec2 size_{0, 0};
  std::unique_ptr<Texture> picture_;
  float pictureScale_ = 0;
  int picturesMade_ = 0;
  int pictureLines_ = 0;
  std::vector<unsigned char> pixels_;
};

}  // namespace knoll
