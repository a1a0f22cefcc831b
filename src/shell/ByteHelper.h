#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace knoll::ByteHelper {

/// The whole file as bytes; empty when it cannot be opened or read. Never throws.
std::string ReadFileToByte(const std::filesystem::path& path);

/// Makes the file hold exactly these bytes, replacing it whole; false on any failure. Never throws.
bool WriteByteToFile(std::string_view pReadByte, const std::filesystem::path& path);

}  // namespace knoll::ByteHelper
