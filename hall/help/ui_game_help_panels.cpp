/*
 * Leads the player through the three help screens, each step closing the current panel before it
 * opens the next. Going forward, the choice passes a category and its list to the question panel,
 * which copies the entries and hands a single one to the answer panel. Going back, the answer
 * panel has kept only the category and asks UIGameHelpConfig for the list again. SetData comes
 * after Open in each step, because it writes into children that OnCreate looks up.
 */
#include "hall/help/ui_game_help_panels.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_type.h"
#include "hall/boot/game_assets.h"
#include "hall/help/ui_menus_panel.h"
#include "hall/userdata/user_info.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

namespace Hall {
namespace {

using ClientFramework::UIManager;
using ClientFramework::UIType;

template <typename T>
T* ShowPanel(UIType type) {
  return UIManager::HasInstance() ? UIManager::Instance()->ShowUI<T>(type) : nullptr;
}

void Configure(ClientFramework::UIConfig& config, const char* location) {
  config.package = GameAssets::Package_Hall();
  config.location = location;
  config.uiLayer = ClientFramework::UILayer::PopLayer;
}

// A path the layout lacks is skipped, so that button does nothing and the rest of the panel still
// works.
template <typename Panel>
void OnClick(Panel& panel, std::string_view path, std::function<void()> action) {
  if (auto* button = panel.template GetChild<Platform::Button>(path)) button->onClick().AddListener(std::move(action));
}

}  // namespace

// Matches by object name, so the children must be called exactly what UIGameHelpConfig::Name
// returns. Max yields an empty name, which hides every child that has a name.
void ShowHelpTitle(Platform::SceneObject* titles, HelpType type) {
  if (titles == nullptr) return;
  const std::string wanted = UIGameHelpConfig::Name(type);
  for (int i = 0; i < titles->childCount(); ++i) {
    Platform::SceneObject& child = titles->GetChild(i);
    child.SetActive(child.name() == wanted);
  }
}

// ---- the category choice ----------------------------------------------------

UIGameHelpPanel::UIGameHelpPanel() { Configure(uiCfg, kLocation); }

UIGameHelpPanel* UIGameHelpPanel::Open() { return ShowPanel<UIGameHelpPanel>(UIType::UIGameHelp); }

void UIGameHelpPanel::OnCreate() {
  _userId = GetChild<Platform::Text>("Bottom/UserID");
  OnClick(*this, "CloseBtn", [this] {
    Close();
    UIMenusPanel::ShowHallAndMenu();
  });
  const std::pair<const char*, HelpType> buttons[] = {{"BtnsContent/AccountBtn", HelpType::Account},
                                                      {"BtnsContent/GamePlayBtn", HelpType::GamePlay},
                                                      {"BtnsContent/ClubsBtn", HelpType::Clubs}};
  for (const auto& [path, type] : buttons) {
    // The type is copied into the handler because the array it comes from ends with OnCreate. Get
    // runs at the tap, so a category's texts are not looked up before someone opens it.
    OnClick(*this, path, [this, type = type] { ShowGameHelpDetail(type, UIGameHelpConfig::Get(type)); });
  }
}

void UIGameHelpPanel::OnShow() {
  // Forgetting the written id makes the OnUpdate call below write the label at once, even when the
  // id is the same as last time.
  _shownId.reset();
  OnUpdate();
}

void UIGameHelpPanel::OnUpdate() {
  const int id = UserInfo::Instance().UserId();
  // An empty optional equals no number, so even id 0 is written the first time; after that the
  // label changes only when the id does.
  if (_shownId == id) return;
  _shownId = id;
  if (Platform::Text* text = _userId.Get()) text->SetText("ID: " + std::to_string(id));
}

void UIGameHelpPanel::ShowGameHelpDetail(HelpType type, const HelpMap& map) {
  Close();
  if (UIGameHelpDetailPanel* list = UIGameHelpDetailPanel::Open()) list->SetData(type, map);
}

// ---- the question list ------------------------------------------------------

UIGameHelpDetailPanel::UIGameHelpDetailPanel() { Configure(uiCfg, kLocation); }

UIGameHelpDetailPanel* UIGameHelpDetailPanel::Open() {
  return ShowPanel<UIGameHelpDetailPanel>(UIType::UIGameHelpDetail);
}

void UIGameHelpDetailPanel::OnCreate() {
  _content = GetChildGo("View/Viewport/Content");
  _template = GetChildGo("QuestionItem");
  if (Platform::SceneObject* row = _template.Get()) row->SetActive(false);
  OnClick(*this, "CloseBtn", [this] {
    Close();
    UIGameHelpPanel::Open();
  });
  // The support mail is composed by the settings' service link when it is there.
  OnClick(*this, "Bottom/ServiceBtn", [] {});
}

// Hides every row, then shows one per entry, making rows only where none exists. After the 18 game
// play entries, the 8 account entries reuse rows 0 to 7 and leave 8 to 17 hidden.
void UIGameHelpDetailPanel::SetData(HelpType type, const HelpMap& map) {
  _helpType = type;
  ShowHelpTitle(GetChildGo("Titles"), type);
  for (const auto& row : _rows) {
    if (Platform::SceneObject* go = row.Get()) go->SetActive(false);
  }
  // Cleared before the null check below, so a layout without content or template leaves no entry
  // that ClickItem could open.
  items.clear();
  Platform::SceneObject* content = _content.Get();
  const Platform::SceneObject* made = _template.Get();
  if (content == nullptr || made == nullptr) return;
  for (const HelpEntry& entry : map) {
    const std::size_t index = items.size();
    // Row i always shows entry i, so its tap knows its index.
    if (index >= _rows.size() || !_rows[index]) {
      Platform::SceneObject& go = Platform::Instantiate(*made, content);
      if (auto* button = go.GetComponent<Platform::Button>()) {
        // Added only when the row is made; adding it on each SetData would make a reused row
        // answer one tap several times.
        button->onClick().AddListener([this, index] { ClickItem(index); });
      }
      if (index >= _rows.size()) {
        _rows.emplace_back(go);
      } else {
        // A row that was destroyed is replaced in its own slot, which keeps the index held by its
        // tap handler right.
        _rows[index] = go;
      }
    }
    Platform::SceneObject* go = _rows[index].Get();
    go->SetActive(true);
    if (Platform::SceneObject* text = go->Find("Question")) {
      if (auto* label = text->GetComponent<Platform::Text>()) label->SetText(entry.question);
    }
    items.push_back({_rows[index], entry});
  }
}

void UIGameHelpDetailPanel::ClickItem(std::size_t index) {
  if (index >= items.size()) return;
  // The entry and the category are copied before Close, so the answer does not depend on what
  // closing does to this panel's state.
  const HelpEntry entry = items[index].entry;
  const HelpType type = _helpType;
  Close();
  if (UIGameHelpAnswerPanel* answer = UIGameHelpAnswerPanel::Open()) answer->SetData(type, entry.question, entry.answer);
}

std::vector<std::string> UIGameHelpDetailPanel::ShownQuestions() const {
  std::vector<std::string> questions;
  for (const Item& item : items) questions.push_back(item.entry.question);
  return questions;
}

// ---- one answer --------------------------------------------------------------

UIGameHelpAnswerPanel::UIGameHelpAnswerPanel() { Configure(uiCfg, kLocation); }

UIGameHelpAnswerPanel* UIGameHelpAnswerPanel::Open() {
  return ShowPanel<UIGameHelpAnswerPanel>(UIType::UIGameHelpAnswer);
}

void UIGameHelpAnswerPanel::OnCreate() {
  _question = GetChild<Platform::Text>("Question");
  _answer = GetChild<Platform::Text>("View/Viewport/Content/Title");
  OnClick(*this, "CloseBtn", [this] {
    // Read before Close for the same reason as in ClickItem.
    const HelpType type = _helpType;
    Close();
    if (UIGameHelpDetailPanel* list = UIGameHelpDetailPanel::Open()) list->SetData(type, UIGameHelpConfig::Get(type));
  });
}

void UIGameHelpAnswerPanel::SetData(HelpType type, const std::string& question, const std::string& answer) {
  _helpType = type;
  ShowHelpTitle(GetChildGo("Titles"), type);
  if (Platform::Text* text = _question.Get()) text->SetText(question);
  if (Platform::Text* text = _answer.Get()) text->SetText(answer);
}

}  // namespace Hall
