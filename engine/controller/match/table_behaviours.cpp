/*
 * Fills two lookup tables by name: the actions a TableButton can run, and the behaviour types a
 * layout can ask for by string. It builds no objects itself. It has to run before a layout with a
 * TableButton is read, because TableButton::ReadLayoutFields fails the layout when its action name
 * is not yet in the action map.
 */
#include "engine/controller/match/table_behaviours.h"

#include "engine/controller/hints/auto_complete_manager.h"
#include "engine/controller/orientation/deck_size_manager.h"
#include "engine/controller/orientation/hand_orientation_element.h"
#include "engine/controller/orientation/orientation_manager.h"
#include "engine/controller/orientation/orientation_objects.h"
#include "engine/controller/match/table_button.h"
#include "engine/controller/match/ui_game_end_now_panel.h"
#include "platform/ui/behaviour_registry.h"

namespace Tessary::Controller {

void RegisterTableBehaviours() {
  // A repeated call only replaces the same entries, since the action map keeps one action for each
  // name.
  TableButton::RegisterGameManagerActions();
  TableButton::RegisterHintActions();
  // The string is what a layout writes as its "type", so it must stay as it is even if the C++
  // class is renamed.
  Platform::RegisterBehaviourType<AutoCompleteManager>("AutoCompleteManager");
  Platform::RegisterBehaviourType<TableButton>("TableButton");
  Platform::RegisterBehaviourType<UIGameEndNowPanel>("UIGameEndNowPanel");
  Platform::RegisterBehaviourType<HandOrientationElement>("HandOrientationElement");
  Platform::RegisterBehaviourType<OrientationManager>("OrientationManager");
  Platform::RegisterBehaviourType<DeckSizeManager>("DeckSizeManager");
  Platform::RegisterBehaviourType<OrientationComponentActivator>("OrientationComponentActivator");
  Platform::RegisterBehaviourType<OrientationObjectActivator>("OrientationObjectActivator");
  Platform::RegisterBehaviourType<OrientationLayerScaler>("OrientationLayerScaler");
  Platform::RegisterBehaviourType<OrientationObjectRectSetter>("OrientationObjectRectSetter");
  Platform::RegisterBehaviourType<OrientationObjectScaler>("OrientationObjectScaler");
  Platform::RegisterBehaviourType<OrientationTableLayoutGroup>("OrientationTableLayoutGroup");
}

}  // namespace Tessary::Controller
