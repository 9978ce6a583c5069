#pragma once
// The gifts view's own entries: the daily reward ("DailyGift"), the free
// diamonds ("WatchVideo") and the way to the small-game hall ("DropGame").
// Each refreshes with the view; the daily and drop-game entries also after
// every finished round, and the free-diamonds entry on DailyAdDiamondUpdate.

#include <string>

#include "hall/screen/gift_ad_claim.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace Hall {

// Shared by the entries: an object, its parts by path, and its listeners.
class HallGiftItem {
 public:
  virtual ~HallGiftItem() = default;
  HallGiftItem(const HallGiftItem&) = delete;
  HallGiftItem& operator=(const HallGiftItem&) = delete;
  virtual void Refresh() = 0;

 protected:
  explicit HallGiftItem(Platform::SceneObject& root) : _root(root) {}
  void Show(std::string_view path, bool visible) const;
  void Write(std::string_view path, std::string text) const;
  void Enable(std::string_view path, bool enabled) const;
  void OnClick(std::string_view path, std::function<void()> call) const;

 private:
  Platform::Ref<Platform::SceneObject> _root;
};

// "Unlock after {0} games" until the rounds needed are played.
std::string UnlockAfterGamesText(int rounds);

class UIGiftDailySignItem final : public HallGiftItem {
 public:
  explicit UIGiftDailySignItem(Platform::SceneObject& root);
  ~UIGiftDailySignItem() override;
  void Refresh() override;
  bool timeShowing() const { return _timeShowing; }

 private:
  void HandleRound(int rounds);
  void HandleSecondDownOfDay(std::string left);
  bool _timeShowing = false;
};

class UIGiftAdItem final : public HallGiftItem {
 public:
  explicit UIGiftAdItem(Platform::SceneObject& root);
  ~UIGiftAdItem() override;
  void Refresh() override;
  GiftAdClaim& Claim() { return _claim; }

 private:
  GiftAdClaim _claim;
};

class HallGiftsDropGameItem final : public HallGiftItem {
 public:
  explicit HallGiftsDropGameItem(Platform::SceneObject& root);
  ~HallGiftsDropGameItem() override;
  void Refresh() override;

 private:
  void HandleRound(int rounds);
};

}  // namespace Hall
