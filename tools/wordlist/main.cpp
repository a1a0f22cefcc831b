// knoll-wordlist: prepares the word lists. It works on "pbc0.txt" in a folder:
//   knoll-wordlist encrypt|norepeat|single FOLDER
// The scrambler's key is the game's, or KNOLL_WORDLIST_KEY when it is set.
#include <iostream>
#include <string_view>

#include "Pbc_tool.h"
#include "platform/Settings.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: knoll-wordlist encrypt|norepeat|single FOLDER\n";
    return 2;
  }
  const std::string_view operation = argv[1];
  const std::filesystem::path folder = argv[2];
  bool done = false;
  if (operation == "encrypt") {
    done = knoll::wordlist::EncryptTxt(folder, knoll::platform::Settings::FromEnvironment().wordListKey);
  } else if (operation == "norepeat") {
    done = knoll::wordlist::DeleteRepeat(folder);
  } else if (operation == "single") {
    done = knoll::wordlist::FindSingle(folder);
  } else {
    std::cerr << "unknown operation " << operation << "\n";
    return 2;
  }
  return done ? 0 : 1;
}
