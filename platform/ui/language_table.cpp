/*
 * Loads translations from JSON and answers lookups by term. Parse and LoadFile differ in where the
 * text comes from; both end in Read, which returns a complete table or the reader's first recorded
 * problem. The Localization functions share one process-wide state: table, current language,
 * revision and the warnings already logged. Set the table before choosing a language, because the
 * choice is checked against the table present at that moment.
 */
#include "platform/ui/language_table.h"

#include <algorithm>
#include <set>

#include "platform/core/log.h"
#include "platform/ui/content_reader.h"

namespace Platform {

Result<LanguageTable> LanguageTable::Parse(std::string_view fileName, std::string_view text) {
  ContentReader reader{std::string(fileName)};
  ContentJson json;
  if (!reader.Parse(text, json)) return reader.ToStatus();
  return Read(reader, json);
}

Result<LanguageTable> LanguageTable::LoadFile(const std::string& path) {
  ContentReader reader{path};
  ContentJson json;
  if (!reader.ParseFile(json)) return reader.ToStatus();
  return Read(reader, json);
}

// Languages are read before terms because each translation's language is checked against that
// list.
Result<LanguageTable> LanguageTable::Read(ContentReader& reader, const ContentJson& json) {
  ContentObject top(reader, ContentValue{&json, ""});

  LanguageTable table;
  for (const ContentValue& item : top.List("languages", /*required=*/true)) {
    std::string language;
    if (!ReadValue(reader, item, language)) break;
    if (language.empty()) {
      reader.Fail(item.pointer, "a language needs a name");
    } else if (table.HasLanguage(language)) {
      reader.Fail(item.pointer, "language \"" + language + "\" is listed twice");
    }
    // A refused name is still added, but the next ReadValue sees the failure and leaves the loop,
    // and the failed reader keeps the table from being returned.
    table._languages.push_back(std::move(language));
  }

  std::optional<ContentObject> terms = top.RequiredObject("terms");
  if (terms) {
    for (auto& [term, value] : terms->Members()) {
      ContentObject texts(reader, value);
      // Creates the entry even when the term's object is empty, so HasTerm is true for a term
      // without any texts.
      auto& byLanguage = table._terms[term];
      for (auto& [language, textValue] : texts.Members()) {
        if (!table.HasLanguage(language)) {
          reader.Fail(textValue.pointer, "language \"" + language + "\" is not in \"languages\"");
          break;
        }
        std::string translated;
        if (!ReadValue(reader, textValue, translated)) break;
        byLanguage[language] = std::move(translated);
      }
      // The breaks above leave just the inner loop; this one stops the remaining terms.
      if (reader.Failed()) break;
    }
  }
  top.WarnUnknownFields();
  if (reader.Failed()) return reader.ToStatus();
  return table;
}

bool LanguageTable::HasLanguage(std::string_view language) const {
  return std::find(_languages.begin(), _languages.end(), language) != _languages.end();
}

bool LanguageTable::HasTerm(std::string_view term) const { return _terms.find(term) != _terms.end(); }

const std::string* LanguageTable::Find(std::string_view term, std::string_view language) const {
  const auto t = _terms.find(term);
  if (t == _terms.end()) return nullptr;
  const auto l = t->second.find(language);
  // An empty text counts as missing, so GetTranslation goes on to its fallback instead of
  // returning a blank.
  if (l == t->second.end() || l->second.empty()) return nullptr;
  return &l->second;
}

namespace {

struct LocalizationState {
  std::shared_ptr<const LanguageTable> table;
  std::string language{LanguageTable::kFallbackLanguage};
  std::uint64_t revision = 0;
  // "language\nterm" pairs already reported, so a label redrawn every frame
  // does not flood the log.
  std::set<std::string, std::less<>> reported;
};

LocalizationState& State() {
  static LocalizationState state;
  return state;
}

// True the first time a pair is seen, since insert reports whether the key was new. The newline
// keeps "ab" + "c" apart from "a" + "bc".
bool ReportOnce(std::string_view language, std::string_view term) {
  std::string key(language);
  key += '\n';
  key += term;
  return State().reported.insert(std::move(key)).second;
}

}  // namespace

// Forgetting the reported pairs lets gaps in the new table be logged afresh. The current language
// stays as it was, even if the new table lacks it; lookups then fall back to English.
void Localization::SetTable(std::shared_ptr<const LanguageTable> table) {
  State().table = std::move(table);
  State().reported.clear();
  ++State().revision;
}

const LanguageTable* Localization::Table() { return State().table.get(); }

const std::string& Localization::CurrentLanguage() { return State().language; }

bool Localization::SetCurrentLanguage(std::string_view language) {
  LocalizationState& state = State();
  // Without a table any language is accepted unchecked.
  if (state.table && !state.table->HasLanguage(language)) {
    Log::Warning("Localization", "the language table has no language \"", language, "\"; keeping ",
                 state.language);
    return false;
  }
  // Choosing the language already in use leaves the revision alone, so texts are not resolved
  // again for nothing.
  if (state.language != language) {
    state.language = std::string(language);
    ++state.revision;
  }
  return true;
}

bool Localization::TryGetTranslation(std::string_view term, std::string& out) {
  const LocalizationState& state = State();
  if (!state.table) return false;
  const std::string* text = state.table->Find(term, state.language);
  if (text == nullptr) return false;
  out = *text;
  return true;
}

std::string Localization::GetTranslation(std::string_view term) {
  const LocalizationState& state = State();
  if (!state.table) {
    if (ReportOnce("", term)) Log::Warning("Localization", "no language table loaded; showing term \"", term, "\"");
    return std::string(term);
  }
  if (const std::string* text = state.table->Find(term, state.language)) return *text;
  // With German current and a term that has just English text, this returns the English and logs
  // the pair German and term once.
  if (const std::string* english = state.table->Find(term, LanguageTable::kFallbackLanguage)) {
    if (ReportOnce(state.language, term)) {
      Log::Warning("Localization", "term \"", term, "\" has no ", state.language, " text; using ",
                   LanguageTable::kFallbackLanguage);
    }
    return *english;
  }
  // Keyed by the fallback language, not the current one, so a term missing from both is logged
  // once even if the player switches languages.
  if (ReportOnce(LanguageTable::kFallbackLanguage, term)) {
    Log::Warning("Localization", "missing term \"", term, "\"");
  }
  return std::string(term);
}

std::uint64_t Localization::Revision() { return State().revision; }

void Localization::Reset() {
  LocalizationState& state = State();
  state.table.reset();
  state.language = std::string(LanguageTable::kFallbackLanguage);
  state.reported.clear();
  // The revision goes on counting instead of returning to 0, so a text resolved before the reset
  // can't find its old number matching again.
  ++state.revision;
}

}  // namespace Platform
