/*
 * Wraps a Pango layout and draws it through Cairo into an SDL texture. Setters store a value and
 * mark what it makes stale; the work waits until a measurement or the picture is asked for.
 * Refresh then rebuilds the layout, the line table and the size, and Picture redraws if the
 * colour, the scale, the number of visible lines or the layout has changed. Byte offsets passed to
 * and from Pango refer to the shown text, and LineStartAt maps them back to the source. Pango's
 * integer units are converted to floats on the way out.
 */
#include "engine/text/TextLayout.h"

#include <cmath>

#include <SDL.h>
#include <pango/pangocairo.h>

namespace knoll {
namespace {

/// One font map and context for every layout: fontconfig is asked once, and hinting is off so that a text
/// breaks into the same lines at every scale it is drawn at.
PangoContext* SharedContext() {
  // Built at the first call and kept for the life of the program.
  static PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* made = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    // Rounding would move glyphs to whole units and change line widths.
    pango_context_set_round_glyph_positions(made, FALSE);
    return made;
  }();
  return context;
}

PangoAttrList* Attributes(const MarkedText& text) {
  PangoAttrList* list = pango_attr_list_new();
  for (const TextSpan& span : text.spans) {
    // An empty pair such as "<b></b>" styles nothing.
    if (span.begin >= span.end) continue;
    PangoAttribute* attr = nullptr;
    PangoAttribute* alpha = nullptr;
    switch (span.kind) {
      case TextSpan::Kind::Bold:
        attr = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
        break;
      case TextSpan::Kind::Color: {
        // Widens 8 bits to Pango's 16 so that the ends match: 255 * 257 = 65535, and 128 becomes
        // 32896.
        const auto byte = [&](int shift) { return ((span.rgba >> shift) & 0xff) * 257; };
        attr = pango_attr_foreground_new(byte(24), byte(16), byte(8));
        // Pango's foreground colour has no alpha, so alpha goes in as an attribute of its own over
        // the same range.
        alpha = pango_attr_foreground_alpha_new(byte(0));
        break;
      }
      case TextSpan::Kind::Size:
        attr = pango_attr_size_new_absolute(static_cast<int>(span.size * PANGO_SCALE));
        break;
    }
    for (PangoAttribute* a : {attr, alpha}) {
      if (!a) continue;
      a->start_index = static_cast<guint>(span.begin);
      a->end_index = static_cast<guint>(span.end);
      // The list takes ownership of the attribute, so it is not freed here.
      pango_attr_list_insert(list, a);
    }
  }
  return list;
}

float Units(int pango) {
  return static_cast<float>(pango) / PANGO_SCALE;
}

}  // namespace

TextLayout::TextLayout() : layout_(pango_layout_new(SharedContext())) {
  // Lines break between words, and inside a word when it is too long for a line by itself.
  pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
}

TextLayout::~TextLayout() {
  g_object_unref(layout_);
}

void TextLayout::SetSource(std::string_view text, bool markup) {
  // The mode is compared too, since the same string gives other shown text and spans when its tags
  // are not obeyed.
  if (text == source_ && markup == markup_) return;
  source_ = text;
  markup_ = markup;
  marked_ = markup ? ParseMarkup(source_) : PlainText(source_);
  Changed();
}

void TextLayout::SetMarkup(std::string_view text) {
  SetSource(text, true);
}
void TextLayout::SetPlain(std::string_view text) {
  SetSource(text, false);
}

void TextLayout::SetFontSize(float size) {
  // A size of zero or less is ignored and the former one stays.
  if (size == fontSize_ || size <= 0) return;
  fontSize_ = size;
  Changed();
}

void TextLayout::SetWidth(float width) {
  if (width == width_) return;
  width_ = width;
  Changed();
}

void TextLayout::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;  // only which lines show depends on it, not the layout
}

void TextLayout::SetAlign(TextAlign align) {
  if (align == align_) return;
  align_ = align;
  Changed();
}

void TextLayout::SetColor(Color color) {
  if (color.r == color_.r && color.g == color_.g && color.b == color_.b) {
    // The picture is drawn without this alpha, so it stays valid when alpha alone changes.
    color_.a = color.a;
    return;
  }
  color_ = color;
  pictureDirty_ = true;
}

void TextLayout::Changed() {
  dirty_ = true;
  pictureDirty_ = true;
}

