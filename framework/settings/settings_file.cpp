/*
 * Loads a JSON object into memory and hands out its fields as typed results. Load checks the
 * file's size, reads its text and passes it to Parse, which builds the SettingsFile; the getters
 * then look fields up in the stored document without changing it. Each required getter checks that
 * the field is there and leaves the type check to its optional twin. Failures come back as error
 * results whose text starts with the file's name.
 */
#include "framework/settings/settings_file.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ClientFramework {

// Defined here rather than in the header, so that users of the header don't need the JSON library.
struct SettingsFile::Document {
  nlohmann::json root;
};

namespace {

// Settings files are small; anything larger is not one of ours.
constexpr std::uintmax_t kMaxSettingsBytes = 4 * 1024 * 1024;

}  // namespace

SettingsFile::SettingsFile(std::string name, std::unique_ptr<Document> document)
    : _name(std::move(name)), _document(std::move(document)) {}
// The moves and the destructor are defaulted here because unique_ptr can delete a Document only
// where the type is complete. A moved-from object holds no document, so it may only be assigned to
// or destroyed.
SettingsFile::SettingsFile(SettingsFile&&) noexcept = default;
SettingsFile& SettingsFile::operator=(SettingsFile&&) noexcept = default;
SettingsFile::~SettingsFile() = default;

Platform::Result<SettingsFile> SettingsFile::Load(const std::string& path) {
  std::error_code error;
  // Asking for the size first catches a missing file and refuses a huge one before any of it is
  // read. A file of exactly 4194304 bytes still passes.
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Platform::Result<SettingsFile>::Fail(path + ": cannot read: " + error.message());
  if (size > kMaxSettingsBytes) return Platform::Result<SettingsFile>::Fail(path + ": too large for a settings file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Platform::Result<SettingsFile>::Fail(path + ": cannot open");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

Platform::Result<SettingsFile> SettingsFile::Parse(std::string_view text, std::string name) {
  auto document = std::make_unique<Document>();
  // With exceptions off, malformed text gives a discarded value, which the next check turns into
  // an error. Empty text ends there too.
  document->root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document->root.is_discarded()) return Platform::Result<SettingsFile>::Fail(name + ": not valid JSON");
  if (!document->root.is_object()) return Platform::Result<SettingsFile>::Fail(name + ": the top level must be an object");
  return SettingsFile(std::move(name), std::move(document));
}

// A field set to JSON null counts as present, so the getters report a wrong type for it, not a
// missing field.
bool SettingsFile::Has(std::string_view field) const { return _document->root.contains(field); }

std::string SettingsFile::FieldError(std::string_view field, std::string_view what) const {
  std::string text = _name;
  text += ": field \"";
  text += field;
  text += "\": ";
  text += what;
  return text;
}

Platform::Result<std::string> SettingsFile::String(std::string_view field) const {
  if (!Has(field)) return Platform::Result<std::string>::Fail(FieldError(field, "missing"));
  // The field is known to exist here, so the empty fallback is never returned; the call only adds
  // the type check.
  return String(field, std::string());
}

Platform::Result<std::string> SettingsFile::String(std::string_view field, std::string fallback) const {
  const auto found = _document->root.find(field);
  if (found == _document->root.end()) return fallback;
  if (!found->is_string()) return Platform::Result<std::string>::Fail(FieldError(field, "must be a string"));
  return found->get<std::string>();
}

Platform::Result<std::int64_t> SettingsFile::Int(std::string_view field) const {
  if (!Has(field)) return Platform::Result<std::int64_t>::Fail(FieldError(field, "missing"));
  return Int(field, 0);
}

Platform::Result<std::int64_t> SettingsFile::Int(std::string_view field, std::int64_t fallback) const {
  const auto found = _document->root.find(field);
  if (found == _document->root.end()) return fallback;
  if (found->is_number_integer()) {
    // The parser keeps non-negative integers as unsigned, so they need a range check before the
    // signed read: 9223372036854775807 passes and 9223372036854775808 is out of range. A value
    // such as 1.0 is stored as floating point and is refused below as not a whole number.
    if (found->is_number_unsigned() &&
        found->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Platform::Result<std::int64_t>::Fail(FieldError(field, "out of range"));
    }
    return found->get<std::int64_t>();
  }
  return Platform::Result<std::int64_t>::Fail(FieldError(field, "must be a whole number"));
}

Platform::Result<bool> SettingsFile::Bool(std::string_view field) const {
  if (!Has(field)) return Platform::Result<bool>::Fail(FieldError(field, "missing"));
  return Bool(field, false);
}

Platform::Result<bool> SettingsFile::Bool(std::string_view field, bool fallback) const {
  const auto found = _document->root.find(field);
  if (found == _document->root.end()) return fallback;
  // There is no conversion from numbers or text: 1 and "true" are both errors.
  if (!found->is_boolean()) return Platform::Result<bool>::Fail(FieldError(field, "must be true or false"));
  return found->get<bool>();
}

Platform::Result<std::vector<std::string>> SettingsFile::StringList(std::string_view field) const {
  if (!Has(field)) return Platform::Result<std::vector<std::string>>::Fail(FieldError(field, "missing"));
  return StringList(field, {});
}

Platform::Result<std::vector<std::string>> SettingsFile::StringList(std::string_view field,
                                                                    std::vector<std::string> fallback) const {
  const auto found = _document->root.find(field);
  if (found == _document->root.end()) return fallback;
  if (!found->is_array()) {
    return Platform::Result<std::vector<std::string>>::Fail(FieldError(field, "must be a list of strings"));
  }
  // An empty list in the file gives an empty result, not the fallback, and one item that is not a
  // string fails the whole field.
  std::vector<std::string> values;
  for (const auto& item : *found) {
    if (!item.is_string()) {
      return Platform::Result<std::vector<std::string>>::Fail(FieldError(field, "must be a list of strings"));
    }
    values.push_back(item.get<std::string>());
  }
  return values;
}

}  // namespace ClientFramework
