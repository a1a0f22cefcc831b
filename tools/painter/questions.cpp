// The answer pictures of the card questions: each question shows one part of two species side by side, and
// the player picks the one that belongs to the card's tree. Each picture is the card's own study of that part
// on a small wash of its colour, with no words, so that it reads at the size of a choice.
#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "groups.h"
#include "table.h"

namespace painter {

namespace {

// A picture is 300 by 300 pixels; the game shows it at 1.67 times that on the question panel.
constexpr double kSide = 300;
// The subject is fitted into a box of this many pixels, inside a wash a little larger than the box.
constexpr double kFit = 236, kWashRadius = 138;
// Pixels fainter than this are the soft edges of strokes, not the subject's extent.
constexpr uint32_t kFaint = 24;

/// The box of a canvas's painted pixels, in its pixels from the top left.
struct Box {
  int left, top, right, bottom;
};

Box PaintedBox(const Canvas& canvas) {
  cairo_surface_t* surface = canvas.surface();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface),
      stride = cairo_image_surface_get_stride(surface);
  Box box{width, height, -1, -1};
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x)
      if ((row[x] >> 24) > kFaint)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
  }
  if (box.right < 0) throw std::runtime_error("the study is empty");
  return box;
}

/// The card subject that answers a question about each part.
const std::pair<const char*, int> kParts[] = {{"leaf", 1}, {"fruit", 3}};

int SubjectOf(const std::string& id, const std::string& part) {
  for (const auto& [name, subject] : kParts)
    if (part == name) return subject;
  throw std::runtime_error(id + ": no picture for the part '" + part + "' (leaf or fruit)");
}

void PaintAnswer(Bake& bake, const std::string& path, const Species& s, int subject) {
  Canvas canvas({-kSide / 2, -kSide / 2, kSide, kSide, 1});
  cairo_t* cr = canvas.cr();
  // A species' leaf looks the same in every question that shows it.
  Rng rng(Rng::SeedOf("answer" + s.name + std::to_string(subject)));
  SmoothClosed(cr, Blob(rng, 0, 0, kWashRadius, kWashRadius, 0.04, 16));
  SetColour(cr, Mix(CardTint(s, subject), kPaper, 0.72), 0.9);
  cairo_fill(cr);
  // The card's study of the part, fitted by its painted extent: a compound leaf is long, a fruit small.
  Frame f = CardFrame();
  Canvas study(f);
  PaintCardSubject(study, s, subject, rng);
  Box box = PaintedBox(study);
  double scale = kFit / std::max(box.right - box.left + 1, box.bottom - box.top + 1);
  double midX = f.left * f.pixelsPerUnit + (box.left + box.right + 1) / 2.0;
  double midY = (f.bottom + f.height) * f.pixelsPerUnit - (box.top + box.bottom + 1) / 2.0;
  Stamp(canvas, study, -midX * scale, -midY * scale, scale);
  bake.Write(path, canvas, 0, 0);
}

}  // namespace

void BakeQuestionPictures(Bake& bake, const std::vector<Species>& species,
                          const std::filesystem::path& table) {
  std::set<std::string> seen;
  for (const auto& row : ReadTable(table)) {
    const std::string& id = row["id"];
    if (!seen.insert(id).second) throw std::runtime_error(id + ": the question is asked twice");
    int subject = SubjectOf(id, row["part"]);
    for (int n : {1, 2}) {
      std::string column = "pic" + std::to_string(n), name = row[column];
      const Species* s = nullptr;
      try {
        s = &FindSpecies(species, name);
      } catch (const std::runtime_error& e) {
        throw std::runtime_error(id + " " + column + ": " + e.what());
      }
      PaintAnswer(bake, "QA/" + id + "-" + std::to_string(n), *s, subject);
    }
  }
  if (seen.empty()) throw std::runtime_error(table.string() + ": no questions");
}

}  // namespace painter
