#pragma once
// A native bridge for tests: it notes every call, answers with the values a
// test sets, and sends the messages a test gives it, as the device would.

#include <map>
#include <string>
#include <vector>

#include "platform/core/native_bridge.h"

namespace ClientFramework::Testing {

class RecordingNativeBridge final : public Platform::NativeBridge {
 public:
  void Call(std::string_view method) override { calls.emplace_back(method); }
  bool CallBool(std::string_view method) override {
    calls.emplace_back(method);
    return boolAnswers[std::string(method)];
  }
  std::string CallString(std::string_view method) override {
    calls.emplace_back(method);
    return textAnswers[std::string(method)];
  }
  std::string LanguageTag() override { return language; }
  void CopyToClipboard(std::string_view text) override { clipboard = text; }

  // The device answers.
  void Answer(std::string_view method, std::string_view text) { SendMessage(method, text); }

  std::vector<std::string> calls;
  std::map<std::string, bool> boolAnswers;
  std::map<std::string, std::string> textAnswers;
  std::string language = "pt-BR";
  std::string clipboard;
};

}  // namespace ClientFramework::Testing
