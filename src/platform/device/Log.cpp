#include "platform/device/Log.h"

#include <cstdio>
#include <string>

namespace knoll::platform {

void Log(std::string_view line) {
  // A line break or control character inside a line, say from a server's reply, would forge a line of its
  // own.
  std::string whole;
  whole.reserve(line.size() + 1);
  for (const char c : line) {
    const bool control = static_cast<unsigned char>(c) < ' ' && c != '\t';
    whole += control ? ' ' : c;
  }
  whole += '\n';
  // One write per line keeps lines whole when a library's thread logs at the same time.
  std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace knoll::platform
