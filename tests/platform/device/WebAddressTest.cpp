/*
 * Checks which addresses count as web addresses, and that opening any other is refused with a log
 * message.
 */
#include "platform/device/WebAddress.h"

#include <gtest/gtest.h>

namespace knoll::platform {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostOpen) {
  struct Case {
    const char* address;
    bool web;
  };
  // The refused rows cover other schemes, a missing scheme or host, blanks and line breaks; an
  // upper-case scheme is accepted.
  const Case cases[] = {
      {"https://example.org/knoll?day=1", true},
      {"HTTP://example.org", true},
      {"http://127.0.0.1:8080/v1/", true},
      {"https://example.org/山丘", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"example.org", false},
      {"http://", false},
      {"https:///path", false},
      {"http://example.org/a b", false},
      {"http://example.org/\n--flag", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
}

TEST(WebAddress, ARefusedAddressIsLoggedAndNeverOpened) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(OpenWebAddress("file:///etc/passwd"));
  // The log must name the refused address.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("file:///etc/passwd"), std::string::npos);
}

}  // namespace
}  // namespace knoll::platform
