/*
 * Paints whole trees in memory and judges the pixels: repeated painting must give identical bytes,
 * and the opaque share of the picture must follow the seasons as each species' data says.
 */
#include "tree.h"

#include <gtest/gtest.h>

#include <cstring>

namespace painter {
namespace {

const std::filesystem::path kDir = KNOLL_SPECIES_DIR;

std::vector<unsigned char> Pixels(const Species& s, Season season, Dress dress) {
  Canvas canvas(TreeFrame(s));
  PaintTree(canvas, s, season, dress);
  // Cairo requires a flush before its pixel memory is read directly.
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  size_t size = static_cast<size_t>(cairo_image_surface_get_stride(canvas.surface())) *
                cairo_image_surface_get_height(canvas.surface());
  return {data, data + size};
}

// Alpha is byte 3 of each four-byte pixel on a little-endian machine; more than 128 counts as
// covered.
double Covered(const std::vector<unsigned char>& argb) {
  size_t opaque = 0;
  for (size_t i = 3; i < argb.size(); i += 4) opaque += argb[i] > 128;
  return static_cast<double>(opaque) / (argb.size() / 4);
}

TEST(Tree, TheSameSourcesPaintTheSamePixels) {
  std::vector<Species> all = LoadSpecies(kDir / "traits.csv", kDir / "looks.csv");
  for (const char* name : {"ginkgo", "ficus"}) {
    const Species* s = nullptr;
    for (const auto& candidate : all)
      if (candidate.name == name) s = &candidate;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Pixels(*s, kAutumn, Dress::Season), Pixels(*s, kAutumn, Dress::Season)) << name;
  }
}

TEST(Tree, WinterBaresTheDeciduousAndKeepsTheEvergreen) {
  std::vector<Species> all = LoadSpecies(kDir / "traits.csv", kDir / "looks.csv");
  for (const auto& s : all) {
    // Both pictures use the species' one frame, so their shares compare directly: with 0.30 in
    // summer, an evergreen needs over 0.24 in winter, a bare tree under 0.225.
    double summer = Covered(Pixels(s, kSummer, Dress::Season)),
           winter = Covered(Pixels(s, kWinter, Dress::Season));
    EXPECT_GT(summer, 0.08) << s.name << " has hardly any crown";
    if (s.evergreen) {
      EXPECT_GT(winter, summer * 0.8) << s.name << " loses its leaves";
    } else if (!s.foliage[kWinter] && !s.bloomIn[kWinter]) {
      // Bare wood still covers part of the crown's space; the fine twigs of a conifer cover more.
      EXPECT_LT(winter, summer * 0.75) << s.name << " keeps its leaves";
    }
  }
}

}  // namespace
}  // namespace painter
