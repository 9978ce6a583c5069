/*
 * Ties the behaviour name "MyButton" in layouts to the class MyButton.
 */
#include "framework/ui/ui_behaviours.h"

#include "framework/ui/my_button.h"
#include "platform/ui/behaviour_registry.h"

namespace ClientFramework {

void RegisterUIBehaviours() { Platform::RegisterBehaviourType<MyButton>("MyButton"); }

}  // namespace ClientFramework
