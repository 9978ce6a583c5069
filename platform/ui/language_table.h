#pragma once
// The language table: every text the player reads, by term, in each language
// the game ships. File format (documented in content/README.md):
//   { "languages": ["English", "Chinese"],
//     "terms": { "Account_Q_Hdir": { "English": "...", "Chinese": "..." } } }

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"
#include "platform/ui/content_reader.h"

namespace Platform {

class LanguageTable {
 public:
  // The language every term should have; the one used when another lacks a text.
  static constexpr std::string_view kFallbackLanguage = "English";

  static Result<LanguageTable> Parse(std::string_view fileName, std::string_view text);
  static Result<LanguageTable> LoadFile(const std::string& path);

  const std::vector<std::string>& Languages() const { return _languages; }
  bool HasLanguage(std::string_view language) const;
  bool HasTerm(std::string_view term) const;
  std::size_t TermCount() const { return _terms.size(); }

  // The text of `term` in `language`; nullptr when the table has none (or it is empty).
  const std::string* Find(std::string_view term, std::string_view language) const;

 private:
  static Result<LanguageTable> Read(ContentReader& reader, const ContentJson& json);

  std::vector<std::string> _languages;
  // term -> language -> text
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _terms;
};

// The one localisation layer of the process: the loaded table and the current
// language. Main thread only, like everything that reads it.
class Localization {
 public:
  static void SetTable(std::shared_ptr<const LanguageTable> table);
  static const LanguageTable* Table();

  static const std::string& CurrentLanguage();
  // False, with a log line, for a language the loaded table does not have.
  static bool SetCurrentLanguage(std::string_view language);

  // The term's text in the current language; else its English text (logged
  // once per term and language); else the term itself (logged once), so a
  // missing text shows up on screen instead of an empty label.
  static std::string GetTranslation(std::string_view term);
  // Only the current language, no fallback and no log line.
  static bool TryGetTranslation(std::string_view term, std::string& out);

  // Grows whenever the table or the language changes; texts shown by term
  // compare it with the revision they were resolved at.
  static std::uint64_t Revision();

  // No table, English, nothing logged yet; for a new run or a test.
  static void Reset();
};

}  // namespace Platform
