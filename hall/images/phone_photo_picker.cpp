/*
 * Lets the player hand over a photo file and passes it, decoded and kept as PNG, to the one
 * waiting call. Open stores the call and shows the view; a dropped file or typed path goes from
 * PhotoPickerView to Pick, which loads the file, hides the view and runs the call. The waiting
 * call is what makes the picker open, whether or not a view could be shown. The view is hidden
 * rather than destroyed, and a later Open uses it again.
 */
#include "hall/images/phone_photo_picker.h"

#include <system_error>

#include "framework/ui/ui_manager.h"
#include "hall/boot/game_assets.h"
#include "platform/core/atomic_file.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

namespace Hall {
namespace {
constexpr const char* kTag = "PhotoPicker";
}  // namespace

PhonePhotoPicker& PhonePhotoPicker::Instance() {
  static PhonePhotoPicker instance;
  return instance;
}

Platform::Result<PhonePhotoPicker::Picture> PhonePhotoPicker::LoadPhotoFile(const std::filesystem::path& file,
                                                                            const Platform::PictureLimits& limits) {
  using R = Platform::Result<Picture>;
  std::error_code error;
  // With the error code overload a missing or unreadable path gives false instead of throwing, so
  // it is refused here as well.
  if (!std::filesystem::is_regular_file(file, error)) return R::Fail("not a file: " + file.string());
  // The size is checked before a byte is read.
  const auto size = std::filesystem::file_size(file, error);
  if (error) return R::Fail("cannot read " + file.string() + ": " + error.message());
  if (size > limits.maxBytes) {
    // Whole MiB by integer division: 2097152 bytes reads "2 MiB", and a limit of 2.5 MiB would
    // read "2 MiB" too.
    return R::Fail(file.filename().string() + " is larger than " + std::to_string(limits.maxBytes / (1024 * 1024)) +
                   " MiB");
  }
  auto bytes = Platform::ReadWholeFile(file);
  if (!bytes) return R::Fail(bytes.error());
  auto picture = Platform::DecodePicture(*bytes, limits);
  if (!picture) return R::Fail(file.filename().string() + ": " + picture.error());
  // The texture is built from newly encoded PNG bytes, not from the file's own, so a JPEG ends up
  // as PNG as well.
  auto png = Platform::EncodePng(*picture);
  if (!png) return R::Fail(png.error());
  auto texture = Platform::Texture::FromPngBytes(file.filename().string(),
                                                 std::vector<std::uint8_t>(png->begin(), png->end()));
  if (!texture) return R::Fail(texture.error());
  return *texture;
}

void PhonePhotoPicker::UseLayout(Platform::LayoutFilePtr layout, Platform::SceneObject* parent) {
  _layout = std::move(layout);
  _parent = parent;
}

void PhonePhotoPicker::Open(PhotoCall call) {
  // The call is stored before the view is shown, because Pick refuses a file while no call waits.
  _call = std::move(call);
  _lastError.clear();
  ShowView();
}

void PhonePhotoPicker::ShowView() {
  // A view from an earlier Open is shown again with its old error cleared; one that is being
  // destroyed is passed over and a new one is built.
  if (Platform::SceneObject* view = _view.Get(); view != nullptr && !view->IsDestroying()) {
    view->SetActive(true);
    if (auto* behaviour = view->GetComponent<PhotoPickerView>()) behaviour->ShowError("");
    return;
  }
  Platform::LayoutFilePtr layout = _layout;
  Platform::SceneObject* parent = _parent.Get();
  using ClientFramework::UIManager;
  // A layout from UseLayout comes first, with its own parent; otherwise the hall package's layout
  // goes on the tip layer.
  if (!layout && UIManager::HasInstance()) {
    auto loaded = UIManager::Instance()->LayoutLoader().Load(GameAssets::Package_Hall(), kLayout);
    if (loaded) {
      layout = *loaded;
      parent = UIManager::Instance()->GetParentFromLayer(ClientFramework::UILayer::TipLayer);
    } else {
      Platform::Log::Error(kTag, loaded.error());
    }
  }
  // The waiting call stays, so Pick still works without a view.
  if (!layout || !Platform::Engine::Exists()) {
    Platform::Log::Error(kTag, "no picker layout: a photo can still be handed over by a drop");
    return;
  }
  auto made = layout->Instantiate(parent);
  if (!made) {
    Platform::Log::Error(kTag, made.error());
    return;
  }
  (*made)->AddComponent<PhotoPickerView>();
  _view = *made;
}

void PhonePhotoPicker::HideView() {
  if (Platform::SceneObject* view = _view.Get()) view->SetActive(false);
}

Platform::Status PhonePhotoPicker::Pick(const std::filesystem::path& file) {
  if (!_call) return Platform::Status::Fail("the photo picker is not open");
  auto photo = LoadPhotoFile(file);
  if (!photo) {
    _lastError = photo.error();
    Platform::Log::Warning(kTag, _lastError);
    if (Platform::SceneObject* view = _view.Get()) {
      if (auto* behaviour = view->GetComponent<PhotoPickerView>()) behaviour->ShowError(_lastError);
    }
    // The call is kept on a refusal, so the player can try another file.
    return photo.status();
  }
  _lastError.clear();
  HideView();
  // The call is taken out before it runs, so the picker already counts as closed and the call may
  // open it again without its new call being lost.
  PhotoCall call = std::exchange(_call, nullptr);
  call(*photo);
  return Platform::Status::Ok();
}

void PhonePhotoPicker::Cancel() {
  _call = nullptr;
  HideView();
}

void PhotoPickerView::Start() {
  Platform::SceneObject& root = sceneObject();
  // Each child is optional; a layout lacking one just goes without that part.
  if (Platform::SceneObject* path = root.Find("Box/PathInput")) _path = path->GetComponent<Platform::InputField>();
  if (Platform::SceneObject* error = root.Find("Box/Error")) _error = error->GetComponent<Platform::Text>();
  if (Platform::SceneObject* ok = root.Find("Box/OkBtn")) {
    if (auto* button = ok->GetComponent<Platform::Button>()) button->onClick().AddListener([this] { Submit(); });
  }
  if (Platform::SceneObject* cancel = root.Find("Box/CancelBtn")) {
    if (auto* button = cancel->GetComponent<Platform::Button>()) {
      button->onClick().AddListener([] { PhonePhotoPicker::Instance().Cancel(); });
    }
  }
}

void PhotoPickerView::Update() {
  const Platform::Input& input = Platform::Engine::Current().input();
  for (const std::string& dropped : input.droppedFilesThisFrame()) {
    // The first accepted file ends the frame's work. Going on would offer further files, or an
    // Escape, to a picker that has closed or been opened again by the call. Refused files let the
    // next one be tried.
    if (PhonePhotoPicker::Instance().Pick(dropped)) return;
  }
  if (input.GetKeyDown(Platform::KeyCode::Return)) Submit();
  if (input.GetKeyDown(Platform::KeyCode::Escape)) PhonePhotoPicker::Instance().Cancel();
}

void PhotoPickerView::ShowError(const std::string& text) {
  if (Platform::Text* error = _error.Get()) error->SetText(text);
}

void PhotoPickerView::Submit() {
  const Platform::InputField* path = _path.Get();
  // An empty field is ignored, so pressing OK or Enter with nothing typed shows no error.
  if (path == nullptr || path->text().empty()) return;
  (void)PhonePhotoPicker::Instance().Pick(path->text());
}

}  // namespace Hall
