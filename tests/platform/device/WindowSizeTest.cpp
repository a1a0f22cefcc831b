#include "platform/device/WindowSize.h"

#include <gtest/gtest.h>

namespace knoll::platform {
namespace {

double Aspect(Size size) {
  return static_cast<double>(size.width) / size.height;
}

TEST(WindowSize, DefaultFitsTheUsableHeightInPortrait) {
  struct Case {
    Size usable;
    Size expected;
  };
  const Case cases[] = {
      {{1920, 1050}, {456, 987}},         // a landscape desktop: the height decides
      {{400, 2000}, {400, 867}},          // a narrow screen: the width decides
      {{300, 300}, MinimumWindowSize()},  // a tiny screen still gets the smallest usable window
  };
  for (const Case& c : cases) {
    const Size size = DefaultWindowSize(c.usable);
    EXPECT_EQ(size, c.expected) << c.usable.width << "x" << c.usable.height;
    EXPECT_NEAR(Aspect(size), kPortraitAspect, 0.003);
  }
}

TEST(WindowSize, ResizeKeepsTheDimensionThePlayerDragged) {
  const Size before{450, 975};
  EXPECT_EQ(AspectCorrected({600, 980}, before), (Size{600, 1300}));    // dragged wider
  EXPECT_EQ(AspectCorrected({455, 780}, before), (Size{360, 780}));     // dragged shorter
  EXPECT_EQ(AspectCorrected({100, 100}, before), MinimumWindowSize());  // never below the smallest
  EXPECT_EQ(AspectCorrected(before, before), before);                   // already in shape: no change
}

}  // namespace
}  // namespace knoll::platform
