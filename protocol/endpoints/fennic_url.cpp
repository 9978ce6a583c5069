/*
 * Builds endpoint URLs by plain concatenation, adding no separators, so every slash comes from the
 * settings or the paths. The endpoint lists expand into the members of Fields and into the
 * accessors that return them. Table creates the fields at first use and Reload reassigns them,
 * while the live endpoints are built on each call and need no reload.
 */
#include "protocol/endpoints/fennic_url.h"

#include "framework/settings/app_configs.h"

namespace Protocol {

namespace {

constexpr std::string_view kProductPath = "skillbases/";

using ClientFramework::AppConfigs;
using ClientFramework::EUrlMode;

std::string Joined(std::string_view first, std::string_view second, std::string_view third = {}) {
  std::string url;
  url.reserve(first.size() + second.size() + third.size());
  url.append(first).append(second).append(third);
  return url;
}

std::string Build(EndpointBuilder builder, std::string_view path) {
  return builder == EndpointBuilder::Base ? FennicUrl::GetUrl(path) : FennicUrl::GetUrlWithPrefix(path);
}

}  // namespace

struct FennicUrl::Fields {
// Each list entry becomes a string member with its own initialiser, so constructing a Fields
// captures the settings of that moment.
#define FENNIC_URL_FIELD_(field, builder, path) std::string field = Build(EndpointBuilder::builder, path);
  FENNIC_ENDPOINTS(FENNIC_URL_FIELD_)
  FENNIC_MATCH_ENDPOINTS(FENNIC_URL_FIELD_)
#undef FENNIC_URL_FIELD_
};

void FennicUrl::Reload() {
  // Refilled in place, so a reference handed out earlier reads the new
  // address rather than freed memory.
  Table() = Fields{};
}

std::string FennicUrl::BASE_URL() {
  switch (AppConfigs::UrlMode()) {
    case EUrlMode::Product: return Joined(AppConfigs::Domain(), kProductPath);
    case EUrlMode::Test: return AppConfigs::appSettings().TestServerUrl;
    // Local leaves the switch and shares the game-server address with a value outside the enum.
    case EUrlMode::Local: break;
  }
  return AppConfigs::appSettings().GameServerUrl;
}

std::string FennicUrl::GetUrl(std::string_view moreUrl) { return Joined(BASE_URL(), moreUrl); }

std::string FennicUrl::GetUrlWithPrefix(std::string_view moreUrl) {
  // With the prefix "app", the path "/club/review" adds "app/club/review" to the base.
  return Joined(BASE_URL(), AppConfigs::UrlPrefix(), moreUrl);
}

std::string FennicUrl::EVENT_URL() { return Joined(AppConfigs::Domain(), kEventReportPath); }

#define FENNIC_URL_DEFINE_(field, builder, path) \
  std::string FennicUrl::field() { return Build(EndpointBuilder::builder, path); }
// These return by value because no table member holds the string.
FENNIC_LIVE_ENDPOINTS(FENNIC_URL_DEFINE_)
#undef FENNIC_URL_DEFINE_

#define FENNIC_URL_DEFINE_(field, builder, path) \
  const std::string& FennicUrl::field() { return Table().field; }
FENNIC_ENDPOINTS(FENNIC_URL_DEFINE_)
#undef FENNIC_URL_DEFINE_

const std::string& FennicUrl::GAME_DATA_URL() { return Table().GAME_DATA_POST_URL; }
const std::string& FennicUrl::GAME_RESULT_URL() { return Table().GAME_RESULT_POST_URL; }
const std::string& FennicUrl::GAME_RECORDS_URL() { return Table().GAME_RECORDS_POST_URL; }

FennicUrl::Fields& FennicUrl::Table() {
  static Fields fields;
  return fields;
}

}  // namespace Protocol
