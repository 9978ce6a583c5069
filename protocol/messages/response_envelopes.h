#pragma once
// The response envelope every answer arrives in: a result code, the payload
// and a text for the player. The payload's shape depends on the endpoint.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/messages/common_records.h"

namespace GameMessage {

// {code, data, message} with `data` of the given type.
template <class Data>
struct MSGEnvelope {
  std::int32_t code = 0;  // 0 = success; the named codes are EMessageErrorCode
  Data data{};
  Text message;  // shown to the player unchanged
  FENNIC_JSON_FIELDS(code, data, message)
  bool operator==(const MSGEnvelope&) const = default;
};

// The general envelope: `data` is whatever JSON value came, kept as its text.
struct MSGBaseResponse : MSGEnvelope<Platform::Json::Raw> {
  // Not on the wire: filled by the client on a success with `data` written
  // back out as JSON text (empty when the answer had no data), from which
  // the operations read their typed payloads.
  std::string dataJson;
  // Not on the wire either: the parsed answer the client read this envelope
  // from, so a typed payload is read without parsing `dataJson` again.
  std::shared_ptr<const Platform::Json::Document> answer;

  // `dataJson` read as T, from the parsed answer when the client kept it;
  // the result and the errors are those of Json::Read<T>(dataJson).
  template <class T>
  Platform::Result<T> ReadData() const {
    if (answer == nullptr || dataJson.empty()) return Platform::Json::Read<T>(dataJson);
    return Platform::Json::ReadFrom<T>(answer->Root().Find("data"));
  }

  // Equal envelopes say the same, however they were read.
  bool operator==(const MSGBaseResponse& other) const {
    return static_cast<const MSGEnvelope&>(*this) == other && dataJson == other.dataJson;
  }
};

// The narrower envelopes of endpoints whose payload is a simple value.
using MSGBaseBoolResponse = MSGEnvelope<bool>;
using MSGBaseStringRespose = MSGEnvelope<Text>;
using MSGCmnGameDataResponse = MSGEnvelope<Text>;

// The payload of a reward report: the envelope's keys, then the balances.
struct MSGRewardReportReponse : MSGBaseResponse {
  std::vector<MSGUnit> assets;
  FENNIC_JSON_FIELDS_WITH_BASE(MSGBaseResponse, assets)
  bool operator==(const MSGRewardReportReponse&) const = default;
};

}  // namespace GameMessage
