/*
 * Connects the event log to the global event dispatcher for exactly the lifetime of a TableEvents
 * object. The handlers append text to Raised, and Count reads it back by prefix.
 */
#include "tests/engine/table_fakes.h"

#include <algorithm>

namespace Tessary::Controller::Testing {

using ClientFramework::Callback;
using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// Each callback holds this object's address, and the type argument matches the payload its handler
// takes, such as int for a submitted total.
TableEvents::TableEvents() {
  (void)UniEvent::AddListener<int>(GameEventType::OstrelGameResultSubmit,
                                   Callback<int>::Bind<&TableEvents::OnSubmit>(this));
  (void)UniEvent::AddListener<>(GameEventType::GameResultDetailsShow, Callback<>::Bind<&TableEvents::OnDetails>(this));
  (void)UniEvent::AddListener<int>(GameEventType::GameResultDetailsShowNovice,
                                   Callback<int>::Bind<&TableEvents::OnNovice>(this));
  (void)UniEvent::AddListener<>(GameEventType::BackHallFromGame, Callback<>::Bind<&TableEvents::OnBack>(this));
  (void)UniEvent::AddListener<bool>(GameEventType::GamePause, Callback<bool>::Bind<&TableEvents::OnPause>(this));
}

// Mirrors the constructor entry by entry, with the same event, payload type and handler. A
// listener added there needs its removal here, or a later event would call into a destroyed
// object.
TableEvents::~TableEvents() {
  (void)UniEvent::RemoveListener<int>(GameEventType::OstrelGameResultSubmit,
                                      Callback<int>::Bind<&TableEvents::OnSubmit>(this));
  (void)UniEvent::RemoveListener<>(GameEventType::GameResultDetailsShow,
                                   Callback<>::Bind<&TableEvents::OnDetails>(this));
  (void)UniEvent::RemoveListener<int>(GameEventType::GameResultDetailsShowNovice,
                                      Callback<int>::Bind<&TableEvents::OnNovice>(this));
  (void)UniEvent::RemoveListener<>(GameEventType::BackHallFromGame, Callback<>::Bind<&TableEvents::OnBack>(this));
  (void)UniEvent::RemoveListener<bool>(GameEventType::GamePause, Callback<bool>::Bind<&TableEvents::OnPause>(this));
}

// Matches the start of each entry, so "pause" counts both pause texts while "pause true" counts
// just one of them. An empty prefix counts every entry.
int TableEvents::Count(std::string_view prefix) const {
  return static_cast<int>(std::count_if(Raised.begin(), Raised.end(),
                                        [&](const std::string& each) { return each.starts_with(prefix); }));
}

}  // namespace Tessary::Controller::Testing
