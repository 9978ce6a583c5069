// Sign-in, registration, tokens, blocks and the account's own endpoints,
// spoken to over loopback HTTP as the client speaks.

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "protocol/messages/account_records.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

using GameMessage::MSGUserData;
using GameMessage::TextOf;

TEST(AccountEndpointsTest, RegisterThenLoginByEmailAndEveryWrongPasswordAnswers5016) {
  RunningGameServer server;
  GameClient client(server.road());
  // The capitals and the trailing space are part of the check: the address comes back trimmed and
  // in lower case, and the login below spells it with other capitals and still reaches the same
  // account.
  Answer registered = client.Register("Ada@Example.com ", "secret1");
  ASSERT_EQ(registered.code(), 0) << TextOf(registered.envelope.message);
  const auto account = registered.Read<MSGUserData>();
  EXPECT_EQ(TextOf(account.email), "ada@example.com");
  EXPECT_EQ(TextOf(account.accessToken).size(), 64u);

  GameClient other(server.road());
  other.common.deviceId = "another-phone";
  Answer login = other.LoginEmail("ada@example.COM", "secret1");
  ASSERT_EQ(login.code(), 0);
  EXPECT_EQ(login.Read<MSGUserData>().uid, account.uid);
  // Each sign-in is given a token of its own, so the second device does not receive the one handed
  // out at registration.
  EXPECT_NE(TextOf(login.Read<MSGUserData>().accessToken), TextOf(account.accessToken));

  // A wrong password, an empty one and an address with no account all answer the same code, so the
  // code alone does not tell a caller whether an address is registered.
  for (const auto& [email, password] : std::vector<std::pair<std::string, std::string>>{
           {"ada@example.com", "secret2"}, {"ada@example.com", ""}, {"nobody@example.com", "secret1"}}) {
    Answer refused = GameClient(server.road()).LoginEmail(email, password);
    EXPECT_EQ(refused.code(), 5016) << email << " / " << password;
    EXPECT_FALSE(TextOf(refused.envelope.message).empty());
  }
}

TEST(AccountEndpointsTest, RegisterRefusesATakenEmailAndBadInputWithAMessage) {
  RunningGameServer server;
  ASSERT_EQ(GameClient(server.road()).Register("taken@example.com", "secret1").code(), 0);
  struct Case {
    std::string email, password;
    std::int32_t code;
  };
  // The first case is well formed and differs from the taken address only in its capitals, so it
  // gets as far as the duplicate check and answers 4003. The others fail on their form and answer
  // 4000: two malformed addresses, then a password of 5 characters, which is too short, and one of
  // 65, which is too long.
  for (const Case& c :
       {Case{"TAKEN@example.com", "secret9", 4003}, Case{"not-an-email", "secret1", 4000}, Case{"a@b", "secret1", 4000},
        Case{"short@example.com", "12345", 4000}, Case{"long@example.com", std::string(65, 'x'), 4000}}) {
    Answer answer = GameClient(server.road()).Register(c.email, c.password);
    EXPECT_EQ(answer.code(), c.code) << c.email;
    EXPECT_FALSE(TextOf(answer.envelope.message).empty()) << c.email;
  }
}

TEST(AccountEndpointsTest, AGuestKeepsItsAccountWhenItBindsAnEmailAndItsDeviceThenGetsANewGuest) {
  RunningGameServer server;
  GameClient guest(server.road());
  ASSERT_EQ(guest.LoginDevice().code(), 0);
  const std::int32_t guestUid = guest.common.uid;
  ASSERT_EQ(guest.Report("GiftAd", "", 10).code(), 0);
  // Kept for the comparison after binding, which shows that what the guest owned stays with it and
  // not just its uid.
  const std::int32_t diamonds = guest.Balance("diamond");

  // The same device signs in to the same guest until an e-mail is bound.
  GameClient again(server.road());
  ASSERT_EQ(again.LoginDevice().code(), 0);
  EXPECT_EQ(again.common.uid, guestUid);

  // The guest registers while signed in, so the address is attached to the account it already has:
  // same uid, same token, same diamonds. A client with no sign-in would get a new account from the
  // same call.
  Answer bound = guest.Register("bound@example.com", "secret1");
  ASSERT_EQ(bound.code(), 0);
  EXPECT_EQ(bound.Read<MSGUserData>().uid, guestUid);
  EXPECT_EQ(TextOf(bound.Read<MSGUserData>().accessToken), TextOf(guest.common.accessToken));
  EXPECT_EQ(guest.Balance("diamond"), diamonds);
  // An account binds one address only; the second is refused although nobody holds it.
  EXPECT_EQ(guest.Register("second@example.com", "secret1").code(), 4003);

  // Now the device alone never reaches the bound account.
  GameClient device(server.road());
  ASSERT_EQ(device.LoginDevice().code(), 0);
  EXPECT_NE(device.common.uid, guestUid);
  GameClient owner(server.road());
  ASSERT_EQ(owner.LoginEmail("bound@example.com", "secret1").code(), 0);
  EXPECT_EQ(owner.common.uid, guestUid);
}

