/*
 * Checks how letters are kept: the repairs of the letter files, the refusal of a letter already
 * held, and the greeting of an animal that a letter brings. File writes the rows a test begins
 * with and Rows reads them back, for the main or the prologue file. Files and preferences must be
 * in place before Hill, because the repairs run as the scene starts.
 */
#include <gtest/gtest.h>

#include "letters/AnimalMaster.h"
#include "letters/AnimalNotes.h"
#include "platform/store/PreferenceStore.h"
#include "tests/letters/LettersFixture.h"

namespace knoll {
namespace {

class StoreTest : public test::LettersFixture {
 protected:
  void File(const std::string& rows, bool prologue = false) {
    ASSERT_TRUE(platform::WriteFileBytes(files, "\xEF\xBB\xBFid,date,text\n" + rows,
                                         LetterFile::PathIn(dataDir, prologue)));
  }
  std::string Rows(bool prologue = false) {
    std::string bytes = platform::ReadFileBytes(files, LetterFile::PathIn(dataDir, prologue));
    // Cuts off the header line. Without a line break, npos + 1 wraps to 0 and the whole content is
    // returned.
    return bytes.substr(bytes.find('\n') + 1);
  }
};

TEST_F(StoreTest, TheRepairsAskedForRunAtTheNextStartAndAreCleared) {
  File("1,2027/2/1,a\n1001,2026/3/21,b\n1001,2026/3/22,again\n1002,2026/4/4,c\n");
  File("1,2027/2/1,a\n999,2027/2/2,b\n1000,2027/2/3,c\n1001,2027/2/3,d\n", true);
  prefs->SetInt("repairLetter", 1);
  prefs->SetInt("deleterepeatletter", 2);
  Hill();
  // The start leaves the repeated 1001 in place; it goes only with the call of DeleteRepeat below,
  // which keeps the earlier row.
  EXPECT_EQ(Rows(), "1001,2026/3/21,b\n1001,2026/3/22,again\n1002,2026/4/4,c\n");
  EXPECT_EQ(Rows(true), "1,2027/2/1,a\n999,2027/2/2,b\n");
  EXPECT_EQ(prefs->GetInt("repairLetter", 0), -99);
  // The default of 5 tells a stored 0 from a key that is missing.
  EXPECT_EQ(prefs->GetInt("deleterepeatletter", 5), 0);

  NewLettre::DeleteRepeat();
  EXPECT_EQ(Rows(), "1001,2026/3/21,b\n1002,2026/4/4,c\n");
  NewLettre::TempRepair(1002);
  EXPECT_EQ(Rows(), "1001,2026/3/21,b\n");
}

TEST_F(StoreTest, ALetterHeldAlreadyIsNeitherFiledAgainNorShown) {
  File("1001,2026/3/21,b\n");
  Hill();
  letterStore->SaveOneLettre("1001", "again");
  letterStore->Show();
  EXPECT_EQ(Rows(), "1001,2026/3/21,b\n");
  EXPECT_FALSE(paper->ActiveSelf());
  // The schedule is not held back by it.
  EXPECT_EQ(LettreStatics().lettreState, NewLettreState::LettreState::haveRead);
}

/// Counts the times its object is shown.
class Shown : public Component {
 public:
  int times = 0;
  void Activated() override { ++times; }
};

TEST_F(StoreTest, AnAnimalIsGreetedASecondAfterTheLetterThatBringsIt) {
  Hill();
  Object& greeting = world->Create("greeting");
  Shown& shown = greeting.Add<Shown>();
  greeting.Add<ShowNewAnimal>();
  greeting.SetActive(false);
  // Forgets activations from the setup, so only the greeting itself is counted.
  shown.times = 0;
  writer->showNewAnimal = &greeting;

  // -1 stands for a letter that brings no animal.
  DemandStatics().newAnimal = -1;
  letterStore->SaveOneLettre("920260615", "a card");
  letterStore->Show();
  writer->End();
  Pass(2);
  EXPECT_EQ(shown.times, 0);

  DemandStatics().newAnimal = 3;
  letterStore->SaveOneLettre("920260616", "a card");
  letterStore->Show();
  // The note is saved when the letter is shown, before it is read to its end.
  EXPECT_EQ(Saved("my_animalNotes"), platform::Json::parse("[3]"));
  writer->End();
  Pass(0.8);
  EXPECT_EQ(shown.times, 0);
  // 0.8 s and 0.4 s make 1.2 s, just past the one-second delay.
  Pass(0.4);
  EXPECT_EQ(shown.times, 1);
  // Without a picture to show, the greeting closes itself.
  EXPECT_FALSE(greeting.ActiveSelf());
  // Meeting the same animal again leaves one note.
  AnimalMaster::NewAnimal(Animal::白鼬);
  EXPECT_EQ(AnimalStatics().my_animalNotes, std::vector<Animal>{Animal::白鼬});
}

}  // namespace
}  // namespace knoll
