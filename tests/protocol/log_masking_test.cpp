#include "protocol/transport/log_masking.h"

#include <gtest/gtest.h>

namespace Protocol::LogMasking {
namespace {

TEST(LogMasking, SecretValuesAreMaskedAtAnyDepth) {
  const std::string masked = Body(
      R"({"commonParam":{"uid":7,"accessToken":"tok-123","pushToken":"push-9","deviceId":"d1"},
          "email":"ann@example.test","pwd":"hunter2","googleToken":null,
          "data":{"baseUserData":{"accessToken":"tok-456"}},"list":[{"userToken":"up-1"}],"activityId":3})");
  EXPECT_EQ(masked,
            R"({"commonParam":{"uid":7,"accessToken":"***","pushToken":"***","deviceId":"d1"},)"
            R"("email":"ann@example.test","pwd":"***","googleToken":null,)"
            R"("data":{"baseUserData":{"accessToken":"***"}},"list":[{"userToken":"***"}],"activityId":3})");
}

TEST(LogMasking, SecretKeys) {
  for (const char* key : {"pwd", "PWD", "password", "accessToken", "userToken", "facebookToken", "PublicKey", "Iv",
                          "secret"}) {
    EXPECT_TRUE(IsSecretKey(key)) << key;
  }
  for (const char* key : {"uid", "activityId", "deviceId", "email", "message", "code", "data", "invitedFennicCode"}) {
    EXPECT_FALSE(IsSecretKey(key)) << key;
  }
}

TEST(LogMasking, AnythingButJsonIsShownByItsSizeOnly) {
  EXPECT_EQ(Body("PXhIfvzr/OAaC7zjd3xbLQ=="), "<24 bytes, not JSON>");
  EXPECT_EQ(Body(R"({"pwd":"open)"), "<12 bytes, not JSON>");
  EXPECT_EQ(Body(""), "");
}

TEST(LogMasking, LongBodiesAreCut) {
  const std::string big = "[\"" + std::string(10'000, 'x') + "\"]";
  const std::string masked = Body(big);
  EXPECT_LT(masked.size(), kMaxLoggedChars + 40);
  EXPECT_NE(masked.find("(10004 characters)"), std::string::npos) << masked.substr(kMaxLoggedChars);
}

TEST(LogMasking, Urls) {
  EXPECT_EQ(Url("http://127.0.0.1:8081/game/gamedata?encrypted=true"),
            "http://127.0.0.1:8081/game/gamedata?encrypted=true");
  EXPECT_EQ(Url("https://ann:hunter2@example.test/a@b"), "https://***@example.test/a@b");
  EXPECT_EQ(Url("http://h/x?uid=7&token=abc&pwd=p#frag"), "http://h/x?uid=7&token=***&pwd=***#frag");
}

TEST(LogMasking, PathOfAUrl) {
  EXPECT_EQ(Path("http://127.0.0.1:8081/game/gamedata"), "/game/gamedata");
  EXPECT_EQ(Path("https://h/skillbase//rank/userRankTopThree?encrypted=true"), "/skillbase//rank/userRankTopThree");
  EXPECT_EQ(Path("http://127.0.0.1:8081"), "/");
}

}  // namespace
}  // namespace Protocol::LogMasking
