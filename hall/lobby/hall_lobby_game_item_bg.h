#pragma once
// A lobby tile's background, of the entry's family: the classic one
// ("UIHallLobbyGameItemBgOstrel": one variant per colour style) for the
// three-card-draw entries, the fresh one ("UIHallLobbyGameItemBgOstrelFresh":
// one variant per game kind, with a button to the kind's description) for
// every other. Filling shows the chosen variant and writes the entry's title
// and players per match into it.

#include <string>

#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "protocol/messages/game_list_records.h"

namespace Hall {

enum class ESlotsLobbyGameItemStyleType { orange = 0, green = 1, blue = 2, purple = 3 };

class HallLobbyGameItemBgItem {
 public:
  static constexpr const char* Children[] = {"Title", "PlayersCount", "EntryFeeText", "WatchAdText", "SpecialDesc"};

  virtual ~HallLobbyGameItemBgItem() = default;
  HallLobbyGameItemBgItem(const HallLobbyGameItemBgItem&) = delete;
  HallLobbyGameItemBgItem& operator=(const HallLobbyGameItemBgItem&) = delete;

  // The classic family's background takes playKind 1.
  static bool IsClassic(const GameMessage::MSGGameData& entry) {
    return entry.playKind == GameMessage::ESolitaireGameItemType::ThreeCardDraw;
  }
  virtual bool IsClassicFamily() const = 0;
  virtual const char* Asset() const = 0;
  // The variant the entry shows.
  virtual std::string VariantFor(const GameMessage::MSGGameData& entry) const = 0;

  void Attach(Platform::SceneObject& object) { _object = object; OnAttach(); }
  void Fill(const GameMessage::MSGGameData& entry);
  Platform::SceneObject* Object() const { return _object.Get(); }
  // The variant shown last.
  const std::string& Shown() const { return _shown; }

 protected:
  HallLobbyGameItemBgItem() = default;
  virtual void OnAttach() {}
  virtual const std::vector<std::string>& Variants() const = 0;
  virtual void OnFill(const GameMessage::MSGGameData&) {}

 private:
  Platform::Ref<Platform::SceneObject> _object;
  std::string _shown;
};

class HallLobbyGameItemBgOstrel final : public HallLobbyGameItemBgItem {
 public:
  static constexpr const char* kAsset = "UIHallLobbyGameItemBgOstrel";
  bool IsClassicFamily() const override { return true; }
  const char* Asset() const override { return kAsset; }
  std::string VariantFor(const GameMessage::MSGGameData& entry) const override;

 protected:
  const std::vector<std::string>& Variants() const override;
};

class HallLobbyGameItemBgOstrelFresh final : public HallLobbyGameItemBgItem {
 public:
  static constexpr const char* kAsset = "UIHallLobbyGameItemBgOstrelFresh";
  bool IsClassicFamily() const override { return false; }
  const char* Asset() const override { return kAsset; }
  std::string VariantFor(const GameMessage::MSGGameData& entry) const override;

 protected:
  void OnAttach() override;
  const std::vector<std::string>& Variants() const override;
  void OnFill(const GameMessage::MSGGameData& entry) override { _playKind = static_cast<int>(entry.playKind); }

 private:
  int _playKind = 0;
};

}  // namespace Hall
