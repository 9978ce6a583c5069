/*
 * Builds each help category's list from the localization table on first request and keeps it until
 * Reset. Get joins the category's name with each suffix, so the arrays below decide which entries
 * exist and in what order. Callers receive references into one static array indexed by the enum
 * value.
 */
#include "hall/help/ui_game_help_config.h"

#include <array>
#include <optional>

#include "platform/ui/language_table.h"

namespace Hall {
namespace {

// The spelling is part of the lookup key: "Hdir" asks for "Account_Q_Hdir" and "Account_A_Hdir",
// so a changed letter asks for another term.
constexpr const char* kAccount[] = {"Hdir", "Cirmtoa", "Inlutpnirwhcili", "Hdilima",
                                    "Hdicmnaa", "Wcisma", "Dmar", "Whiidtg"};
constexpr const char* kGamePlay[] = {"Aipaowtsslam", "Hdtmmw", "Waeffat", "Hldittstrott", "Hdittsoitg", "Whtmefittisi",
                                     "Wwmtcor", "Wdrpm", "Hdijtst", "Hdies", "Hdikiiwast", "Wixp",
                                     "hmxpdiefat", "Hdikhmxpintlu", "Whwilu", "Hdicmlur", "Wsidiieatidmg", "Hdttbw"};
constexpr const char* kClubs[] = {"Witcf", "Hdicac", "hdijac", "Witcflfm", "Watdcs", "Witlotc", "Htftdomc",
                                  "Watdcahdiet", "Hdiqfasotr", "Hatrdbtm", "Hcilacawhtmct", "Wwikoomcawhtmct", "Hdiwt"};

// An empty optional means not built yet, which a built list without entries would not show.
std::array<std::optional<HelpMap>, static_cast<std::size_t>(HelpType::Max)>& Maps() {
  static std::array<std::optional<HelpMap>, static_cast<std::size_t>(HelpType::Max)> maps;
  return maps;
}

}  // namespace

std::span<const char* const> UIGameHelpConfig::Suffixes(HelpType type) {
  switch (type) {
    case HelpType::Account: return kAccount;
    case HelpType::GamePlay: return kGamePlay;
    case HelpType::Clubs: return kClubs;
    case HelpType::Max: break;
  }
  return {};
}

const char* UIGameHelpConfig::Name(HelpType type) {
  switch (type) {
    case HelpType::Account: return "Account";
    case HelpType::GamePlay: return "GamePlay";
    case HelpType::Clubs: return "Clubs";
    case HelpType::Max: break;
  }
  return "";
}

const HelpMap& UIGameHelpConfig::Get(HelpType type) {
  static const HelpMap none;
  // Max has the value 3, one past the last slot, so it must not reach the array.
  if (type == HelpType::Max) return none;
  std::optional<HelpMap>& map = Maps()[static_cast<std::size_t>(type)];
  if (!map) {
    map.emplace();
    const std::string prefix = Name(type);
    for (const char* suffix : Suffixes(type)) {
      map->push_back({Platform::Localization::GetTranslation(prefix + "_Q_" + suffix),
                      Platform::Localization::GetTranslation(prefix + "_A_" + suffix)});
    }
  }
  return *map;
}

const HelpMap& UIGameHelpConfig::Cards() {
  static const HelpMap cards = {
      {"What is a tournament?", "A match in which every player gets the same deal and the best scores win."},
      {"What are credits?", "The game's currency: you pay entry fees with credits and win them as prizes."},
  };
  return cards;
}

// Destroys the lists, so a reference taken from Get earlier must not be used afterwards.
void UIGameHelpConfig::Reset() {
  for (auto& map : Maps()) map.reset();
}

}  // namespace Hall
