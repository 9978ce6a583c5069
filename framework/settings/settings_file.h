#pragma once
// Reads one JSON settings file (an object at the top) field by field. Every
// failure is a value that names the file and the field, so a broken
// deployment says exactly what to fix: `AppSettings.json: field "More": missing`.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace ClientFramework {

class SettingsFile {
 public:
  // Reads and parses the file; fails for a missing file, malformed JSON or a
  // top level that is not an object.
  static Platform::Result<SettingsFile> Load(const std::string& path);
  // The same from text already in memory; `name` stands for the file in errors.
  static Platform::Result<SettingsFile> Parse(std::string_view text, std::string name);

  SettingsFile(SettingsFile&&) noexcept;
  SettingsFile& operator=(SettingsFile&&) noexcept;
  ~SettingsFile();

  bool Has(std::string_view field) const;

  // Required fields: a missing field or one of the wrong type is an error.
  Platform::Result<std::string> String(std::string_view field) const;
  Platform::Result<std::int64_t> Int(std::string_view field) const;
  Platform::Result<bool> Bool(std::string_view field) const;
  Platform::Result<std::vector<std::string>> StringList(std::string_view field) const;

  // Optional fields: absent gives the fallback; present but of the wrong type
  // is still an error, so a typo in a value is never silently ignored.
  Platform::Result<std::string> String(std::string_view field, std::string fallback) const;
  Platform::Result<std::int64_t> Int(std::string_view field, std::int64_t fallback) const;
  Platform::Result<bool> Bool(std::string_view field, bool fallback) const;
  Platform::Result<std::vector<std::string>> StringList(std::string_view field,
                                                        std::vector<std::string> fallback) const;

  // The error text for a field whose value breaks a rule of the caller's.
  std::string FieldError(std::string_view field, std::string_view what) const;
  const std::string& Name() const { return _name; }

 private:
  struct Document;
  SettingsFile(std::string name, std::unique_ptr<Document> document);

  std::string _name;
  std::unique_ptr<Document> _document;
};

// Moves fields into a record one by one and keeps the first error, so a
// loader reads like the record it fills.
class FieldCollector {
 public:
  template <typename T>
  void Take(Platform::Result<T> read, T& into) {
    if (!_error.empty()) return;
    if (read) {
      into = std::move(read).value();
    } else {
      _error = read.error();
    }
  }
  void Fail(std::string error) {
    if (_error.empty()) _error = std::move(error);
  }
  bool ok() const { return _error.empty(); }
  Platform::Status Status() const { return ok() ? Platform::Status::Ok() : Platform::Status::Fail(_error); }

 private:
  std::string _error;
};

}  // namespace ClientFramework
