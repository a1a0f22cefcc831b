#include "ServerFixture.h"

namespace knoll::backend {
namespace {

using BadRequests = ServerTest;

TEST_F(BadRequests, AreAnsweredWithAnErrorAndChangeNothing) {
  // A record that each write below would have changed.
  Post("data/insert", Visite_Insert{"kept", R"({"a":1})"});
  const struct {
    const char* path;
    std::string body;
    int status;
  } cases[] = {
      {"data/insert", R"({"ID":"kept","Record":)", 400},                  // malformed JSON
      {"data/insert", R"({"ID":"kept","Record":5})", 400},                // a number for a string
      {"data/insert", R"({"ID":["kept"],"Record":""})", 400},             // an array for a string
      {"data/insert", R"({"ID":"kept"})", 400},                           // a missing key
      {"data/insert", R"(["kept",""])", 400},                             // not an object
      {"data/insert", "{\"ID\":\"kept\",\"Record\":\"\xc3\x28\"}", 400},  // invalid UTF-8
      {"data/insert", "", 400},                                           // no body
      {"data/insert", R"({"ID":"","Record":""})", 200},                   // an empty id
      {"data/insert", R"({"ID":null,"Record":""})", 200},                 // an unset id
      {"data/insert", R"({"ID":"kept","Record":null})", 200},             // an unset record
      {"data/insert", std::string(20, '[') + std::string(20, ']'), 400},
      {"visit/insert", R"({"ID":"kept","Record":"%%%"})", 200},  // bad Base64
      {"cloud/upload", R"({"Data":"YQ==","FileName":"info","ID":1,"Password":"x"})", 400},
      {"cards/", R"({"Time":[{"Day":"2026-03-21","Hour":"7"}]})", 400},
      {"cards/", R"({"Time":[{"Day":"2026-03-21","Hour":7.5}]})", 400},
      {"exchange/", R"({"Id":99999999999,"Pwd":"x","Seed":"s"})", 400},  // an int out of range
      {"users/login", R"({"Email":"a@b","ID":"","Key":"k"})", 400},
      {"identify/check", R"({"AI":"a","IdCard":"%%%","Name":"n"})", 200},
      {"data/unknown", R"({"ID":"kept","Record":""})", 404},     // an unknown path
      {"data/insert", std::string(17 * 1024 * 1024, ' '), 413},  // a body over 16 MiB
  };
  for (const auto& c : cases) {
    const HttpReply reply = Post(c.path, c.body);
    EXPECT_EQ(reply.status, c.status) << c.path << " " << c.body.substr(0, 60);
    EXPECT_EQ(reply.body.substr(0, 1), "\"") << c.path << " " << c.body.substr(0, 60) << ": " << reply.body;
  }
  EXPECT_EQ(Post("data/read", NeighborId{"kept"}).body, R"({"Record":"{\"a\":1}"})");
  // No hill was left under that id, so one of the server's own answers for it.
  const auto hill = ReadRecord<Visite_Read>(Post("visit/read", NeighborId{"kept"}).body);
  ASSERT_TRUE(hill && hill->Record);
  EXPECT_TRUE(ResidentHills::IsResident(HillIdIn(*hill->Record)));
  EXPECT_EQ(Get("nothing/here").status, 404);
  EXPECT_EQ(Get("nothing/here").body, "\"unknown_path\"");
  EXPECT_EQ(Get("clock").status, 404);
}

}  // namespace
}  // namespace knoll::backend
