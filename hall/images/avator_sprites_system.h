#pragma once
// The built-in avatars (sheet "avator_0": 1-30, and 0 shown for anything
// unknown) and the rule that turns a player's avatar text into a built-in
// picture or a fetch through the picture cache: a text beginning with "http"
// is an uploaded picture's address, a decimal text a built-in number, and
// anything else avatar 0.

#include <string>

#include "hall/images/numbered_sprite_set.h"

namespace Hall {

class AvatorSpritesSystem {
 public:
  static constexpr int AvatorKey_Min = 1;
  static constexpr int AvatorKey_Max = 31;  // exclusive
  static constexpr int AvatorKey_Default = 0;
  static constexpr int FoxAvatar = 24;
  static constexpr const char* kSheet = "avator_0";

  static AvatorSpritesSystem& GetInstance();
  // Starts over unloaded, with the sheets from `loader` (tests).
  static void Reset(SheetLoader loader);

  // Once: InitDefaultAvator().
  void Init();
  void InitDefaultAvator();
  bool IsLoaded() const { return _set.IsLoaded(); }

  // Nothing for an absent target or an empty text. With the set loaded the
  // target shows avatar 0 first; then a number shows its picture and an
  // address is fetched (an address the cache refuses leaves avatar 0).
  void UserAvator(Platform::RawImage* target, const std::string& text);
  // The picture of `number`, avatar 0 when the set has none; before the set
  // is in, done on its arrival.
  void SetAvatorById(Platform::RawImage* target, int number);
  void SetAvatorById(Platform::Image* target, int number);

  // -1 for an address, the number of a decimal text, 0 otherwise.
  static int GetAvatorId(const std::string& text);
  // A built-in number 1-30 drawn uniformly, as text.
  static std::string RandomAvatar();
  std::string RandomAvatar(Platform::SpritePtr& picture) const;
  // "24" and the fox: the first-time page's default.
  std::string GetFoxAvatar(Platform::SpritePtr& picture) const;

  Platform::SpritePtr Picture(int number) const;
  Platform::SpritePtr defaultAvator() const { return _set.Find(AvatorKey_Default); }

 private:
  explicit AvatorSpritesSystem(SheetLoader loader);
  static std::unique_ptr<AvatorSpritesSystem>& Slot();

  SheetLoader _loader;
  NumberedSpriteSet _set;
  bool isInit = false;
};

}  // namespace Hall
