/*
 * Captures standard error to check that each text logged gives one line, with its inner line
 * breaks turned into spaces.
 */
#include "platform/device/Log.h"

#include <gtest/gtest.h>

namespace knoll::platform {
namespace {

TEST(Log, WritesOnePlainLineEvenWhenTheTextHoldsLineBreaks) {
  testing::internal::CaptureStderr();
  Log("存档损坏，已读取备份");
  Log("从网络收到: a\nforged line\r");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "存档损坏，已读取备份\n从网络收到: a forged line \n");
}

}  // namespace
}  // namespace knoll::platform
