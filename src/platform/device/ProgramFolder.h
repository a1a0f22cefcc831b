#pragma once

#include <filesystem>

namespace knoll::platform {

/// The folder that holds the running program, or an empty path when the system cannot tell.
std::filesystem::path ProgramFolder();

}  // namespace knoll::platform
