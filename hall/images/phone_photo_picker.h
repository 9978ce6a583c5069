#pragma once
// The phone's photo library as the desktop offers it: a small picker over
// the screen that takes a picture file dropped on the window, or a path
// typed in. A photo must be a PNG or JPEG of at most 2 MiB and 2048 px a
// side, checked before it is decoded; a refused file leaves the picker open
// with the reason. Cancelling calls nothing back, as a phone's picker does.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/picture_codec.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/text.h"
#include "platform/ui/texture.h"

namespace Hall {

class PhonePhotoPicker {
 public:
  using Picture = std::shared_ptr<const Platform::Texture>;
  using PhotoCall = std::function<void(Picture)>;
  static constexpr const char* kLayout = "UIPhotoPicker";

  static PhonePhotoPicker& Instance();

  // A photo file as a picture kept as PNG, or why it was refused.
  static Platform::Result<Picture> LoadPhotoFile(const std::filesystem::path& file,
                                                 const Platform::PictureLimits& limits = {});

  // Shows the picker (from the hall package through the panel manager, or
  // the layout given to UseLayout) and keeps `call` for the photo. Opening
  // again replaces the waiting call.
  void Open(PhotoCall call);
  // The layout to show and where (tests and tools); none for the package's.
  void UseLayout(Platform::LayoutFilePtr layout, Platform::SceneObject* parent);
  bool IsOpen() const { return static_cast<bool>(_call); }

  // Takes this file, as a drop or the typed path does: on success the picker
  // closes and the call gets the photo; on refusal the picker stays open
  // with the reason shown and logged.
  Platform::Status Pick(const std::filesystem::path& file);
  void Cancel();

  // The reason shown for the last refusal; empty after a success.
  const std::string& LastError() const { return _lastError; }

 private:
  void ShowView();
  void HideView();

  PhotoCall _call;
  std::string _lastError;
  Platform::LayoutFilePtr _layout;
  Platform::Ref<Platform::SceneObject> _parent;
  Platform::Ref<Platform::SceneObject> _view;
};

// The picker's behaviour on its layout: the typed path on "OK" or Enter,
// files dropped on the window, "Cancel".
class PhotoPickerView final : public Platform::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void ShowError(const std::string& text);

  std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<PhotoPickerView>(*this); }

 private:
  void Submit();

  Platform::Ref<Platform::InputField> _path;
  Platform::Ref<Platform::Text> _error;
};

}  // namespace Hall
