#pragma once
// The help screens: the category choice (121, with the player's id), the
// question list of a category (122) and one answer (123). Each hands over to
// the next and back: closing an answer reopens its list, closing the list
// reopens the choice.

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/base_panel.h"
#include "hall/help/ui_game_help_config.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace Hall {

class UIGameHelpPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIGameHelp";
  UIGameHelpPanel();

  static UIGameHelpPanel* Open();
  // Closes the choice and opens the list of `type`.
  void ShowGameHelpDetail(HelpType type, const HelpMap& map);
  std::string UserIdText() const { return _userId ? _userId->text() : std::string(); }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

 private:
  Platform::Ref<Platform::Text> _userId;
  std::optional<int> _shownId;  // the id written, once written
};

class UIGameHelpDetailPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIGameHelpDetail";
  static constexpr int GameHelpDetail_QuestionItem = 10;
  UIGameHelpDetailPanel();

  static UIGameHelpDetailPanel* Open();
  // One row per entry, in order, under the list; earlier rows go back first.
  void SetData(HelpType type, const HelpMap& map);
  // A tap on row `index`: the list closes and the answer opens.
  void ClickItem(std::size_t index);
  HelpType helpType() const { return _helpType; }
  // The questions of the rows shown, in order.
  std::vector<std::string> ShownQuestions() const;

 protected:
  void OnCreate() override;

 private:
  struct Item {
    Platform::Ref<Platform::SceneObject> go;
    HelpEntry entry;
  };

  HelpType _helpType = HelpType::Account;
  Platform::Ref<Platform::SceneObject> _content;
  Platform::Ref<Platform::SceneObject> _template;
  std::vector<Item> items;
  std::vector<Platform::Ref<Platform::SceneObject>> _rows;  // made once, reused in order
};

class UIGameHelpAnswerPanel final : public ClientFramework::BasePanel {
 public:
  static constexpr const char* kLocation = "UIGameHelpAnswer";
  static constexpr int TypesMax = 3;
  UIGameHelpAnswerPanel();

  static UIGameHelpAnswerPanel* Open();
  void SetData(HelpType type, const std::string& question, const std::string& answer);
  std::string Question() const { return _question ? _question->text() : std::string(); }
  std::string Answer() const { return _answer ? _answer->text() : std::string(); }

 protected:
  void OnCreate() override;

 private:
  HelpType _helpType = HelpType::Account;
  Platform::Ref<Platform::Text> _question;
  Platform::Ref<Platform::Text> _answer;
};

// Shows only the child of `titles` named for `type`.
void ShowHelpTitle(Platform::SceneObject* titles, HelpType type);

}  // namespace Hall