TEST(AccountEndpointsTest, TokensAreCheckedOnEveryEndpointButTheOpenOnes) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  GameClient stranger(server.road());
  const char* guarded[] = {"/account/balance", "/account/edit",  "/account/deleteAcount", "/game/gamedata",
                           "/game/gamegrade",  "/game/gametime", "/game/getudata",        "/game/setudata",
                           "/balance/report",  "/game/feedback"};
  for (const char* path : guarded) {
    // Starts again from the valid sign-in, because the previous pass left the uid raised by one.
    // Each request is then wrong in a single respect, and the 5001 can be put down to it.
    stranger.common = client.common;
    // As long as a real token, so its length cannot be the reason for the refusal.
    stranger.common.accessToken = std::string(64, '0');
    EXPECT_EQ(stranger.Send(path).code(), 5001) << path << " with a wrong token";
    stranger.common.accessToken.reset();
    EXPECT_EQ(stranger.Send(path).code(), 5001) << path << " without a token";
    stranger.common = client.common;
    stranger.common.uid += 1;
    EXPECT_EQ(stranger.Send(path).code(), 5001) << path << " with another uid";
  }
  // The real sign-in still works after all the refusals, the refused account deletion among them.
  EXPECT_EQ(client.Send("/account/balance").code(), 0);
}

