#pragma once
// The hall's side of the app's links: fennic://game/<id> opens that game's
// details, fennic://club/<id> the club's page. The link holder hands links
// over once the login has the start-up data; a link that comes before the
// hall is entered waits here, in arrival order, until it is. Anything that
// is not one of the two forms is one log line and opens nothing.

#include <string>
#include <vector>

namespace Hall {

class HallLinkRouter {
 public:
  static HallLinkRouter& Instance();

  // Becomes the link holder's handler (when the holder exists).
  void Attach();
  void OnLink(const std::string& url);
  // The hall state was entered: the waiting links go to their targets.
  void HallEntered();
  // Signed out: links wait again until the next hall entry.
  void HallLeft() { _hallEntered = false; }

  std::size_t WaitingCount() const { return _waiting.size(); }

 private:
  void Route(const std::string& url);

  bool _hallEntered = false;
  std::vector<std::string> _waiting;
};

}  // namespace Hall
