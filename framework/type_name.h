#pragma once
// Readable names of C++ types, for keys and log lines. A state node is keyed
// by its class's qualified name ("Hall::FsmSceneHall"), and the same text
// must come out whether the type is named statically or found at run time.

#include <string>
#include <typeinfo>

namespace ClientFramework {

// The demangled, namespace-qualified name; std::string reads as "std::string".
std::string QualifiedTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
  static const std::string name = QualifiedTypeName(typeid(T));
  return name;
}

}  // namespace ClientFramework
