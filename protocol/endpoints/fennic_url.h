#pragma once
// The client's endpoint table: where each request goes.
//
// Everything comes from the settings (AppConfigs): the base URL is computed
// at each use, as the production `Domain` followed by "skillbases/" in the
// `Product` mode, the test server's address in the `Test` mode and the
// game-server address (default http://127.0.0.1:8081/) otherwise. The
// endpoint fields are computed once, from the base URL and `UrlPrefix` in
// force at their first use; boot fills AppConfigs before it builds any
// request, and calls Reload() when it changes them later. Main thread only.

#include <string>
#include <string_view>

#include "protocol/endpoints/endpoint_paths.h"

namespace Protocol {

class FennicUrl {
 public:
  // Recomputes the fields from the settings now in force.
  static void Reload();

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
