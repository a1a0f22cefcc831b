/*
 * Lets an address through to the system's browser only after checking its scheme, the start of its
 * host and its characters.
 */
#include "platform/device/WebAddress.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/device/Log.h"

namespace knoll::platform {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // Only the text is lowered, so the prefix must be in lower case. The size test keeps the
  // comparison inside the text.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithIgnoringCase(address, scheme)) rest = address.substr(scheme.size());
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  return std::none_of(address.begin(), address.end(), IsBlankOrControl);
}

bool OpenWebAddress(std::string_view address) {
  if (!IsWebAddress(address)) {
    Log("拒绝打开非网页地址: " + std::string(address));
    return false;
  }
  // A view need not end in a null character, which SDL's C string needs.
  const std::string copy(address);
  if (SDL_OpenURL(copy.c_str()) != 0) {
    Log("无法打开网址 " + copy + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace knoll::platform
