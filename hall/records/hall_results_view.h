#pragma once
// The hall's results view: the current records under "CurTitle", then the
// collected ones under "ComTitle", each a copy of the "Row" template
// (HallResultItem) kept in a pool. A row shows the title, date, score and
// rank ("--" while unknown, a medal for the first three); a collected row carries a red dot until its
// ranking was seen; a current completed row shows its rewards and a collect
// mark and brings up the collect bar ("CollectBar/CollectBtn" raises 3084);
// any other current row shows an in-progress mark. Tapping a row raises
// 3085. Redrawn on 3075 and 3083; 3076 hides a dot, 3077 updates a rank.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "protocol/messages/game_record_records.h"

namespace Hall {

class HallResultItem {
 public:
  explicit HallResultItem(Platform::SceneObject& object) : _object(&object) {}
  void SetData(bool isCur, const GameMessage::MSGGameRecordData& record, bool seen);
  void SetRank(std::int32_t rank);
  void HideRedPoint();

  Platform::SceneObject& object() const { return *_object; }
  const std::string& seqId() const { return _seqId; }
  bool isCur() const { return _isCur; }

  // "" shows "--"; "1", "2" and "3" also show their medal ("Medal1" ...).
  static std::string RankText(std::string_view pkResult);
  static bool HasMedal(std::string_view pkResult);

 private:
  void ShowRank(std::string_view pkResult);

  Platform::SceneObject* _object;
  std::string _seqId;
  bool _isCur = false;
};

class HallResultsView {
 public:
  static constexpr float TitleToTop = -160;
  static constexpr float ItemToTitle = -282;
  static constexpr float TitleToItem = -282;
  static constexpr float ItemToItem = -314;

  explicit HallResultsView(Platform::SceneObject& view);
  ~HallResultsView();
  HallResultsView(const HallResultsView&) = delete;
  HallResultsView& operator=(const HallResultsView&) = delete;

  // Showing tells the records to poll faster.
  void SetShown(bool shown);
  void Redraw();

  const std::vector<HallResultItem>& curItems() const { return _curItems; }
  const std::vector<HallResultItem>& comItems() const { return _comItems; }
  bool bottomContentIsShow() const { return _bottomContentIsShow; }

 private:
  void HandleRedraw() { Redraw(); }
  void HandleHideRedPoint(std::string seqId);
  void HandleUpdateRank(std::string seqId, int rank);
  HallResultItem& TakeRow(std::vector<HallResultItem>& into);

  Platform::SceneObject& _view;
  Platform::SceneObject* _template = nullptr;
  std::vector<HallResultItem> _curItems;
  std::vector<HallResultItem> _comItems;
  std::vector<Platform::SceneObject*> _idle;
  bool _bottomContentIsShow = false;
};

}  // namespace Hall
