/*
 * Draws the current and collected records as rows and turns taps into events. Redraw returns the
 * old rows to a pool, reads both lists from GameRecordDataListSystem and lays them out from the
 * top down; TakeRow supplies each object and HallResultItem::SetData fills it. Two other events
 * change drawn rows in place, found by record id, without reading the lists again. The listeners
 * stay bound from constructor to destructor, so a hidden view is redrawn too.
 */
#include "hall/records/hall_results_view.h"

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/records/game_record_data_list_system.h"
#include "hall/records/record_rules.h"
#include "hall/text/number_expand.h"
#include "hall/zone/game_zone.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Hall {

namespace {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using GameMessage::TextOf;

constexpr std::string_view kTag = "[HallResultsView]";

// A missing child or a child without a text component is skipped, so a row layout may leave parts
// out.
void SetText(Platform::SceneObject& row, std::string_view path, std::string text) {
  if (Platform::SceneObject* child = row.Find(path)) {
    if (auto* label = child->GetComponent<Platform::Text>()) label->SetText(std::move(text));
  }
}

void SetActive(Platform::SceneObject& row, std::string_view path, bool active) {
  if (Platform::SceneObject* child = row.Find(path)) child->SetActive(active);
}

}  // namespace

std::string HallResultItem::RankText(std::string_view pkResult) {
  return pkResult.empty() ? std::string("--") : std::string(pkResult);
}

// Only these exact texts count, so "12" gets no medal. ShowRank appends the text to "Medal" to
// name the child it turns on.
bool HallResultItem::HasMedal(std::string_view pkResult) {
  return pkResult == "1" || pkResult == "2" || pkResult == "3";
}

void HallResultItem::ShowRank(std::string_view pkResult) {
  SetText(*_object, "Rank", RankText(pkResult));
  // A pooled row may still show the medal of its previous record, so all three go off first; rank
  // "2" then turns on Medal2 alone.
  for (const char* medal : {"Medal1", "Medal2", "Medal3"}) SetActive(*_object, medal, false);
  if (HasMedal(pkResult)) SetActive(*_object, "Medal" + std::string(pkResult), true);
}

void HallResultItem::SetData(bool isCur, const GameMessage::MSGGameRecordData& record, bool seen) {
  _isCur = isCur;
  _seqId = std::string(TextOf(record.pkSeqId));
  Platform::SceneObject& row = *_object;
  SetText(row, "Title", std::string(TextOf(record.title)));
  SetText(row, "Date", std::string(TextOf(record.createDate)));
  SetText(row, "Score", std::to_string(record.pkScore));
  ShowRank(TextOf(record.pkResult));
  // The marks exclude each other: a current completed record gets Collect and its rewards, any
  // other current record gets InProgress, and a collected record gets neither but may carry the
  // dot.
  const bool collectable = isCur && TextOf(record.status) == "completed";
  SetActive(row, "Collect", collectable);
  SetActive(row, "InProgress", isCur && !collectable);
  SetText(row, "Rewards", collectable ? RecordRules::RewardText(record.rewards) : "");
  SetActive(row, "RedDot", !isCur && !seen);
  if (auto* button = row.GetComponent<Platform::Button>()) {
    // Without this a reused row would also raise the click of every record it showed before.
    button->onClick().RemoveAllListeners();
    // The id is captured by value because a redraw during the event destroys this item.
    button->onClick().AddListener([seqId = _seqId, isCur] {
      UniEvent::Run<std::string, bool>(GameEventType::UserClickRecordItem, seqId, isCur);
    });
  }
}

// Changes only what is drawn; the next Redraw goes back to the record's own pkResult.
void HallResultItem::SetRank(std::int32_t rank) { ShowRank(std::to_string(rank)); }

void HallResultItem::HideRedPoint() { SetActive(*_object, "RedDot", false); }

HallResultsView::HallResultsView(Platform::SceneObject& view) : _view(view), _template(view.Find("Row")) {
  if (_template == nullptr) Platform::Log::Error(kTag, "the results view has no row template; no rows are drawn");
  if (Platform::SceneObject* bar = _view.Find("CollectBar")) bar->SetActive(false);
  if (Platform::SceneObject* collect = _view.Find("CollectBar/CollectBtn")) {
    if (auto* button = collect->GetComponent<Platform::Button>()) {
      button->onClick().AddListener([] { UniEvent::Run<>(GameEventType::CollectAllCurCompletedRewards); });
    }
  }
  (void)UniEvent::AddListener<>(GameEventType::HallResultsRedraw, Callback<>::Bind<&HallResultsView::HandleRedraw>(this));
  (void)UniEvent::AddListener<>(GameEventType::UpdateGameRecords, Callback<>::Bind<&HallResultsView::HandleRedraw>(this));
  (void)UniEvent::AddListener<std::string>(GameEventType::HallResultsHideRedPoint,
                                           Callback<std::string>::Bind<&HallResultsView::HandleHideRedPoint>(this));
  (void)UniEvent::AddListener<std::string, int>(
      GameEventType::HallResultsUpdateRank, Callback<std::string, int>::Bind<&HallResultsView::HandleUpdateRank>(this));
}

