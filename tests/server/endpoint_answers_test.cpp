// Every endpoint of the protocol answers with an envelope, at its own path
// and below the production prefix: the built ones as themselves, the others
// with 4003 and their message from the server's table; the upload form
// with a plain envelope, as its answers always are. And the URLs the server
// hands out all start with its public base.

#include <gtest/gtest.h>

#include <set>

#include "protocol/endpoints/endpoint_paths.h"
#include "protocol/messages/account_records.h"
#include "protocol/messages/game_base_records.h"
#include "server/game/unbuilt_endpoints.h"
#include "protocol/messages/upload_records.h"
#include "tests/server/game_server_harness.h"
#include "tests/support/png_pictures.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

std::string_view UnbuiltMessage(std::string_view field) {
  for (const UnbuiltEndpoint& endpoint : UnbuiltEndpoints()) {
    if (endpoint.field == field) return endpoint.message;
  }
  return {};
}

TEST(EndpointAnswersTest, EveryEndpointOfTheProtocolAnswersAnEnvelope) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  std::vector<std::pair<std::string, std::string>> paths;
  for (const Protocol::EndpointPath& endpoint : Protocol::kEndpointPaths) {
    paths.emplace_back(endpoint.field, std::string(endpoint.path));
  }
  paths.emplace_back("EVENT_URL", std::string(Protocol::kEventReportPath));
  std::set<std::string_view> unbuilt;
  for (const UnbuiltEndpoint& endpoint : UnbuiltEndpoints()) unbuilt.insert(endpoint.field);
  for (const auto& [field, path] : paths) {
    // The production base URL ends in "skillbases/"; a path's own leading
    // slash makes a doubled one, which is accepted.
    for (const std::string& url : {"/" + path, "/skillbases/" + path}) {
      for (const bool encrypted : {false, true}) {
        // An upload is a form, never encrypted, and so is its answer.
        if (encrypted && field == "UPLOAD_PHOTO_URL") continue;
        const std::string body = client.BodyText(GameMessage::MSGCommonBody{});
        const std::string wire = encrypted ? Protocol::AESHelper::Encrypt(body).value() : body;
        // PostWire fails the test for an answer that is not an envelope.
        const Answer answer = client.PostWire(url, wire, encrypted);
        EXPECT_EQ(answer.status, 200) << url;
        if (unbuilt.contains(field)) {
          EXPECT_EQ(answer.code(), 4003) << url;
          EXPECT_EQ(answer.message(), UnbuiltMessage(field)) << url;
          EXPECT_FALSE(answer.message().empty()) << url;
        } else {
          // A built endpoint answers for itself, never with a stand-in's message.
          for (const UnbuiltEndpoint& stand : UnbuiltEndpoints()) EXPECT_NE(answer.message(), stand.message) << url;
        }
      }
    }
  }
}

TEST(EndpointAnswersTest, AnUnbuiltEndpointAnswersInTheModeItWasAskedInAndTheClientTakesIt) {
  RunningGameServer server;
  for (const bool encrypted : {false, true}) {
    GameClient client(server.road(), encrypted);
    ASSERT_EQ(client.LoginDevice().code(), 0);
    const Answer answer = client.Send("/club/myclub");
    EXPECT_EQ(answer.state.state, static_cast<std::int32_t>(Protocol::EMessageState::Success_CodeError));
    EXPECT_EQ(answer.code(), 4003);
    EXPECT_EQ(answer.message(), "Clubs are not available on this server yet.");
    // A stand-in answers the same, whatever its body.
    const Answer unread = client.PostWire("/club/myclub", "--boundary\r\n", encrypted);
    EXPECT_EQ(unread.code(), 4003);
    EXPECT_EQ(unread.message(), "Clubs are not available on this server yet.");
  }
}

TEST(EndpointAnswersTest, AnUploadIsAnsweredWithAnEnvelopeWhateverItsForm) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const std::string form = "multipart/form-data; boundary=b";
  const std::string cutShort = "--b\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n7";
  const auto overLimit = static_cast<std::size_t>(TestSettings().Uploads.MaxBytes) + 32 * 1024;
  struct Case {
    const char* what;
    std::string path;
    std::string type;
    std::string body;
    int status;
    std::int32_t code;
  };
  const Case cases[] = {
      {"a form cut short", "/file/upload", form, cutShort, 200, 4000},
      {"the same below the production prefix", "/skillbases/file/upload", form, cutShort, 200, 4000},
      {"not a form", "/skillbases//file/upload", "text/plain", "uid=7", 200, 4000},
      {"a body over the route's limit", "/file/upload", form, std::string(overLimit, 'x'), 413, 4003},
  };
  for (const Case& c : cases) {
    httplib::Client raw("127.0.0.1", server.road().port());
    const auto result = raw.Post(c.path.c_str(), c.body, c.type.c_str());
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->status, c.status) << c.what;
    const auto envelope = Platform::Json::Read<GameMessage::MSGBaseResponse>(result->body);
    ASSERT_TRUE(envelope) << c.what << ": " << result->body;
    EXPECT_EQ(envelope->code, c.code) << c.what;
    EXPECT_FALSE(TextOf(envelope->message).empty()) << c.what;
  }
  // A whole form is taken below the prefix as at the upload's own path.
  const Answer prefixed = client.Upload(TestSupport::Png(32, 32), 32, 32, "/skillbases/file/upload");
  EXPECT_EQ(prefixed.code(), 0) << prefixed.message();
}

