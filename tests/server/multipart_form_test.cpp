// The multipart form reader: what a client's form becomes, and the forms it
// refuses rather than guessing at.

#include <gtest/gtest.h>

#include <string>

#include "server/http/multipart_form.h"

namespace Server {
namespace {

// Builds form bodies by hand, gives them to MultipartForm::Parse with a content type, and checks
// either the parts that come back or that the parse fails with an error text. Part writes one
// boundary line, header block and content, and the tests join such pieces and add the closing
// boundary themselves. The accepted and the refused spellings sit in tables, and each case's label
// is printed with its failure. A body built with Part only matches a type that names the boundary
// XyZ, as this one does.
constexpr const char* kType = "multipart/form-data; boundary=XyZ";

// The headers must end in their own line end, because the one added after them makes the blank
// line that closes the header block. The line end after the content belongs to the next boundary,
// so a caller must follow a part with another part or with the closing boundary.
std::string Part(const std::string& headers, const std::string& content) {
  return "--XyZ\r\n" + headers + "\r\n" + content + "\r\n";
}

// The byte string is given its length, 20, because it holds a zero byte at index 8 that would
// otherwise end it there.
TEST(MultipartFormTest, AClientsFormBecomesItsNamedParts) {
  // File bytes may hold line ends, dashes and most of the boundary.
  const std::string bytes = std::string("\x89PNG\r\n\x1a\n\0\r\n--XyQ--\r\n", 20);
  const std::string body = Part("Content-Disposition: form-data; name=\"uid\"\r\n", "42") +
                           Part("Content-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n"
                                "Content-Type: image/png\r\n",
                                bytes) +
                           Part("content-disposition: Form-Data; name=empty\r\n", "") + "--XyZ--\r\n";
  // The third part spells its header name and form-data in another case and leaves its name
  // unquoted, so a parse that compared case or insisted on quotes would fail here.
  const auto form = MultipartForm::Parse(kType, body);
  ASSERT_TRUE(form) << form.error();
  ASSERT_EQ(form->parts().size(), 3u);
  ASSERT_NE(form->Find("uid"), nullptr);
  EXPECT_EQ(form->Find("uid")->content, "42");
  EXPECT_EQ(form->Find("uid")->fileName, "");
  const FormPart* file = form->Find("file");
  ASSERT_NE(file, nullptr);
  // The content ends in a line end of its own, so the reader may take off just the one line end
  // that stands before the boundary.
  EXPECT_EQ(file->content, bytes);
  EXPECT_EQ(file->fileName, "a.png");
  EXPECT_EQ(file->contentType, "image/png");
  ASSERT_NE(form->Find("empty"), nullptr);
  EXPECT_EQ(form->Find("empty")->content, "");
  // A name that was not sent gives a null pointer, while the field sent empty above gives a part
  // with empty content. Callers can tell the two apart.
  EXPECT_EQ(form->Find("width"), nullptr);
}

TEST(MultipartFormTest, TheWaysAFormMayBeWrittenAreRead) {
  struct Case {
    const char* what;
    std::string type;
    std::string body;
    std::string name;
    std::string content;
  };
  const std::string field = "Content-Disposition: form-data; name=\"uid\"\r\n";
  // Each row writes the same small form another way and expects one named part holding 7. Several
  // bodies stop right after the closing dashes, so the final line end is optional. In the last row
  // the file name comes before the name and holds a semicolon, which must not split the header
  // there.
  const Case cases[] = {
      {"a quoted boundary", "Multipart/Form-Data; charset=utf-8; boundary=\"a b\"",
       "--a b\r\n" + field + "\r\n7\r\n--a b--", "uid", "7"},
      {"a preamble and an epilogue", kType, "ignored\r\n" + Part(field, "7") + "--XyZ--\r\nalso ignored", "uid", "7"},
      {"padding after a boundary", kType, "--XyZ \t\r\n" + field + "\r\n7\r\n--XyZ--", "uid", "7"},
      {"an escaped quote in a name", kType, Part("Content-Disposition: form-data; name=\"a\\\"b\"\r\n", "7") + "--XyZ--",
       "a\"b", "7"},
      {"a semicolon in a quoted file name", kType,
       Part("Content-Disposition: form-data; filename=\"x;y.png\"; name=uid\r\n", "7") + "--XyZ--", "uid", "7"},
  };
  for (const Case& c : cases) {
    const auto form = MultipartForm::Parse(c.type, c.body);
    // The assertion ends the whole test at the first form that fails to parse, since the lines
    // below it read from the form.
    ASSERT_TRUE(form) << c.what << ": " << form.error();
    ASSERT_NE(form->Find(c.name), nullptr) << c.what;
    EXPECT_EQ(form->Find(c.name)->content, c.content) << c.what;
  }
}

TEST(MultipartFormTest, AFormThatDoesNotReadIsRefused) {
  struct Case {
    const char* what;
    std::string type;
    std::string body;
  };
  const std::string field = "Content-Disposition: form-data; name=\"uid\"\r\n";
  // A body that reads well under kType, so the rows that use it can be refused for their content
  // type alone.
  const std::string good = Part(field, "7") + "--XyZ--\r\n";
  std::string manyParts;
  // The loop runs to kMostParts inclusive and so writes one part too many. The body is otherwise
  // well formed and closed, which leaves the count as the reason to refuse it.
  for (std::size_t i = 0; i <= MultipartForm::kMostParts; ++i) manyParts += Part(field, "7");
  manyParts += "--XyZ--";
  const Case cases[] = {
      {"JSON", "application/json", good},
      {"no content type", "", good},
      {"no boundary", "multipart/form-data", good},
      {"an empty boundary", "multipart/form-data; boundary=", good},
      {"a boundary over 70 characters", "multipart/form-data; boundary=" + std::string(71, 'b'),
       "--" + std::string(71, 'b') + "\r\n" + field + "\r\n7\r\n--" + std::string(71, 'b') + "--"},
      {"an open quote in the type", "multipart/form-data; boundary=\"XyZ", good},
      {"another boundary", kType, "--AbC\r\n" + field + "\r\n7\r\n--AbC--"},
      {"an empty body", kType, ""},
      {"only the closing boundary", kType, "--XyZ--"},
      {"cut off in a part", kType, Part(field, "7").substr(0, 50)},
      {"no closing boundary", kType, Part(field, "7")},
      {"text after a boundary", kType, "--XyZzz\r\n" + field + "\r\n7\r\n--XyZ--"},
      {"a part without a name", kType, Part("Content-Disposition: form-data\r\n", "7") + "--XyZ--"},
      {"a part with an empty name", kType, Part("Content-Disposition: form-data; name=\"\"\r\n", "7") + "--XyZ--"},
      {"a part without a disposition", kType, Part("Content-Type: text/plain\r\n", "7") + "--XyZ--"},
      {"a part without headers", kType, Part("", "7") + "--XyZ--"},
      {"an attachment", kType, Part("Content-Disposition: attachment; name=\"uid\"\r\n", "7") + "--XyZ--"},
      {"a header line without a colon", kType, Part(field + "oops\r\n", "7") + "--XyZ--"},
      {"a header block too long", kType,
       Part(field + "X-Padding: " + std::string(MultipartForm::kMostPartHeaderBytes, 'p') + "\r\n", "7") + "--XyZ--"},
      {"a header block never ended", kType, "--XyZ\r\n" + field + "7\r\n--XyZ--"},
      {"too many parts", kType, manyParts},
  };
  for (const Case& c : cases) {
    const auto form = MultipartForm::Parse(c.type, c.body);
    EXPECT_FALSE(form) << c.what;
    // EXPECT_FALSE lets the test run on, so this check keeps error() from being read off a form
    // that did parse.
    if (!form) {
      EXPECT_FALSE(form.error().empty()) << c.what;
    }
  }
  // Exactly the most parts still reads.
  std::string most;
  // One pass fewer than the loop above. The two together pin the limit from both sides, so an
  // off-by-one in either direction shows.
  for (std::size_t i = 0; i < MultipartForm::kMostParts; ++i) most += Part(field, "7");
  EXPECT_TRUE(MultipartForm::Parse(kType, most + "--XyZ--")) << "the most parts";
}

}  // namespace
}  // namespace Server