// Brings the layout up to date if a setter marked it. Methods that read `layout_`, `lines_` or
// `size_` must come through here first, directly or through another method; several setters in a
// row then cost one layout.
void TextLayout::Refresh() {
  if (!dirty_) return;
  dirty_ = false;
  PangoFontDescription* font = pango_font_description_from_string(kFonts);
  pango_font_description_set_absolute_size(font, fontSize_ * PANGO_SCALE);
  pango_layout_set_font_description(layout_, font);
  pango_font_description_free(font);
  // Pango takes -1 as no wrapping; otherwise the width is in its units, 1024 to one of ours.
  pango_layout_set_width(layout_, width_ > 0 ? static_cast<int>(width_ * PANGO_SCALE) : -1);
  pango_layout_set_alignment(layout_, align_ == TextAlign::Left     ? PANGO_ALIGN_LEFT
                                      : align_ == TextAlign::Center ? PANGO_ALIGN_CENTER
                                                                    : PANGO_ALIGN_RIGHT);
  pango_layout_set_text(layout_, marked_.shown.data(), static_cast<int>(marked_.shown.size()));
  PangoAttrList* attributes = Attributes(marked_);
  pango_layout_set_attributes(layout_, attributes);
  // The layout holds its own reference to the list, so this one is given back.
  pango_attr_list_unref(attributes);

  lines_.clear();
  PangoLayoutIter* it = pango_layout_get_iter(layout_);
  // Pango gives even an empty text one line, so the body may run before the first test and
  // `lines_` ends up with at least one entry.
  do {
    int top = 0, bottom = 0;
    // These ranges share out the space between lines, so one line's bottom is the next one's top.
    pango_layout_iter_get_line_yrange(it, &top, &bottom);
    const PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
    lines_.push_back({static_cast<std::size_t>(line->start_index), Units(top), Units(bottom)});
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);

  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  // A wrapped text reports the full wrap width, which leaves centred and right-aligned lines their
  // place in the picture.
  size_ = {width_ > 0 ? width_ : Units(logical.x + logical.width), Units(logical.height)};
}

int TextLayout::LineCount() {
  Refresh();
  return static_cast<int>(lines_.size());
}

int TextLayout::VisibleLineCount() {
  Refresh();
  // With a height of 100 and lines ending at 40, 80 and 120, two lines show; a line that fits only
  // in part is left out.
  if (height_ <= 0) return static_cast<int>(lines_.size());
  constexpr float kSlack = 0.01f;  // a line that ends at the box's bottom fits
  int count = 0;
  while (count < static_cast<int>(lines_.size()) && lines_[count].bottom <= height_ + kSlack) ++count;
  return count;
}

LineStart TextLayout::LineStartAt(int line) {
  Refresh();
  // A line outside the table gives the end of the source, so the start of line i + 1 also serves
  // as the end of the last line.
  if (line < 0 || line >= static_cast<int>(lines_.size()))
    return {CharacterCount(source_, source_.size()), source_.size()};
  const std::size_t byte = marked_.SourceStart(lines_[line].shownStart);
  return {CharacterCount(source_, byte), byte};
}

glm::vec2 TextLayout::Size() {
  Refresh();
  return size_;
}

float TextLayout::VisibleHeight() {
  const int visible = VisibleLineCount();
  return visible > 0 ? lines_[visible - 1].bottom : 0;
}

void TextLayout::Caret(std::size_t shownByte, glm::vec2& top, float& height) {
  Refresh();
  PangoRectangle strong;
  // An offset past the end puts the caret after the last character.
  pango_layout_get_cursor_pos(layout_, static_cast<int>(std::min(shownByte, marked_.shown.size())), &strong,
                              nullptr);
  top = {Units(strong.x), Units(strong.y)};
  height = Units(strong.height);
}

