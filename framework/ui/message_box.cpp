/*
 * Binds a cloned dialog object to its text, its button and a stored callback, and pools such
 * dialogs. The list's Show takes a hidden box first and clones the template only when none is
 * free; a box needs a successful Create before its Show has an object to act on. Scene parts are
 * held through Refs that are read again on each use, so a box whose object is gone does nothing.
 */
#include "framework/ui/message_box.h"

#include "platform/core/log.h"
#include "platform/ui/clone.h"

namespace ClientFramework {

using Platform::SceneObject;
using Platform::Status;

MessageBox::~MessageBox() {
  // The listener captures `this`, so it must not stay on a button that outlives the box.
  if (Platform::Button* button = _btnOK.Get()) button->onClick().RemoveListener(_okListener);
}

Status MessageBox::Create(SceneObject& cloneObject) {
  SceneObject* content = cloneObject.Find("Content");
  if (content == nullptr) return Status::Fail(cloneObject.Path() + ": no \"Content\"");
  SceneObject* msg = content->Find("Msg");
  Platform::Text* text = msg != nullptr ? msg->GetComponent<Platform::Text>() : nullptr;
  if (text == nullptr) return Status::Fail(content->Path() + ": no \"Msg\" text");
  SceneObject* ok = content->Find("Btn_OK");
  Platform::Button* button = ok != nullptr ? ok->GetComponent<Platform::Button>() : nullptr;
  if (button == nullptr) return Status::Fail(content->Path() + ": no \"Btn_OK\" button");

  // Nothing is changed until all the parts are found, so a failed Create leaves an earlier binding
  // intact. On a rebind the old listener goes first, while _btnOK and _okListener still refer to
  // it.
  if (Platform::Button* previous = _btnOK.Get()) previous->onClick().RemoveListener(_okListener);
  _cloneObject = cloneObject;
  _content = text;
  _btnOK = button;
  _okListener = button->onClick().AddListener([this] { OnClickYes(); });
  return Status::Ok();
}

void MessageBox::Show(std::string content, std::function<void()> clickOK, bool dieMsg) {
  SceneObject* box = _cloneObject.Get();
  if (box == nullptr) return;
  if (Platform::Text* text = _content.Get()) text->SetText(std::move(content));
  _clickOK = std::move(clickOK);
  isDieMsg = dieMsg;
  box->SetActive(true);
  box->SetAsLastSibling();
}

void MessageBox::Hide() {
  if (Platform::Text* text = _content.Get()) text->SetText({});
  _clickOK = nullptr;
  if (SceneObject* box = _cloneObject.Get()) box->SetActive(false);
}

void MessageBox::OnClickYes() {
  // A copy: the callback may show this very box again with another callback.
  const std::function<void()> call = _clickOK;
  const bool stays = isDieMsg;
  if (call) call();
  if (!stays) Hide();
}

bool MessageBox::ActiveSelf() const {
  const SceneObject* box = _cloneObject.Get();
  return box != nullptr && box->activeSelf();
}

const std::string& MessageBox::ContentText() const {
  static const std::string empty;
  const Platform::Text* text = _content.Get();
  return text != nullptr ? text->text() : empty;
}

MessageBox* MessageBoxList::Show(std::string content, std::function<void()> clickOK, bool isDieMsg) {
  for (const auto& box : _boxes) {
    // ActiveSelf() is also false for a box whose object is gone, so the object is checked
    // separately; otherwise the message would go to a box that cannot show it.
    if (box->Object() != nullptr && !box->ActiveSelf()) {
      box->Show(std::move(content), std::move(clickOK), isDieMsg);
      return box.get();
    }
  }
  SceneObject* original = _template.Get();
  if (original == nullptr) {
    Platform::Log::Error("MessageBox", "the message box template is gone; message dropped: ", content);
    return nullptr;
  }
  SceneObject& clone = Platform::CloneTree(*original, original->parent());
  auto box = std::make_unique<MessageBox>();
  if (const Status made = box->Create(clone); !made) {
    Platform::Log::Error("MessageBox", made.message(), "; message dropped: ", content);
    // The clone already exists by now and no box will own it. `content` is moved only after this
    // point, so the log above can still print it.
    Platform::Destroy(&clone);
    return nullptr;
  }
  box->Show(std::move(content), std::move(clickOK), isDieMsg);
  _boxes.push_back(std::move(box));
  return _boxes.back().get();
}

}  // namespace ClientFramework
