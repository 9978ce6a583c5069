#pragma once
// The device's own code as the app reaches it: methods called by name with
// no arguments, and text answers sent back later as messages naming the
// receiving method ("AndroidNativeCall_POSTPermissionsResult", "1"). The
// desktop's bridge lives in platform/sdl; tests install a recording one.
// Main thread only; answers are delivered during a frame, never from inside
// the call that asked for them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class NativeBridge {
 public:
  using MessageSink = std::function<void(std::string_view method, std::string_view text)>;

  virtual ~NativeBridge() = default;

  // A method with no result ("StartPhoto", "RequestPOSTPermission", ...).
  virtual void Call(std::string_view method) = 0;
  // A method that answers yes or no ("NotificationsEnabled"); false when unknown.
  virtual bool CallBool(std::string_view method) = 0;
  // A method that answers a text ("GetGAID"); empty when unknown.
  virtual std::string CallString(std::string_view method) = 0;
  // The device's language as a BCP 47 tag ("en-GB").
  virtual std::string LanguageTag() = 0;
  virtual void CopyToClipboard(std::string_view text) = 0;

  // Where the answers go; one receiver at a time.
  void SetMessageSink(MessageSink sink) { _sink = std::move(sink); }

  // The installed bridge; null when there is none (every caller then
  // answers its neutral value).
  static const std::shared_ptr<NativeBridge>& Current();
  static void Install(std::shared_ptr<NativeBridge> bridge);

 protected:
  void SendMessage(std::string_view method, std::string_view text) const {
    if (_sink) _sink(method, text);
  }

 private:
  MessageSink _sink;
};

}  // namespace Platform
