#pragma once

namespace knoll {

/// The languages of the text tables; each selects the column of its name.
enum class Language { none = -1, cn = 0, cnt = 1, en = 2, ja = 3, maxIndex = 4 };

/// "cn", "cnt", "en" or "ja"; "none" for none.
const char* LanguageName(Language language);

}  // namespace knoll
