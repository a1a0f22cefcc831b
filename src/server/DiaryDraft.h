#pragma once

namespace knoll {

/// Files the unfinished diary page of the temp document into the diary file, so that it survives the temp
/// document going away (a new hill id, a wiped temp document, a hill that moves to another device). The
/// page is then no longer a draft.
void SaveDiary_ForMoveHill();

}  // namespace knoll
