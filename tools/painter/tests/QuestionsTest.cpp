/*
 * Runs the question baker on small tables and compares the files it leaves behind. Each test gets
 * its own scratch directory, and the fixture's Bake writes the table, paints it into a named
 * subdirectory and returns the sprite rows as text. Baking the same rows under two names lets a
 * test compare the pictures byte for byte.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "groups.h"

namespace painter {
namespace {

const std::filesystem::path kDir = KNOLL_SPECIES_DIR;

class Questions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name keeps the tests' directories apart, and clearing first removes
    // anything an interrupted run left.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("questions-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  /// Bakes a question table of the given rows into OUT, and returns the sprite rows it wrote.
  std::string Bake(const std::string& rows, const std::string& out) {
    // The temporary stream closes at the end of this statement, so the table is complete on disk
    // before the baker reads it.
    std::ofstream(dir_ / "qa.csv") << "id,en,part,pic1,pic2\n" << rows;
    // The namespace is needed because the fixture's own Bake method hides the type's name.
    painter::Bake bake(dir_ / out);
    BakeQuestionPictures(bake, species_, dir_ / "qa.csv");
    bake.WriteRows(dir_ / (out + ".rows"));
    return Read(dir_ / (out + ".rows"));
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path dir_;
  // GoogleTest builds a new fixture for each test, so the species are loaded again each time.
  std::vector<Species> species_ = LoadSpecies(kDir / "traits.csv", kDir / "looks.csv");
};

TEST_F(Questions, PaintsBothAnswersOfEachRowTheSameEachTime) {
  const std::string rows =
      "ginkgo-leaf,Which leaf?,leaf,ginkgo,pinus\nmalus-fruit,Which fruit?,fruit,malus,morus\n";
  EXPECT_EQ(Bake(rows, "a"),
            "QA/ginkgo-leaf-1,300,300,0.5,0.5,1\nQA/ginkgo-leaf-2,300,300,0.5,0.5,1\n"
            "QA/malus-fruit-1,300,300,0.5,0.5,1\nQA/malus-fruit-2,300,300,0.5,0.5,1\n");
  Bake(rows, "b");
  for (const char* picture : {"QA/ginkgo-leaf-1.png", "QA/malus-fruit-2.png"}) {
    std::string first = Read(dir_ / "a" / picture);
    EXPECT_FALSE(first.empty()) << picture;
    EXPECT_EQ(first, Read(dir_ / "b" / picture)) << picture;
  }
  // The two answers must differ; otherwise the equality checks above would also pass if every
  // picture were the same.
  EXPECT_NE(Read(dir_ / "a/QA/ginkgo-leaf-1.png"), Read(dir_ / "a/QA/ginkgo-leaf-2.png"));
}

TEST_F(Questions, RefusesARowItCannotPaintAndNamesIt) {
  // In order: an unknown species, an unpaintable part, a repeated id and a table with only its
  // header.
  const struct {
    const char* rows;
    const char* message;
  } cases[] = {
      {"oak-leaf,Which?,leaf,quercus,pinus\n", "oak-leaf pic1: no species 'quercus'"},
      {"pinus-bark,Which?,bark,pinus,ginkgo\n", "pinus-bark: no picture for the part 'bark'"},
      {"pinus-leaf,Which?,leaf,pinus,ginkgo\npinus-leaf,Which?,leaf,pinus,acer\n",
       "pinus-leaf: the question is asked twice"},
      {"", "no questions"},
  };
  for (const auto& c : cases) {
    try {
      Bake(c.rows, "out");
      ADD_FAILURE() << "painted " << c.rows;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace painter
