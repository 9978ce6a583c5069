#pragma once
// Registers the framework's behaviour types that layouts may name
// ("MyButton"). Call once at start-up, before the first layout is read.

namespace ClientFramework {

void RegisterUIBehaviours();

}  // namespace ClientFramework
