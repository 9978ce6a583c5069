/*
 * Supplies the fallback used while no loader is installed: its load finishes inside the call, so
 * callers must expect `done` to run before Load returns.
 */
#include "hall/login/game_record_list.h"

#include "hall/login/service_slot.h"

namespace Hall {

namespace {

class LoadedAtOnce final : public IGameRecordList {
 public:
  void Load(std::function<void()> done) override {
    if (done) done();
  }
};

}  // namespace

IGameRecordList& GameRecordList::Current() {
  static LoadedAtOnce atOnce;
  return ServiceSlot<IGameRecordList>::Current(atOnce);
}

void GameRecordList::Install(IGameRecordList* list) { ServiceSlot<IGameRecordList>::Install(list); }

}  // namespace Hall
