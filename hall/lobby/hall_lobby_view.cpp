#include "hall/lobby/hall_lobby_view.h"

#include <set>
#include <string>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/lobby/hall_lobby_game_item_texts.h"
#include "hall/lobby/match_entry.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

constexpr std::string_view kTag = "HallLobbyPanel";

void SetText(Platform::SceneObject& tile, std::string_view path, std::string text) {
  if (Platform::SceneObject* child = tile.Find(path)) {
    if (auto* label = child->GetComponent<Platform::Text>()) label->SetText(std::move(text));
  }
}

}  // namespace

HallLobbyView::HallLobbyView(Platform::SceneObject& lobby) : _lobby(lobby), _template(lobby.Find("Tile")) {
  if (_template == nullptr) Platform::Log::Error(kTag, "the lobby has no tile template; no tiles are drawn");
  (void)UniEvent::AddListener<int>(GameEventType::HallRedrawGamesList,
                                   Callback<int>::Bind<&HallLobbyView::HandleRedrawGamesList>(this));
  (void)UniEvent::AddListener<int, int>(GameEventType::UserLevelUp,
                                        Callback<int, int>::Bind<&HallLobbyView::HandleUserLevelUp>(this));
}

HallLobbyView::~HallLobbyView() {
  (void)UniEvent::RemoveListener<int>(GameEventType::HallRedrawGamesList,
                                      Callback<int>::Bind<&HallLobbyView::HandleRedrawGamesList>(this));
  (void)UniEvent::RemoveListener<int, int>(GameEventType::UserLevelUp,
                                           Callback<int, int>::Bind<&HallLobbyView::HandleUserLevelUp>(this));
}

void HallLobbyView::HandleRedrawGamesList(int) { DrawGamesList(); }

void HallLobbyView::HandleUserLevelUp(int, int) { DrawGamesList(); }

void HallLobbyView::DrawGamesList() {
  std::set<std::int32_t> shownBefore;
  for (const Tile& tile : _tiles) {
    shownBefore.insert(tile.id);
    Recycle(tile);
  }
  _tiles.clear();
  if (_template == nullptr) return;

  GameDataListSystem& games = GameDataListSystem::Instance();
  LobbyListInput input;
  input.games = &games.GetData();
  input.level = UserInfo::Instance().Level();
  input.roundsPlayed = DataManager::Instance().TotalGamesCount();
  input.noviceOptEnable = DataManager::Instance().NoviceOptEnable();
  input.withTabs = GameZone::IsAppGameHallLobbyWithTab();
  input.shownBefore = std::move(shownBefore);
  const LobbyListPlan plan = HallLobbyList::Plan(input);
  games.SetUsingGameData(plan.unlocked, plan.locked);

  // One list on screen: the classic tiles, then the fresh ones when the
  // server shows the fresh list.
  for (LobbyList list : {LobbyList::Classic, LobbyList::Fresh}) {
    if (list == LobbyList::Fresh && !GameZone::IsShowLobbyFreshTab()) continue;
    for (const LobbyTilePlan& tilePlan : plan.tiles) {
      if (tilePlan.list != list) continue;
      Tile tile{tilePlan.id, nullptr};
      if (!_idle.empty()) {
        tile.object = _idle.back();
        _idle.pop_back();
      } else {
        tile.object = &Platform::Instantiate(*_template, &_lobby);
      }
      tile.object->SetName("Tile_" + std::to_string(tilePlan.id));
      Fill(tile, tilePlan);
      tile.object->SetActive(true);
      _tiles.push_back(tile);
    }
  }
  Place();
}

void HallLobbyView::Fill(Tile& tile, const LobbyTilePlan& plan) {
  const GameMessage::MSGGameData* entry = GameDataListSystem::Instance().GetData(plan.id);
  if (entry == nullptr) return;
  Platform::SceneObject& object = *tile.object;
  SetText(object, "Title", std::string(GameMessage::TextOf(entry->title)));
  SetText(object, "Players", std::to_string(entry->playerCount) + " players");
  const LobbyTileFee fee = HallLobbyGameItemTexts::Fee(entry->entryFee);
  SetText(object, "Fee", fee.FeeAd ? std::string("Watch an ad") : fee.text);
  const LobbyTileReward reward = HallLobbyGameItemTexts::TopReward(*entry);
  SetText(object, "Reward", reward.credits.empty() ? reward.diamond : reward.credits);
  if (Platform::SceneObject* lock = object.Find("Lock")) {
    lock->SetActive(plan.locked);
    SetText(*lock, "Text", HallLobbyGameItemTexts::LockText(entry->unlockLevel));
  }
  if (Platform::SceneObject* play = object.Find("PlayBtn")) {
    if (auto* button = play->GetComponent<Platform::Button>()) {
      button->onClick().RemoveAllListeners();
      // The lock is shown only; the server refuses a locked entry anyway.
      button->SetInteractable(!plan.locked);
      const std::int32_t id = plan.id;
      button->onClick().AddListener([id] {
        if (const GameMessage::MSGGameData* chosen = GameDataListSystem::Instance().GetData(id)) {
          MatchEntry::Get().RequestGame(*chosen);
        }
      });
    }
  }
}

void HallLobbyView::Recycle(Tile tile) {
  tile.object->SetActive(false);
  _idle.push_back(tile.object);
}

void HallLobbyView::RemoveVanished() {
  std::vector<std::int32_t> shown;
  for (const Tile& tile : _tiles) shown.push_back(tile.id);
  const std::vector<std::int32_t> gone = HallLobbyList::Vanished(shown, GameDataListSystem::Instance().GetData());
  for (std::int32_t id : gone) {
    for (auto it = _tiles.rbegin(); it != _tiles.rend(); ++it) {
      if (it->id != id) continue;
      if (GameZone::DEBUG) Platform::Log::Info(kTag, "delete hall lobby game item: ", id);
      Recycle(*it);
      _tiles.erase(std::next(it).base());
      break;
    }
  }
  Place();
}

void HallLobbyView::Place() {
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    _tiles[i].object->transform().SetAnchoredPosition({0.0f, FirstTileY - TileStep * static_cast<float>(i)});
    _tiles[i].object->SetAsLastSibling();
  }
}

}  // namespace Hall
