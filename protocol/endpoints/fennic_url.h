#pragma once
// The client's endpoint table: where each request goes.
//
// The base URL is computed at each use from the settings in force: the
// production `Domain` followed by "skillbases/" in the `Product` mode, the
// `TEST` address in the `Test` mode, the `LOCAL` address otherwise. The
// endpoint fields are computed once, from the base URL and `UrlPrefix` in
// force at their first use, and again when Configure gives new settings;
// boot configures the table before it builds any request. Main thread only.

#include <string>
#include <string_view>

#include "protocol/endpoints/endpoint_paths.h"
#include "protocol/endpoints/url_settings.h"

namespace Protocol {

class FennicUrl {
 public:
  // Replaces the settings and recomputes the fields.
  static void Configure(UrlSettings settings);
  static const UrlSettings& Settings();

  static std::string BASE_URL();
  // BASE_URL followed by `moreUrl`.
  static std::string GetUrl(std::string_view moreUrl);
  // BASE_URL, then UrlPrefix, then `moreUrl`.
  static std::string GetUrlWithPrefix(std::string_view moreUrl);
  // `Domain` followed by "event/event_report", whatever the URL mode.
  static std::string EVENT_URL();

#define FENNIC_URL_DECLARE_(field, builder, path) static std::string field();
  FENNIC_LIVE_ENDPOINTS(FENNIC_URL_DECLARE_)
#undef FENNIC_URL_DECLARE_

#define FENNIC_URL_DECLARE_(field, builder, path) static const std::string& field();
  FENNIC_ENDPOINTS(FENNIC_URL_DECLARE_)
#undef FENNIC_URL_DECLARE_

  static const std::string& GAME_DATA_URL();
  static const std::string& GAME_RESULT_URL();
  static const std::string& GAME_RECORDS_URL();

 private:
  struct Fields;
  static Fields& Table();
};

}  // namespace Protocol
