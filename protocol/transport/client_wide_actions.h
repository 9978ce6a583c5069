#pragma once
// What the posting layer asks of the rest of the client when a result code
// concerns the whole client (an expired token, a blocked user, an
// unsupported region) or a server message is to be shown. The hall and the
// login state override these; the defaults keep a client without a hall
// working: messages go to the log and are confirmed at once, the stored
// account data are dropped through the event bus, and quitting ends the
// frame loop.

#include <functional>
#include <string>

namespace Protocol {

class ClientWideActions {
 public:
  virtual ~ClientWideActions() = default;

  // Closes the input-blocking mask and the loading indicator a request may
  // have opened; runs before every message of the posting layer.
  virtual void CloseMaskAndLoading() {}
  // Shows the server's text as an ordinary message box; `onConfirm` (may be
  // empty) runs when the player confirms it.
  virtual void ShowTipMsg(const std::string& message, std::function<void()> onConfirm);
  // Forgets the stored account e-mail and password.
  virtual void DeleteEmailPwd();
  // Forgets the stored user id and token and clears them from the common
  // parameters: raises DeleteFennicBaseUserData, which the request manager
  // listens to.
  virtual void DeleteFennicBaseUserData();
  // Marks the client as out of the game.
  virtual void OutGame() { _outOfGame = true; }
  // Opens the contact-us flow.
  virtual void ContactUs();
  // Ends the app: the desktop client is a device build, so it quits (the
  // frame loop ends; the app flushes preferences and exits with 0).
  virtual void QuitApp();

  bool outOfGame() const { return _outOfGame; }

 private:
  bool _outOfGame = false;
};

}  // namespace Protocol
