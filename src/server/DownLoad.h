#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace knoll {

/// Downloads the cloud save into "cloud/", rebuilds the letter files from the letter index there, and hands
/// over to the "sync" scene, which puts the files in place. Nothing local changes here.
class DownLoad : public Component {
 public:
  std::vector<std::string> lettre;
  std::vector<std::string> lettre_test;
  bool finishDownloadLettre = false;
  std::map<std::string, std::string> sheshen_branches;
  bool lettreCoro = false;

  void DownFiles(bool mustdownload);

 private:
  Routine DownloadCoro(bool mustdownload);
  /// Fills the rows of the index with their texts, from the shipped plot table or else from the server.
  Routine GetAllLettres(std::vector<std::string>& rows, bool prologue);
  Routine DemandLetterFormServer(std::string postId, std::string& row);
  bool WriteLetter(bool testLetter);
};

}  // namespace knoll
