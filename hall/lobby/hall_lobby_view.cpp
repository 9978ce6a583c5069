/*
 * Draws the lobby's tiles from pooled items and keeps them in step with the game list. The
 * constructor prepares the pools and subscribes to the second tick, the redraw event and the
 * level-up event; the destructor undoes the subscriptions and gives the tiles back. Both events
 * lead to DrawGamesList, which rebuilds the whole row from HallLobbyList::Plan, while
 * RemoveVanished takes out single tiles. _tiles is the shared state, and its order is the order on
 * screen from top to bottom, which Place turns into positions.
 */
#include "hall/lobby/hall_lobby_view.h"

#include <set>
#include <string>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "framework/routine_utils.h"
#include "hall/boot/game_assets.h"
#include "hall/pooling/uni_pooling.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

constexpr std::string_view kTag = "HallLobbyPanel";

// The cast needs the first four EPoolingType values to match LobbyItemType's 0 to 3, so neither
// enum may be reordered alone.
EPoolingType PoolOf(LobbyItemType kind) { return static_cast<EPoolingType>(static_cast<int>(kind)); }

}  // namespace

// The height is read here, before Place first overwrites it, and serves afterwards as the lower
// limit.
HallLobbyView::HallLobbyView(Platform::SceneObject& lobby)
    : _lobby(lobby), _authoredHeight(lobby.transform().sizeDelta().y) {
  if (UniPooling::HasInstance()) {
    for (int kind = 0; kind <= static_cast<int>(LobbyItemType::ItemTypeFreshTripeaks); ++kind) {
      UniPooling& pools = *UniPooling::Instance();
      const auto pool = static_cast<EPoolingType>(kind);
      // A pool that already has its template is kept, so a later view uses the pools an earlier
      // one made.
      if (pools.GetSpawner(pool).Template() == nullptr) {
        pools.CreatePooling(pool, GameAssets::Package_Hall(), HallLobbyGameItem::kAsset);
      }
    }
  } else {
    Platform::Log::Error(kTag, "no pools: the lobby draws no tiles");
  }
  ClientFramework::RoutineUtils::SecondUpdate().Add(Callback<>::Bind<&HallLobbyView::HandleSecond>(this));
  (void)UniEvent::AddListener<int>(GameEventType::HallRedrawGamesList,
                                   Callback<int>::Bind<&HallLobbyView::HandleRedrawGamesList>(this));
  (void)UniEvent::AddListener<int, int>(GameEventType::UserLevelUp,
                                        Callback<int, int>::Bind<&HallLobbyView::HandleUserLevelUp>(this));
}

HallLobbyView::~HallLobbyView() {
  (void)ClientFramework::RoutineUtils::SecondUpdate().Remove(Callback<>::Bind<&HallLobbyView::HandleSecond>(this));
  for (const Tile& tile : _tiles) Recycle(tile);
  (void)UniEvent::RemoveListener<int>(GameEventType::HallRedrawGamesList,
                                      Callback<int>::Bind<&HallLobbyView::HandleRedrawGamesList>(this));
  (void)UniEvent::RemoveListener<int, int>(GameEventType::UserLevelUp,
                                           Callback<int, int>::Bind<&HallLobbyView::HandleUserLevelUp>(this));
}

void HallLobbyView::HandleRedrawGamesList(int) { DrawGamesList(); }

void HallLobbyView::HandleUserLevelUp(int, int) { DrawGamesList(); }

void HallLobbyView::HandleSecond() {
  for (const Tile& tile : _tiles) tile.item->SecondUpdate();
}

