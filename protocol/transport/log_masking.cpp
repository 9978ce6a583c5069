#include "protocol/transport/log_masking.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/json/json_value.h"
#include "platform/core/json/json_writer.h"

namespace Protocol::LogMasking {

namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

void WriteMasked(Platform::Json::Writer& writer, Platform::Json::Value value) {
  using Platform::Json::Kind;
  switch (value.kind()) {
    case Kind::Object:
      writer.BeginObject();
      for (Platform::Json::Value member = value.First(); member; member = member.Next()) {
        writer.Key(member.Key());
        if (IsSecretKey(member.Key()) && !member.IsNull()) {
          writer.String(kMask);
        } else {
          WriteMasked(writer, member);
        }
      }
      writer.EndObject();
      return;
    case Kind::Array:
      writer.BeginArray();
      for (Platform::Json::Value item = value.First(); item; item = item.Next()) WriteMasked(writer, item);
      writer.EndArray();
      return;
    default:
      // Scalars are written back as the text they came as.
      writer.Verbatim(value.Text());
      return;
  }
}

std::string Cut(std::string text) {
  if (text.size() <= kMaxLoggedChars) return text;
  const std::size_t total = text.size();
  text.resize(kMaxLoggedChars);
  return text + "... (" + std::to_string(total) + " characters)";
}

}  // namespace

bool IsSecretKey(std::string_view key) {
  static constexpr std::array<std::string_view, 6> kFragments = {"pwd", "passw", "token", "secret", "key", "iv"};
  const std::string lowered = Lowered(key);
  for (std::string_view fragment : kFragments) {
    // "iv" alone is the cipher's vector; as a fragment it would catch
    // ordinary words ("activityId").
    if (fragment == "iv" ? lowered == fragment : lowered.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string Body(std::string_view text) {
  if (text.empty()) return std::string();
  Platform::Result<Platform::Json::Document> document = Platform::Json::Document::Parse(text);
  if (!document) return "<" + std::to_string(text.size()) + " bytes, not JSON>";
  Platform::Json::Writer writer;
  WriteMasked(writer, document->Root());
  return Cut(writer.Take());
}

std::string Url(std::string_view url) {
  std::string masked(url);
  // User information: "scheme://user:password@host/..." keeps only the host.
  const std::size_t schemeEnd = masked.find("://");
  const std::size_t authorityStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
  const std::size_t authorityEnd = masked.find_first_of("/?#", authorityStart);
  const std::size_t at = masked.rfind('@', authorityEnd == std::string::npos ? masked.size() : authorityEnd);
  if (at != std::string::npos && at >= authorityStart) {
    masked.replace(authorityStart, at - authorityStart, kMask);
  }
  // Query parameters: "name=value" pairs after "?", up to a "#".
  std::size_t pos = masked.find('?');
  while (pos != std::string::npos && pos < masked.size()) {
    const std::size_t nameStart = pos + 1;
    const std::size_t pairEnd = std::min(masked.find_first_of("&#", nameStart), masked.size());
    const std::size_t equals = masked.find('=', nameStart);
    if (equals != std::string::npos && equals < pairEnd &&
        IsSecretKey(std::string_view(masked).substr(nameStart, equals - nameStart))) {
      masked.replace(equals + 1, pairEnd - equals - 1, kMask);
    }
    const std::size_t next = masked.find_first_of("&#", nameStart);
    if (next == std::string::npos || masked[next] == '#') break;
    pos = next;
  }
  return masked;
}

std::string Path(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  const std::size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
  const std::size_t pathStart = url.find('/', authorityStart);
  if (pathStart == std::string_view::npos) return "/";
  const std::size_t pathEnd = url.find_first_of("?#", pathStart);
  return std::string(url.substr(pathStart, pathEnd == std::string_view::npos ? url.npos : pathEnd - pathStart));
}

}  // namespace Protocol::LogMasking