TEST(AccountEndpointsTest, ATokenExpiresAfterTheSettingsLifetime) {
  GameSettings settings = TestSettings();
  settings.TokenLifetimeSeconds = 600;
  RunningGameServer server(settings);
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  // The clock counts milliseconds. At 599 s of the 600 the token still holds; one more second
  // makes exactly 600 s, and at that moment it has already expired. The request in between does
  // not extend its life.
  server.clock.Advance(599'000);
  EXPECT_EQ(client.Send("/game/gametime").code(), 0);
  server.clock.Advance(1'000);
  Answer expired = client.Send("/game/gametime");
  EXPECT_EQ(expired.code(), 5001);
  EXPECT_FALSE(TextOf(expired.envelope.message).empty());
  const std::int32_t uid = client.common.uid;
  // Signing in by device leads back to the same account and leaves a working token in
  // client.common.
  ASSERT_EQ(client.LoginDevice().code(), 0);
  EXPECT_EQ(client.common.uid, uid);
  EXPECT_EQ(client.Send("/game/gametime").code(), 0);
}

TEST(AccountEndpointsTest, BlockedUsersAnswer5012AndBlockedRegions5023) {
  // The uid to block is known only once the account exists, so a first server creates it and is
  // gone before a second one opens the same folder with that uid in its settings. The folder is
  // declared outside the block so that it outlives both servers.
  TestSupport::TempFolder data;
  GameMessage::MSGCommonParam signedIn;
  {
    RunningGameServer before(TestSettings(), data.path());
    GameClient client(before.road());
    ASSERT_EQ(client.LoginDevice().code(), 0);
    signedIn = client.common;
  }
  GameSettings settings = TestSettings();
  settings.BlockedUserIds = {signedIn.uid};
  settings.BlockedCountries = {"XX"};
  RunningGameServer server(settings, data.path());
  GameClient blocked(server.road());
  blocked.common = signedIn;
  // Blocked with a live token, and refused a new one.
  EXPECT_EQ(blocked.Send("/account/balance").code(), 5012);
  EXPECT_EQ(blocked.LoginDevice().code(), 5012);

  GameClient abroad(server.road());
  // A device of its own, since the default one already belongs to the blocked account.
  abroad.common.deviceId = "abroad";
  // Lower case on purpose: the setting says XX, and the country must match whatever its capitals.
  abroad.common.country = "xx";
  EXPECT_EQ(abroad.LoginDevice().code(), 5023);
  abroad.common.country = "GB";
  ASSERT_EQ(abroad.LoginDevice().code(), 0);
  // The token was obtained from an allowed country and is still good, so this refusal shows that
  // the country is checked on later requests too, not just at sign-in.
  abroad.common.country = "XX";
  EXPECT_EQ(abroad.Send("/account/balance").code(), 5023);
  EXPECT_EQ(abroad.Register("abroad@example.com", "secret1").code(), 5023);
}

TEST(AccountEndpointsTest, EditKeepsEmptyFieldsAndAnswersTheAccountWithItsToken) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  GameMessage::MSGProfileEditBody edit;
  edit.name = "Fennec";
  edit.avatar = "24";
  edit.frameId = 1;  // the frame every account may wear (the others: frame_rules_test)
  Answer first = client.Send("/account/edit", edit);
  ASSERT_EQ(first.code(), 0);
  GameMessage::MSGProfileEditBody partial;
  // An empty string means "leave as it is", not "clear": the name and avatar from the first edit
  // survive, and so does the frame, which this edit does not set.
  partial.name = "";
  partial.avatar = "";
  Answer second = client.Send("/account/edit", partial);
  ASSERT_EQ(second.code(), 0);
  const auto user = second.Read<MSGUserData>();
  EXPECT_EQ(TextOf(user.name), "Fennec");
  EXPECT_EQ(TextOf(user.avatar), "24");
  EXPECT_EQ(user.frameId, 1);
  EXPECT_EQ(TextOf(user.accessToken), TextOf(client.common.accessToken));
  // One character past the longest name allowed, taking 64 as the limit.
  partial.name = std::string(65, 'n');
  EXPECT_EQ(client.Send("/account/edit", partial).code(), 4000);
}

TEST(AccountEndpointsTest, DeletingAnAccountEndsItsTokenAndFreesItsEmail) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.Register("gone@example.com", "secret1").code(), 0);
  ASSERT_EQ(client.Send("/account/deleteAcount").code(), 0);
  EXPECT_EQ(client.Send("/account/balance").code(), 5001);
  EXPECT_EQ(GameClient(server.road()).LoginEmail("gone@example.com", "secret1").code(), 5016);
  // The new password differs from the old one, so success here means a fresh registration and not
  // a way back into the deleted account.
  EXPECT_EQ(GameClient(server.road()).Register("gone@example.com", "secret2").code(), 0);
}

TEST(AccountEndpointsTest, APasswordResetIsRecordedAndSendsNoMail) {
  RunningGameServer server;
  GameClient client(server.road());
  GameMessage::MSGLoginBody body;
  body.email = "who@example.com";
  body.pwd = "";
  // Capturing starts before the request, or the line it logs would be missed. No account holds
  // this address, yet the answer is still success.
  Platform::ScopedLogCapture log;
  EXPECT_EQ(client.Send("/account/findpwd", body).code(), 0);
  EXPECT_TRUE(log.Contains("sends no mail"));
  EXPECT_FALSE(log.Contains("who@example.com"));
  body.email = "nonsense";
  EXPECT_EQ(client.Send("/account/findpwd", body).code(), 4000);
}

TEST(AccountEndpointsTest, TokensAndPasswordsNeverReachTheLog) {
  RunningGameServer server;
  // Opened ahead of the registration so that it covers both the request carrying the password and
  // the later one carrying the token.
  Platform::ScopedLogCapture log;
  GameClient client(server.road());
  ASSERT_EQ(client.Register("quiet@example.com", "hushhush").code(), 0);
  ASSERT_EQ(client.Send("/account/balance").code(), 0);
  EXPECT_FALSE(log.Contains("hushhush"));
  EXPECT_FALSE(log.Contains(std::string(TextOf(client.common.accessToken))));
}

}  // namespace
}  // namespace Server::Testing
