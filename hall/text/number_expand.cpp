#include "hall/text/number_expand.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <unordered_map>

namespace Hall {

namespace {

using Cache = std::unordered_map<std::int64_t, std::string>;

// Node-based maps: a reference to a cached text stays valid as the cache grows.
Cache intSelfDic;
// Two-digit fields of clocks and zero-led small numbers read the same, so
// they share one cache.
Cache intZeroSelfDic;
Cache percentDic;
Cache shortTimeDic;
Cache divideTenShortStringDic;
Cache divideTenWholeStringDic;
// The one builder every composed text is written into before it is copied out.
std::string sBuilder;

template <typename Make>
const std::string& Cached(Cache& cache, std::int64_t key, Make make) {
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, make()).first;
  return found->second;
}

// The decimal text of the magnitude, also for the most negative number.
void AppendMagnitude(std::string& out, std::uint64_t magnitude) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof(digits), magnitude);
  out.append(digits, written.ptr);
}

std::uint64_t Magnitude(std::int64_t n) {
  return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

}  // namespace

const std::string& NumberExpand::SelfString(std::int64_t n) {
  return Cached(intSelfDic, n, [n] { return std::to_string(n); });
}

const std::string& NumberExpand::SelfZeroString(std::int64_t n) {
  return Cached(intZeroSelfDic, n, [n] { return n <= 9 ? "0" + SelfString(n) : SelfString(n); });
}

std::string NumberExpand::ToCredits(std::int64_t amount) {
  if (amount == 0) return "0";
  sBuilder.clear();
  if (amount < 0) sBuilder += '-';
  const std::uint64_t magnitude = Magnitude(amount);
  const std::uint64_t whole = magnitude / 100;
  const std::uint64_t cents = magnitude % 100;
  AppendMagnitude(sBuilder, whole);
  if (cents != 0) {
    sBuilder += '.';
    if (cents <= 9) {
      sBuilder += '0';
      AppendMagnitude(sBuilder, cents);
    } else if (cents % 10 == 0) {
      AppendMagnitude(sBuilder, cents / 10);
    } else {
      AppendMagnitude(sBuilder, cents);
    }
  }
  return sBuilder;
}

std::string NumberExpand::ToCreditsWithTImage(std::int64_t amount) { return "C" + ToCredits(amount); }

std::string NumberExpand::ToCreditsWithFImage(std::int64_t amount) { return "F" + ToCredits(amount); }

std::string NumberExpand::ToCreditsNoDivide(std::int64_t amount) { return std::to_string(amount); }

std::string NumberExpand::ToCreditsNoDivide(double amount) {
  if (!std::isfinite(amount)) return std::isnan(amount) ? "NaN" : (amount < 0 ? "-Infinity" : "Infinity");
  // The shortest text that reads back as the same number: 12.5, not 12.500000.
  char text[64];
  const auto written = std::to_chars(text, text + sizeof(text), amount);
  return std::string(text, written.ptr);
}

const std::string& NumberExpand::ToPercent(float value, bool withMax) {
  if (withMax && value >= 1.0f) return Cached(percentDic, 100, [] { return std::string("100%"); });
  const float scaled = value * 100.0f;
  // Far outside any fraction a screen shows; clamped so the cut stays defined.
  const float bounded = std::fmax(-1e15f, std::fmin(1e15f, std::isnan(scaled) ? 0.0f : scaled));
  const auto percent = static_cast<std::int64_t>(bounded);
  return Cached(percentDic, percent, [percent] { return SelfString(percent) + "%"; });
}

std::string NumberExpand::ToTime(std::int64_t seconds) {
  if (seconds <= 0) return "00:00:00";
  sBuilder.clear();
  if (seconds >= SECONDS_IN_A_DAY) {
    sBuilder += "day ";
    sBuilder += SelfString((seconds + SECONDS_IN_A_DAY - 1) / SECONDS_IN_A_DAY);
    return sBuilder;
  }
  constexpr int kSecondsPerHour = TIME_EXCHANGE_RATE * TIME_EXCHANGE_RATE;
  sBuilder += TimeString(seconds / kSecondsPerHour);
  sBuilder += ':';
  sBuilder += TimeString(seconds / TIME_EXCHANGE_RATE % TIME_EXCHANGE_RATE);
  sBuilder += ':';
  sBuilder += TimeString(seconds % TIME_EXCHANGE_RATE);
  return sBuilder;
}

const std::string& NumberExpand::ToShortTime(std::int64_t seconds) {
  if (seconds < 0) seconds = -1;  // every negative number shares one entry
  return Cached(shortTimeDic, seconds, [seconds] {
    if (seconds < 0) return std::string("00:00");
    return TimeString(seconds / TIME_EXCHANGE_RATE) + ":" + TimeString(seconds % TIME_EXCHANGE_RATE);
  });
}

const std::string& NumberExpand::TimeString(std::int64_t n) { return SelfZeroString(n); }

const std::string& NumberExpand::DivideTenShortString(std::int64_t value) {
  if (value <= 0) value = 0;
  return Cached(divideTenShortStringDic, value, [value] { return value <= 0 ? std::string() : "." + SelfString(value); });
}

const std::string& NumberExpand::DivideTenWholeString(std::int64_t value) {
  if (value <= 0) value = 0;
  return Cached(divideTenWholeStringDic, value,
                [value] { return value <= 0 ? std::string() : "0." + SelfString(value); });
}

}  // namespace Hall