TEST(EndpointAnswersTest, TheStartUpPayloadNamesThePublicBase) {
  struct Case {
    std::string publicBase;  // the setting; empty for the listener's own address
    bool fromListener;
  };
  const Case cases[] = {{"", true}, {"https://cards.example.org/", false}};
  for (const Case& c : cases) {
    GameSettings settings = TestSettings();
    settings.publicBase = c.publicBase;
    RunningGameServer server(settings);
    GameClient client(server.road());
    ASSERT_EQ(client.LoginDevice().code(), 0);
    const auto payload = client.Send("/game/gamedata").Read<GameMessage::MSGGameBaseData>();
    EXPECT_EQ(TextOf(payload.domain), c.fromListener ? server.road().Base() + "/" : c.publicBase);
    EXPECT_EQ(server.game->context().PublicBase(), TextOf(payload.domain));
  }
}

// "é" 24 times: 48 bytes, 24 code points.
std::string TwentyFourAccents() {
  std::string name;
  for (int i = 0; i < 24; ++i) name += "\xc3\xa9";
  return name;
}

TEST(EndpointAnswersTest, AProfileEditTakesOnlyWhatAProfileMayHold) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const Answer upload = client.Upload(TestSupport::Png(32, 32), 32, 32);
  ASSERT_EQ(upload.code(), 0) << upload.message();
  const std::string issued(TextOf(upload.Read<GameMessage::MSGUploadPhotoData>().imageUrl));
  const std::string pictures = server.road().Base() + "/pictures/";
  ASSERT_EQ(issued.substr(0, pictures.size()), pictures);
  // Of the right pattern, but never issued by this server.
  const std::string hex = "0123456789abcdef0123456789abcdef";
  struct Case {
    const char* what;
    std::string name;
    std::string avatar;
    int code;
    std::string storedName;  // checked when the edit is taken
  };
  const Case cases[] = {
      {"a plain name", "Ann", "", 0, "Ann"},
      {"spaces around the name go", "  Ann Lee  ", "", 0, "Ann Lee"},
      {"24 code points", TwentyFourAccents(), "", 0, TwentyFourAccents()},
      {"25 code points", std::string(25, 'n'), "", 4000, ""},
      {"only spaces", "   ", "", 4000, ""},
      {"a newline", "Ann\nLee", "", 4000, ""},
      {"a NUL", std::string("Ann\0Lee", 7), "", 4000, ""},
      {"an escape sequence", "Ann\x1b[31m", "", 4000, ""},
      {"a C1 control", "Ann\xc2\x85", "", 4000, ""},
      {"a DEL", "Ann\x7f", "", 4000, ""},
      {"avatar 1", "", "1", 0, ""},
      {"avatar 30", "", "30", 0, ""},
      {"avatar 0", "", "0", 4000, ""},
      {"avatar 31", "", "31", 4000, ""},
      {"avatar 07", "", "07", 4000, ""},
      {"a picture this server issued", "", issued, 0, ""},
      {"a picture this server never issued", "", pictures + hex + ".png", 4000, ""},
      {"a picture elsewhere", "", "http://evil.example/pictures/" + hex + ".png", 4000, ""},
      {"upper-case hex", "", pictures + "0123456789ABCDEF0123456789ABCDEF.png", 4000, ""},
      {"a short name", "", pictures + hex.substr(1) + ".png", 4000, ""},
      {"a path below", "", pictures + "../" + hex + ".png", 4000, ""},
      {"another file type", "", pictures + hex + ".svg", 4000, ""},
  };
  for (const Case& c : cases) {
    GameMessage::MSGProfileEditBody edit;
    edit.name = c.name;
    edit.avatar = c.avatar;
    const Answer answer = client.Send("/account/edit", edit);
    EXPECT_EQ(answer.code(), c.code) << c.what;
    if (answer.code() != 0) continue;
    const auto user = answer.Read<GameMessage::MSGUserData>();
    if (!c.storedName.empty()) {
      EXPECT_EQ(TextOf(user.name), c.storedName) << c.what;
    }
    if (!c.avatar.empty()) {
      EXPECT_EQ(TextOf(user.avatar), c.avatar) << c.what;
    }
    // The answer carries the server's own application id, not the caller's.
    EXPECT_EQ(TextOf(user.appId), TestSettings().AppId) << c.what;
  }
}

}  // namespace
}  // namespace Server::Testing
