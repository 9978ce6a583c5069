#pragma once
// The layout editor's screen controller. It edits one layout of a layout
// container at a time, working on the container's own records: every change
// is made to the open layout and its slot records at once. After each move,
// layer change, add and remove it brings the overlap lists up to date for
// the selected slot; loading, undo and ValidateLayers rebuild every list
// from the positions and layers. The editor writes nothing but preview
// pictures; keeping the container's data is the host's job.
//
// Failures are error log lines (tag "LayoutCreator") and change nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tools/layout_editor/layer_tool.h"
#include "tools/layout_editor/layout_card.h"
#include "tools/layout_editor/move_all_tool.h"
#include "tools/layout_editor/overlaping_tool.h"
#include "tools/layout_editor/preview_tool.h"
#include "tools/layout_editor/select_tool.h"
#include "tools/layout_editor/transport_tool.h"
#include "tools/layout_editor/undo_tool.h"
#include "tools/layout_editor/visible_layers_tool.h"
#include "variants/layouts/layout_data.h"
#include "variants/layouts/layouts_container.h"

namespace Tessary::Controller {

class LayoutCreator final : public Platform::Behaviour {
 public:
  static constexpr int kMaxCards = 52;
  static constexpr float kNewCardX = 0.0f;
  static constexpr float kNewCardY = 500.0f;

  // The screen of this process; set when it starts.
  static LayoutCreator* Instance() { return _instance; }

  // Preview folder relative to the data folder, ending in a separator, and
  // the same folder as a sprite reference prefix ("set/").
  std::string RelativePreviewsFolderPath = "LayoutPreviews/";
  std::string PreviewsResourcesFolderPath = "layout_previews/";
  // The container being edited; not owned.
  ILayoutContainer<LayoutData>* Container = nullptr;
  // The slot card template and the parent of the slot cards.
  Platform::Ref<LayoutCard> Card;
  Platform::Ref<Platform::SceneObject> CardsContainer;
  std::vector<Platform::Ref<LayoutCard>> Cards;
  Platform::Ref<Platform::Text> CardInfo;

  Platform::Ref<TransportTool> Transport;
  SelectTool Select;
  LayerTool Layer;
  PreviewTool Preview;
  OverlapingTool Overlaping;
  UndoTool Undo;
  MoveAllTool MoveAll;
  VisibleLayersTool VisibleLayers;

  Platform::Ref<Platform::InputField> _xInput;
  Platform::Ref<Platform::InputField> _yInput;
  Platform::Ref<Platform::InputField> _layerInput;
  Platform::Ref<Platform::InputField> _layoutIdInput;
  Platform::Ref<Platform::InputField> _moveAllInput;
  Platform::Ref<Platform::Text> _currentLayoutText;
  Platform::Ref<Platform::Button> _removeCardBtn;
  Platform::Ref<Platform::Button> _deselectAreaBtn;

  LayoutCard* LastCard() const { return _lastCard.Get(); }
  const std::shared_ptr<LayoutData>& OpenLayout() const { return _tempLayoutData; }
  int CurrentPuzzleId() const { return _currentPuzzleId; }

  // Author actions.
  void CreateNewLayout();
  void LoadLayout();
  void AddCard();
  void RemoveCard();
  void SetPosition();
  void SetLayer();
  void MoveAllInDirection(MoveAllDirection direction);
  void ResetLayout();
  void DeselectCard();
  void MakeLayoutPreview();

  void SelectCard(LayoutCard* card);
  void SetTransport(LayoutCard* card);
  void ResetTransport();
  void UpdateInputsValues();
  int InternalSetLayer(LayoutCard* card, std::optional<int> customLayer, bool shouldUpdateOverlaping);
  void InternalSetPosition(LayoutCard* card, std::optional<Platform::Vector2> customPosition,
                           bool shouldUpdateOverlapping);
  // The full rebuild: every overlap list worked out again from the current
  // positions and layers.
  void ValidateLayers();
  void UpdateOverlapping();
  void RegisterUndoState();
  void LoadPositionsInLayout(const std::vector<CardPositionInfo>& positions);
  void SetCardsPositions(const std::vector<std::shared_ptr<CardPositionInfo>>& positions);
  void ClearLayout();
  void InternalResetLayout();
  void RegenerateVisibleLayers(bool isNewLayout);
  void OnVisibleLayersChanged(const std::vector<int>& layers);
  void SetCurrentPuzzleId(int id);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  LayoutCard* MakeCard();
  // A field is being typed in, so its keys are not shortcuts.
  bool Typing() const;
  void ColourCards() { Overlaping.VisualizeOverlappedCards(Cards); }
  void ShowSelectionInfo();
  void PreviewWritten(int layoutId, const std::string& path, const Platform::Status& written);

  static inline LayoutCreator* _instance = nullptr;

  Platform::Ref<LayoutCard> _lastCard;
  std::shared_ptr<LayoutData> _tempLayoutData;
  int _currentPuzzleId = -1;
  std::uint64_t _changedListener = 0;
  std::uint64_t _regeneratedListener = 0;
  std::uint64_t _deselectListener = 0;
};

}  // namespace Tessary::Controller