void TextLayout::Ranges(std::size_t begin, std::size_t end, std::vector<glm::vec4>& out) {
  Refresh();
  out.clear();
  if (begin >= end) return;
  PangoLayoutIter* it = pango_layout_get_iter(layout_);
  std::size_t line = 0;
  do {
    const PangoLayoutLine* row = pango_layout_iter_get_line_readonly(it);
    const std::size_t rowBegin = static_cast<std::size_t>(row->start_index);
    const std::size_t rowEnd = rowBegin + static_cast<std::size_t>(row->length);
    if (rowEnd >= begin && rowBegin <= end && line < lines_.size()) {
      int* ranges = nullptr;
      int count = 0;
      // The range is cut to the row because Pango would stretch one that goes beyond it to the
      // layout's edge. A row of mixed writing directions may give several stretches for one range.
      pango_layout_line_get_x_ranges(const_cast<PangoLayoutLine*>(row),
                                     static_cast<int>(std::max(begin, rowBegin)),
                                     static_cast<int>(std::min(end, rowEnd)), &ranges, &count);
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(it, nullptr, &logical);
      for (int i = 0; i < count; ++i)
        out.push_back(
            {Units(ranges[2 * i]), lines_[line].top, Units(ranges[2 * i + 1]), lines_[line].bottom});
      // Pango allocates the array and leaves it to the caller to free.
      g_free(ranges);
    }
    ++line;
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
}

std::size_t TextLayout::ByteAt(glm::vec2 point) {
  Refresh();
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(layout_, static_cast<int>(point.x * PANGO_SCALE),
                           static_cast<int>(point.y * PANGO_SCALE), &index, &trailing);
  std::size_t byte = static_cast<std::size_t>(index);
  // A trailing hit means after that character: step over its bytes.
  for (; trailing > 0 && byte < marked_.shown.size(); --trailing) {
    // With "é", two bytes long, index 0 and trailing 1 lead to byte 2.
    ++byte;
    while (byte < marked_.shown.size() && (static_cast<unsigned char>(marked_.shown[byte]) & 0xc0) == 0x80)
      ++byte;
  }
  return byte;
}

const Texture* TextLayout::Picture(SDL_Renderer* renderer, float scale) {
  Refresh();
  if (marked_.shown.empty() || scale <= 0) return nullptr;
  const int lines = VisibleLineCount();
  // SetHeight sets no dirty flag; its effect is noticed here through the number of visible lines.
  if (!pictureDirty_ && picture_ && scale == pictureScale_ && lines == pictureLines_) return picture_.get();
  pictureDirty_ = false;
  pictureScale_ = scale;
  pictureLines_ = lines;
  ++picturesMade_;

  // Only the lines that show are drawn, and never more than a texture may hold: a whole book may be put in a
  // small box to be cut into pages.
  const int width = std::clamp(static_cast<int>(std::ceil(size_.x * scale)), 1, kMaxPicture);
  // Rounding up keeps the last partial pixel, so 100.2 units at scale 1.5 take 151 pixels; the
  // lower bound avoids an empty surface.
  const int height = std::clamp(static_cast<int>(std::ceil(VisibleHeight() * scale)), 1, kMaxPicture);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  cairo_scale(cairo, scale, scale);
  cairo_set_source_rgb(cairo, std::clamp(color_.r, 0.0f, 1.0f), std::clamp(color_.g, 0.0f, 1.0f),
                       std::clamp(color_.b, 0.0f, 1.0f));
  // Has to follow cairo_scale, because it fits the layout to the transformation now in force.
  pango_cairo_update_layout(cairo, layout_);
  pango_cairo_show_layout(cairo, layout_);
  cairo_destroy(cairo);
  // Cairo must finish pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);

  // Cairo keeps alpha premultiplied, and the software renderer knows only straight alpha.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  pixels_.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned char* in = data + y * stride + x * 4;
      unsigned char* out = pixels_.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      const unsigned a = in[3];
      // Divides the alpha out again, with a / 2 for rounding: a channel of 64 at alpha 128 gives
      // (16320 + 64) / 128 = 128. Fully transparent pixels become 0, which also avoids dividing by
      // zero.
      for (int c = 0; c < 3; ++c)
        out[c] = a ? static_cast<unsigned char>(std::min(255u, (in[c] * 255u + a / 2) / a)) : 0;
      out[3] = static_cast<unsigned char>(a);
    }
  cairo_surface_destroy(surface);

  // A texture of the same size is reused and only its pixels are replaced. The layout owns it, so
  // a pointer returned earlier ends when a picture of another size is made.
  if (!picture_ || picture_->Width() != width || picture_->Height() != height) {
    picture_.reset();
    SDL_Texture* handle = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                       SDL_TEXTUREACCESS_STATIC, width, height)
                                   : nullptr;
    // SDL does not blend a new texture by default, and the text's transparent background would
    // cover what lies behind it.
    if (handle) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    picture_ = std::make_unique<Texture>(handle, width, height);
  }
  // Without a renderer the picture has a size but no handle, and there is nothing to upload to.
  if (picture_->Handle()) SDL_UpdateTexture(picture_->Handle(), nullptr, pixels_.data(), width * 4);
  return picture_.get();
}

}  // namespace knoll
