#pragma once
// A reusable confirmation box: a clone of a template object that has a
// "Content" child holding the "Msg" text and the "Btn_OK" button. OK runs the
// stored callback, then hides the box, unless it was shown as a message that
// stays (`isDieMsg`, for errors the player cannot get past).
//
// MessageBoxList is what a panel keeps to show messages: it reuses the first
// hidden box, else clones the template next to it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/result.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ClientFramework {

class MessageBox {
 public:
  MessageBox() = default;
  ~MessageBox();
  MessageBox(const MessageBox&) = delete;
  MessageBox& operator=(const MessageBox&) = delete;

  // Wraps `cloneObject` and binds its OK button; fails, naming what is
  // missing, when the object lacks a part.
  Platform::Status Create(Platform::SceneObject& cloneObject);
  // Sets the text, keeps the callback and the flag, activates the box and
  // brings it in front of its siblings.
  void Show(std::string content, std::function<void()> clickOK, bool isDieMsg);
  // Clears the text and the callback and deactivates the box.
  void Hide();
  // The OK button: the callback, then Hide() unless the message stays.
  void OnClickYes();

  bool ActiveSelf() const;
  Platform::SceneObject* Object() const { return _cloneObject.Get(); }
  const std::string& ContentText() const;

 private:
  Platform::Ref<Platform::SceneObject> _cloneObject;
  Platform::Ref<Platform::Text> _content;
  Platform::Ref<Platform::Button> _btnOK;
  Platform::UiEvent<>::ListenerId _okListener = 0;
  std::function<void()> _clickOK;
  bool isDieMsg = false;
};

class MessageBoxList {
 public:
  // `templateObject` is the hidden box every new one is cloned from.
  explicit MessageBoxList(Platform::SceneObject& templateObject) : _template(templateObject) {}

  // Shows the message in the first hidden box, or in a new clone of the
  // template; null (logged) when the template is gone or lacks a part.
  MessageBox* Show(std::string content, std::function<void()> clickOK, bool isDieMsg);

  std::size_t Count() const { return _boxes.size(); }
  MessageBox* At(std::size_t index) const { return index < _boxes.size() ? _boxes[index].get() : nullptr; }

 private:
  Platform::Ref<Platform::SceneObject> _template;
  std::vector<std::unique_ptr<MessageBox>> _boxes;
};

}  // namespace ClientFramework
