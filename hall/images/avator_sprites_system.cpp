/*
 * Turns a player's avatar text into a picture on a UI element. UserAvator shows avatar 0 as a
 * placeholder if the sprite set is in, then GetAvatorId decides whether the text goes to the
 * download cache or to SetAvatorById, which waits for the set. Init starts the load with the
 * loader kept at construction, and Picture puts avatar 0 in place of a number the set lacks.
 */
#include "hall/images/avator_sprites_system.h"

#include <charconv>
#include <random>

#include "hall/images/async_image_manager.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

std::vector<int> AvatarNumbers() {
  std::vector<int> numbers;
  for (int n = AvatorSpritesSystem::AvatorKey_Min; n < AvatorSpritesSystem::AvatorKey_Max; ++n) numbers.push_back(n);
  // Avatar 0 lies outside the drawn range 1-30, so it is added by hand; without it the set would
  // have no fallback picture.
  numbers.push_back(AvatorSpritesSystem::AvatorKey_Default);
  return numbers;
}

int DrawBuiltIn() {
  // Seeded once per process and shared by both RandomAvatar overloads.
  static std::mt19937 random{std::random_device{}()};
  // The distribution includes both of its ends, hence the exclusive maximum less 1.
  return std::uniform_int_distribution<int>(AvatorSpritesSystem::AvatorKey_Min,
                                            AvatorSpritesSystem::AvatorKey_Max - 1)(random);
}

}  // namespace

std::unique_ptr<AvatorSpritesSystem>& AvatorSpritesSystem::Slot() {
  static std::unique_ptr<AvatorSpritesSystem> instance;
  return instance;
}

AvatorSpritesSystem& AvatorSpritesSystem::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new AvatorSpritesSystem(GeneratedSheetLoader()));
  return *slot;
}

void AvatorSpritesSystem::Reset(SheetLoader loader) { Slot().reset(new AvatorSpritesSystem(std::move(loader))); }

AvatorSpritesSystem::AvatorSpritesSystem(SheetLoader loader)
    : _loader(std::move(loader)), _set(kSheet, AvatarNumbers(), true) {}

void AvatorSpritesSystem::Init() {
  if (isInit) return;
  // Set before the load, so a second Init does nothing even while the first load is still pending.
  isInit = true;
  InitDefaultAvator();
}

void AvatorSpritesSystem::InitDefaultAvator() {
  _set.Load(_loader);
  if (_set.IsLoaded() && GameZone::DEBUG) Platform::Log::Info("Sprites", "Default Avator Success!!!");
}

int AvatorSpritesSystem::GetAvatorId(const std::string& text) {
  if (text.starts_with("http")) return -1;
  int number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The whole text must be a number: "12a" stops at the "a", so end is not last, and a value too
  // large for int reports an error. Both give avatar 0.
  if (text.empty() || error != std::errc() || end != last) {
    if (GameZone::DEBUG) Platform::Log::Error("Sprites", "AvatorId error : ", text);
    return AvatorKey_Default;
  }
  return number;
}

void AvatorSpritesSystem::UserAvator(Platform::RawImage* target, const std::string& text) {
  if (target == nullptr || text.empty()) return;
  if (_set.IsLoaded()) {
    // An address keeps this placeholder until its download succeeds, since a failed request leaves
    // the target untouched.
    if (Platform::SpritePtr zero = defaultAvator()) ShowSprite(*target, *zero);
  }
  const int id = GetAvatorId(text);
  if (id < 0) {
    AsyncImageManager::GetInstance().SetImage(target, text, false);
  } else {
    SetAvatorById(target, id);
  }
}

Platform::SpritePtr AvatorSpritesSystem::Picture(int number) const {
  Platform::SpritePtr picture = _set.Find(number);
  return picture ? picture : defaultAvator();
}

void AvatorSpritesSystem::SetAvatorById(Platform::RawImage* target, int number) {
  if (target == nullptr) return;
  // A picture still downloading for this element must not cover this one.
  AsyncImageManager::ReleaseTargetIfAny(target);
  // The callback may run much later, after the element was destroyed, so it holds a Ref and stops
  // when that is empty.
  Platform::Ref<Platform::RawImage> ref(target);
  _set.WhenLoaded([this, ref, number] {
    Platform::RawImage* live = ref.Get();
    if (live == nullptr) return;
    if (Platform::SpritePtr picture = Picture(number)) ShowSprite(*live, *picture);
  });
}

void AvatorSpritesSystem::SetAvatorById(Platform::Image* target, int number) {
  if (target == nullptr) return;
  Platform::Ref<Platform::Image> ref(target);
  _set.WhenLoaded([this, ref, number] {
    Platform::Image* live = ref.Get();
    if (live == nullptr) return;
    if (Platform::SpritePtr picture = Picture(number)) live->SetSprite(picture);
  });
}

std::string AvatorSpritesSystem::RandomAvatar() { return std::to_string(DrawBuiltIn()); }

std::string AvatorSpritesSystem::RandomAvatar(Platform::SpritePtr& picture) const {
  const int number = DrawBuiltIn();
  // May be null before the set is loaded; the returned number is valid either way.
  picture = Picture(number);
  return std::to_string(number);
}

std::string AvatorSpritesSystem::GetFoxAvatar(Platform::SpritePtr& picture) const {
  picture = Picture(FoxAvatar);
  return std::to_string(FoxAvatar);
}

}  // namespace Hall
