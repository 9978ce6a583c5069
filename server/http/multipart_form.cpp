/*
 * Splits a multipart/form-data body into its named parts and refuses the whole form at the first
 * thing that does not read. Parse takes the boundary from the content type, walks the body from
 * one delimiter to the next and gives the text between two of them to ReadPart, which separates
 * the header lines from the content. Both use ReadHeaderValue for values that carry parameters.
 * The work is done on views into the caller's text, but a FormPart holds copies, so a parsed form
 * does not need the body to stay alive.
 */
#include "server/http/multipart_form.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace Server {

namespace {

constexpr std::string_view kCrlf = "\r\n";
// RFC 2046: a boundary is 1 to 70 characters.
constexpr std::size_t kMostBoundaryBytes = 70;

// Compares without regard to case, for header names and media types. The casts matter:
// std::tolower is undefined for a negative char, which a byte above 127 can be.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A header value "type; key=value; key="quoted value"": its first item and
// its parameters, keys lower-cased. Null for a quoted string left open.
struct HeaderValue {
  // A view into the text given to ReadHeaderValue, so it must not outlive that text; the
  // parameters are copies.
  std::string_view first;
  std::vector<std::pair<std::string, std::string>> params;

  // The first parameter of that name wins. The key must be given in lower case, as the stored
  // names are, and the pointer lives only as long as this HeaderValue.
  const std::string* Param(std::string_view key) const {
    for (const auto& [name, value] : params) {
      if (name == key) return &value;
    }
    return nullptr;
  }
};

std::optional<HeaderValue> ReadHeaderValue(std::string_view text) {
  HeaderValue value;
  const std::size_t firstEnd = std::min(text.find(';'), text.size());
  value.first = Trim(text.substr(0, firstEnd));
  std::size_t at = firstEnd;
  // At the top of each round "at" stands on a ';' or at the end of the text. In form-data;
  // name="a;b"; filename=x the rounds give name as a;b and filename as x, because a semicolon
  // inside quotes is read as part of the item.
  while (at < text.size()) {
    ++at;  // the ';'
    const std::size_t equals = text.find('=', at);
    const std::size_t nextSemicolon = text.find(';', at);
    // npos is the largest value, so a last parameter with no ';' after it still passes this test.
    if (equals == std::string_view::npos || equals > nextSemicolon) {
      // A parameter with no value ("; ;" or a bare word): skipped.
      at = std::min(nextSemicolon, text.size());
      continue;
    }
    std::string key(Trim(text.substr(at, equals - at)));
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    at = equals + 1;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::string item;
    if (at < text.size() && text[at] == '"') {
      ++at;
      bool closed = false;
      while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash makes the next character literal, so an escaped quote does not end the
        // string.
        if (c == '\\' && at < text.size()) {
          item.push_back(text[at++]);
        } else {
          item.push_back(c);
        }
      }
      if (!closed) return std::nullopt;
      // Text between the closing quote and the next ';' is dropped.
      at = std::min(text.find(';', at), text.size());
    } else {
      const std::size_t end = std::min(text.find(';', at), text.size());
      item = std::string(Trim(text.substr(at, end - at)));
      at = end;
    }
    value.params.emplace_back(std::move(key), std::move(item));
  }
  return value;
}

