#pragma once
// The framework's own block of event ids (1000-1069). The bus exercises
// every payload shape on 1001-1069 when it starts and leaves no listener
// there; nothing else uses the block.

namespace ClientFramework {

enum class AotEventType : int {
  Start = 1000,
};

constexpr int kAotSelfExerciseFirstId = 1001;
constexpr int kAotSelfExerciseLastId = 1069;

}  // namespace ClientFramework
