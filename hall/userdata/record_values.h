#pragma once
// How one value of the game-data record becomes its typed field. A value
// may come as its JSON type or as its text form: a decimal integer, a
// floating number, or "true"/"false" in any letter case (older clients wrote
// some keys as texts). Anything else does not convert.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Hall::RecordValues {

// Each returns false, leaving `out` alone, when the value does not convert.
bool Read(const nlohmann::ordered_json& value, int& out);
bool Read(const nlohmann::ordered_json& value, bool& out);
bool Read(const nlohmann::ordered_json& value, double& out);
bool Read(const nlohmann::ordered_json& value, float& out);
bool Read(const nlohmann::ordered_json& value, std::string& out);

}  // namespace Hall::RecordValues