Platform::Result<FormPart> ReadPart(std::string_view text) {
  // A part with no header lines starts with the blank line itself.
  std::string_view headers;
  std::string_view content;
  if (text.starts_with(kCrlf)) {
    content = text.substr(kCrlf.size());
  } else {
    // The first blank line ends the header block; later ones belong to the content.
    const std::size_t end = text.find("\r\n\r\n");
    if (end == std::string_view::npos || end > MultipartForm::kMostPartHeaderBytes)
      return Platform::Result<FormPart>::Fail("A part of the form has no readable header.");
    headers = text.substr(0, end);
    content = text.substr(end + 4);
  }
  FormPart part;
  // Only a Content-Disposition line sets this, so a part without header lines ends in the failure
  // after the loop.
  bool named = false;
  while (!headers.empty()) {
    const std::size_t lineEnd = std::min(headers.find(kCrlf), headers.size());
    const std::string_view line = headers.substr(0, lineEnd);
    // The last header line has no line break left, since the cut at the blank line took it; the
    // min keeps remove_prefix within the view.
    headers.remove_prefix(std::min(lineEnd + kCrlf.size(), headers.size()));
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
      return Platform::Result<FormPart>::Fail("A part of the form has a header line without a name.");
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = line.substr(colon + 1);
    if (SameText(name, "Content-Disposition")) {
      const std::optional<HeaderValue> disposition = ReadHeaderValue(value);
      if (!disposition || !SameText(disposition->first, "form-data"))
        return Platform::Result<FormPart>::Fail("A part of the form is not form data.");
      const std::string* fieldName = disposition->Param("name");
      if (fieldName == nullptr || fieldName->empty())
        return Platform::Result<FormPart>::Fail("A part of the form has no name.");
      part.name = *fieldName;
      if (const std::string* fileName = disposition->Param("filename")) part.fileName = *fileName;
      named = true;
    } else if (SameText(name, "Content-Type")) {
      part.contentType = std::string(Trim(value));
    }
  }
  if (!named) return Platform::Result<FormPart>::Fail("A part of the form has no name.");
  part.content = std::string(content);
  return part;
}

}  // namespace

Platform::Result<MultipartForm> MultipartForm::Parse(std::string_view contentType, std::string_view body) {
  using Failure = Platform::Result<MultipartForm>;
  const std::optional<HeaderValue> type = ReadHeaderValue(contentType);
  if (!type || !SameText(type->first, "multipart/form-data")) return Failure::Fail("The body is not a multipart form.");
  const std::string* boundary = type->Param("boundary");
  if (boundary == nullptr || boundary->empty() || boundary->size() > kMostBoundaryBytes)
    return Failure::Fail("The form names no usable boundary.");
  const std::string delimiter = "--" + *boundary;
  // The line break before a delimiter belongs to the boundary, not to the part's content.
  // Searching for both together also keeps the delimiter's characters in the middle of a line from
  // ending a part.
  const std::string separator = std::string(kCrlf) + delimiter;

  // Whatever comes before the first delimiter (a preamble) is ignored.
  std::size_t at = 0;
  if (!body.starts_with(delimiter)) {
    at = body.find(separator);
    if (at == std::string_view::npos) return Failure::Fail("The form has no parts.");
    at += kCrlf.size();
  }
  MultipartForm form;
  while (true) {
    // Here "at" stands on the first dash of a delimiter that was found in the body, so the step
    // over it stays within the body.
    at += delimiter.size();
    // The closing delimiter; what follows it (an epilogue) is ignored.
    if (body.substr(at, 2) == "--") break;
    // Transport padding may follow a delimiter before its line ends.
    while (at < body.size() && (body[at] == ' ' || body[at] == '\t')) ++at;
    if (body.substr(at, kCrlf.size()) != kCrlf) return Failure::Fail("A boundary of the form is followed by other text.");
    at += kCrlf.size();
    const std::size_t next = body.find(separator, at);
    if (next == std::string_view::npos) return Failure::Fail("The form has no closing boundary.");
    // Checked before the part is read: 32 parts pass, and a 33rd fails the form.
    if (form._parts.size() == kMostParts) return Failure::Fail("The form has too many parts.");
    auto part = ReadPart(body.substr(at, next - at));
    if (!part) return part.status();
    form._parts.push_back(std::move(part).value());
    // Steps over the line break only, so that the next round starts on the delimiter that ended
    // this part.
    at = next + kCrlf.size();
  }
  if (form._parts.empty()) return Failure::Fail("The form has no parts.");
  return form;
}

const FormPart* MultipartForm::Find(std::string_view name) const {
  for (const FormPart& part : _parts) {
    if (part.name == name) return &part;
  }
  return nullptr;
}

}  // namespace Server