void HallLobbyView::DrawGamesList() {
  // The ids must be gathered before _tiles is cleared, since Plan needs them to mark the tiles
  // that were already on screen.
  std::set<std::int32_t> shownBefore;
  for (const Tile& tile : _tiles) {
    shownBefore.insert(tile.id);
    Recycle(tile);
  }
  _tiles.clear();
  if (!UniPooling::HasInstance()) return;

  GameDataListSystem& games = GameDataListSystem::Instance();
  LobbyListInput input;
  input.games = &games.GetData();
  input.level = UserInfo::Instance().Level();
  input.roundsPlayed = DataManager::Instance().TotalGamesCount();
  input.noviceOptEnable = DataManager::Instance().NoviceOptEnable();
  input.withTabs = GameZone::IsAppGameHallLobbyWithTab();
  input.shownBefore = std::move(shownBefore);
  const LobbyListPlan plan = HallLobbyList::Plan(input);
  // The service gets the ids of both lists, including fresh entries that the loop below leaves out
  // while the fresh list is off.
  games.SetUsingGameData(plan.unlocked, plan.locked);

  // One list on screen: the classic tiles, then the fresh ones when the
  // server shows the fresh list.
  for (LobbyList list : {LobbyList::Classic, LobbyList::Fresh}) {
    if (list == LobbyList::Fresh && !GameZone::IsShowLobbyFreshTab()) continue;
    for (const LobbyTilePlan& tilePlan : plan.tiles) {
      if (tilePlan.list != list) continue;
      const GameMessage::MSGGameData* entry = games.GetData(tilePlan.id);
      std::shared_ptr<HallLobbyGameItem> item = UniPooling::Instance()->GetItem<HallLobbyGameItem>(PoolOf(tilePlan.kind));
      // Only tiles with an item and an object get into _tiles, which is why HandleSecond and Place
      // use both without a check.
      if (entry == nullptr || item == nullptr || item->GetGo() == nullptr) continue;
      item->SetParent(&_lobby);
      item->SetData(*entry, !tilePlan.locked, false);
      item->GetGo()->SetActive(true);
      // Braced initialisers run from left to right, so GetGo() is called before the item is moved
      // from. Tile must keep `object` ahead of `item` for this to hold.
      _tiles.push_back({tilePlan.id, item->GetGo(), tilePlan.kind, std::move(item)});
    }
  }
  Place();
}

void HallLobbyView::Recycle(const Tile& tile) {
  if (UniPooling::HasInstance()) UniPooling::Instance()->RecycleItem(PoolOf(tile.kind), tile.item);
}

void HallLobbyView::RemoveVanished() {
  std::vector<std::int32_t> shown;
  for (const Tile& tile : _tiles) shown.push_back(tile.id);
  const std::vector<std::int32_t> gone = HallLobbyList::Vanished(shown, GameDataListSystem::Instance().GetData());
  for (std::int32_t id : gone) {
    // The search runs from the back, in the same direction as Vanished lists the ids, and takes
    // down one tile for each id returned.
    for (auto it = _tiles.rbegin(); it != _tiles.rend(); ++it) {
      if (it->id != id) continue;
      if (GameZone::DEBUG) Platform::Log::Info(kTag, "delete hall lobby game item: ", id);
      Recycle(*it);
      // A reverse iterator's base() points one element further on, so with tiles A, B, C and `it`
      // at B, it.base() is C and std::next(it).base() is B. The erase invalidates `it`, so the
      // loop has to end right after it.
      _tiles.erase(std::next(it).base());
      break;
    }
  }
  Place();
}

void HallLobbyView::Place() {
  // Three tiles need 2 * 150 + 3 * 260 = 1080; a list authored at 800 grows to that, and one
  // authored at 1200 stays as it is.
  const float height = std::max(_authoredHeight, 2 * TopMargin + TileStep * static_cast<float>(_tiles.size()));
  _lobby.transform().SetSizeDelta({_lobby.transform().sizeDelta().x, height});
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    // The position counts from the middle of the list. At height 1080 the first tile sits at 540 -
    // 150 = 390, the next at 130 and the third at -130.
    _tiles[i].object->transform().SetAnchoredPosition({0.0f, height / 2 - TopMargin - TileStep * static_cast<float>(i)});
    // Moving each tile to the end in turn leaves the siblings in the order of _tiles, whatever
    // order the pool handed them out in.
    _tiles[i].object->SetAsLastSibling();
  }
}

}  // namespace Hall