// Each removal repeats the event and binding of one registration in the constructor. A listener
// added there needs its pair here, or the event would call into a destroyed view.
HallResultsView::~HallResultsView() {
  (void)UniEvent::RemoveListener<>(GameEventType::HallResultsRedraw,
                                   Callback<>::Bind<&HallResultsView::HandleRedraw>(this));
  (void)UniEvent::RemoveListener<>(GameEventType::UpdateGameRecords,
                                   Callback<>::Bind<&HallResultsView::HandleRedraw>(this));
  (void)UniEvent::RemoveListener<std::string>(GameEventType::HallResultsHideRedPoint,
                                              Callback<std::string>::Bind<&HallResultsView::HandleHideRedPoint>(this));
  (void)UniEvent::RemoveListener<std::string, int>(
      GameEventType::HallResultsUpdateRank, Callback<std::string, int>::Bind<&HallResultsView::HandleUpdateRank>(this));
}

void HallResultsView::SetShown(bool shown) {
  _view.SetActive(shown);
  GameRecordDataListSystem::Instance().SetInRecordPage(shown);
  if (shown) Redraw();
}

// Reuses the object returned last, or clones the template under the same parent when the pool is
// empty, which needs a non-null template. The reference points into the vector and holds only
// until the next row is added to it.
HallResultItem& HallResultsView::TakeRow(std::vector<HallResultItem>& into) {
  Platform::SceneObject* object = nullptr;
  if (!_idle.empty()) {
    object = _idle.back();
    _idle.pop_back();
  } else {
    object = &Platform::Instantiate(*_template, _template->parent());
  }
  object->SetActive(true);
  into.emplace_back(*object);
  return into.back();
}

void HallResultsView::Redraw() {
  // Items only point at their scene objects, so each object must be hidden and pooled before the
  // items are cleared, or it would stay on screen with nothing left to reuse it.
  for (auto* items : {&_curItems, &_comItems}) {
    for (HallResultItem& item : *items) {
      item.object().SetActive(false);
      _idle.push_back(&item.object());
    }
    items->clear();
  }
  if (_template == nullptr) return;
  const GameRecordDataListSystem& records = GameRecordDataListSystem::Instance();
  float y = TitleToTop;
  if (Platform::SceneObject* title = _view.Find("CurTitle")) title->transform().SetAnchoredPosition({0.0f, y});
  bool collectable = false;
  // The first step leads from the title to a row, later ones from row to row. Offsets are
  // negative, so y moves down: the title sits at -160, the first row at -442 and the second at
  // -756.
  float step = TitleToItem;
  for (const auto& record : records.GetCurData()) {
    y += step;
    step = ItemToItem;
    HallResultItem& item = TakeRow(_curItems);
    item.SetData(true, record, false);
    item.object().transform().SetAnchoredPosition({0.0f, y});
    collectable = collectable || TextOf(record.status) == "completed";
  }
  // After two current rows the second title lands at -756 - 282 = -1038. With no current rows it
  // lands at -160 - 282 = -442, where the first row would have been.
  y += _curItems.empty() ? TitleToItem : ItemToTitle;
  if (Platform::SceneObject* title = _view.Find("ComTitle")) title->transform().SetAnchoredPosition({0.0f, y});
  step = TitleToItem;
  for (const auto& record : records.GetComData()) {
    y += step;
    step = ItemToItem;
    HallResultItem& item = TakeRow(_comItems);
    item.SetData(false, record, records.HasSeeDetail(std::string(TextOf(record.pkSeqId))));
    item.object().transform().SetAnchoredPosition({0.0f, y});
  }
  _bottomContentIsShow = collectable;
  if (Platform::SceneObject* bar = _view.Find("CollectBar")) bar->SetActive(collectable);
}

// Only collected rows are searched, since SetData never shows the dot on a current one.
void HallResultsView::HandleHideRedPoint(std::string seqId) {
  for (HallResultItem& item : _comItems) {
    if (item.seqId() == seqId) item.HideRedPoint();
  }
}

void HallResultsView::HandleUpdateRank(std::string seqId, int rank) {
  for (HallResultItem& item : _curItems) {
    if (item.seqId() == seqId) item.SetRank(rank);
  }
}

}  // namespace Hall
