#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace knoll::SupportCommand {

/// The words typed after '#' into the account panel's command field.
enum class Word {
  none,
  RESETHILLID,
  UPLOADTOCLOUD,
  DOWNLOAD,
  KEY,
  LANGUAGE,
  TRYREPAIRSAVEFILE,
  TRYREPAIRSAVEFILE2,
  DELETEFORBIDDENLIST,
  DELETETEMP,
  RESETFCM,
  CLEARCONSTELLATION,
  RESTORE,
  WAKE,
  CUSTOMLOGIN,
  DOORPLATE,
  RESETACCOUNT,
  DELETEREPEATLETTER,
  WORLDDIARY,
  DELETELETTER,
  BIRTHDAY,
  TREEREMAIN,
};

/// The command word of a text that begins with '#': the text without its leading '#' characters.
std::string_view CommandWord(std::string_view text);

/// The word matched exactly, else the first of DELETELETTER, BIRTHDAY (only in a text shorter than 15)
/// and TREEREMAIN that it contains, else none.
Word Match(std::string_view text);

/// The number after "DELETELETTER", 0 when it does not read.
int DeleteLetterNumber(std::string_view word);

/// Month and day of "#BIRTHDAY" + MMDD (characters 9 to 12 of the text); nothing when the text is too
/// short or they name no day of a year.
struct MonthDay {
  std::string month, day;
};
std::optional<MonthDay> Birthday(std::string_view text);

/// The days of TREEREMAIN: the number after the first 'N', at most 1000, and 1 below 2.
int TreeRemain(std::string_view text);

/// A hill's code for its neighbours: the Base64 of the 32 digits of its id.
std::string DoorPlateCode(std::string_view seed_id);
/// The hill id of a code typed after '@': nothing unless it decodes to 32 hexadecimal digits.
std::optional<std::string> HillOfDoorPlate(std::string_view code);
/// The code is no Base64 at all, so it stays in the field for the player to mend.
bool IsBase64(std::string_view code);

}  // namespace knoll::SupportCommand
