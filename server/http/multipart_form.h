#pragma once
// A multipart/form-data body (RFC 7578) split into its named parts. The
// route's body limit already bounds the body; the parser bounds the number
// of parts and the size of each part's header block, and reads nothing
// outside the body it is given.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace Server {

struct FormPart {
  std::string name;
  std::string fileName;     // empty for a plain field
  std::string contentType;  // as sent; empty when the part names none
  std::string content;
};

class MultipartForm {
 public:
  static constexpr std::size_t kMostParts = 32;
  static constexpr std::size_t kMostPartHeaderBytes = 4 * 1024;

  // `contentType` is the request's Content-Type header. The failure says
  // what is wrong with the body, for the answer's message.
  static Platform::Result<MultipartForm> Parse(std::string_view contentType, std::string_view body);

  // The first part of that name, or null.
  const FormPart* Find(std::string_view name) const;
  const std::vector<FormPart>& parts() const { return _parts; }

 private:
  std::vector<FormPart> _parts;
};

}  // namespace Server
