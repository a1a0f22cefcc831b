/*
 * Copies SDL's base path into a filesystem path, then frees SDL's string.
 */
#include "platform/device/ProgramFolder.h"

#include <SDL.h>

namespace knoll::platform {

std::filesystem::path ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace knoll::platform
