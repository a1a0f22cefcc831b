#include "Score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace knoll::composer {
namespace {

std::vector<int> KeysAt(const Voice& voice, double beat) {
  std::vector<int> keys;
  for (const Note& note : voice.notes) {
    if (note.start == beat) keys.push_back(note.key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

const char* kHeader =
    "tempo 60\n"
    "meter 3/4\n"
    "voice tune program 73\n";

TEST(Score, BarsMustFillTheMeterAndPartsMustAgree) {
  struct Case {
    const char* body;
    const char* message;
  };
  for (const Case& c : {
           Case{"part A\ntune | c4:1 d4 |\n",
                "line 5: a bar holds 2 quarter notes where the meter asks for 3"},
           Case{"part A\ntune | c4:1 d4 e4 f4 |\n", "line 5: a bar holds 4"},
           Case{"part A\nchords | C | G |\ntune | c4:3 |\n", "the line of tune is not as long as the part"},
           Case{"part A\ntune | c4:3\n", "line 5: the last bar is not closed"},
           Case{"part A\ntune | x4:3 |\n", "line 5: 'x4' is not a note"},
           Case{"part A\nchords | Q |\n", "line 5: 'Q' is not a chord"},
           Case{"part A\nflute | c4:3 |\n", "line 5: no voice is named 'flute'"},
           Case{"part A\ntune | c4:3 |\nform A B\n", "the form names a part 'B'"},
       }) {
    try {
      ParseScore(std::string(kHeader) + c.body);
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const ScoreError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(Score, NotesTiesRestsAndForm) {
  Score score = ParseScore(std::string(kHeader) +
                           "part A\n"
                           "tune | mf c4:1 d4 e4~ | e4:2 r:1 |\n"
                           "part B\n"
                           "tune | g4+b4:3 | c5:3/2 c5 |\n"
                           "form A B A\n");
  const auto& notes = score.voices[0].notes;
  // Part A: c, d and a tied e of three beats; B: a chord of two and two c's; then A again.
  ASSERT_EQ(notes.size(), 3u + 4u + 3u);
  EXPECT_EQ(notes[2].key, 64);
  EXPECT_DOUBLE_EQ(notes[2].length, 3);
  EXPECT_EQ(KeysAt(score.voices[0], 6), (std::vector<int>{67, 71}));
  EXPECT_DOUBLE_EQ(notes[7].start, 12);
  EXPECT_DOUBLE_EQ(score.length, 18);
  EXPECT_GT(notes[0].velocity, notes[1].velocity);  // the first beat of a bar leans
}

TEST(Score, StylesPlayTheChords) {
  Score score = ParseScore(
      "tempo 60\nmeter 4/4\n"
      "voice pad program 48 style pad octave 4\n"
      "voice harp program 46 style arpeggio pattern 1 3 5 8 step 1 octave 3\n"
      "voice bass program 32 style bass octave 2\n"
      "part A\nchords | C | F/C | G7:2 C:2 |\n");
  const Voice& pad = score.voices[0];
  EXPECT_EQ(KeysAt(pad, 0), (std::vector<int>{60, 64, 67}));
  // From C the pad moves to F by its nearest inversion, keeping the shared C.
  EXPECT_EQ(KeysAt(pad, 4), (std::vector<int>{60, 65, 69}));
  EXPECT_EQ(KeysAt(pad, 8).size(), 4u);
  const Voice& harp = score.voices[1];
  EXPECT_EQ(KeysAt(harp, 0), (std::vector<int>{48}));
  EXPECT_EQ(KeysAt(harp, 1), (std::vector<int>{52}));
  EXPECT_EQ(KeysAt(harp, 3), (std::vector<int>{60}));
  EXPECT_EQ(KeysAt(harp, 10), (std::vector<int>{48}));  // the second chord of a bar starts its pattern again
  const Voice& bass = score.voices[2];
  EXPECT_EQ(KeysAt(bass, 4), (std::vector<int>{36}));  // F over C keeps C in the bass
  EXPECT_EQ(KeysAt(bass, 8), (std::vector<int>{43}));
}

TEST(Score, TempoSlowsEvenlyThroughAPart) {
  Score score = ParseScore(std::string(kHeader) +
                           "part A\ntune | c4:3 |\n"
                           "part B tempo 60 to 30\ntune | c4:3 | c4:3 |\n");
  EXPECT_DOUBLE_EQ(score.Seconds(3), 3);
  // Slowing from 60 to 30 over six beats takes 6 ln 2 / 0.5 = 8.32 s, more than the six it would at 60.
  EXPECT_NEAR(score.Seconds(9) - score.Seconds(3), 12 * std::log(2.0), 1e-9);
}

}  // namespace
}  // namespace knoll::composer
