/*
 * Passes whole-file reads and writes to the platform's file system; when there is none, the caller
 * gets the same empty string or false as for a failed file.
 */
#include "shell/ByteHelper.h"

#include "engine/Services.h"
#include "platform/store/FileSystem.h"

namespace knoll::ByteHelper {

std::string ReadFileToByte(const std::filesystem::path& path) {
  platform::FileSystem* files = Platform().files;
  return files == nullptr ? std::string() : platform::ReadFileBytes(*files, path);
}

bool WriteByteToFile(std::string_view pReadByte, const std::filesystem::path& path) {
  platform::FileSystem* files = Platform().files;
  return files != nullptr && platform::WriteFileBytes(*files, pReadByte, path);
}

}  // namespace knoll::ByteHelper
