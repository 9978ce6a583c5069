#include "hall/login/game_record_list.h"

namespace Hall {

namespace {

class LoadedAtOnce final : public IGameRecordList {
 public:
  void Load(std::function<void()> done) override {
    if (done) done();
  }
};

IGameRecordList*& Installed() {
  static IGameRecordList* list = nullptr;
  return list;
}

}  // namespace

IGameRecordList& GameRecordList::Current() {
  static LoadedAtOnce atOnce;
  IGameRecordList* list = Installed();
  return list != nullptr ? *list : atOnce;
}

void GameRecordList::Install(IGameRecordList* list) { Installed() = list; }

}  // namespace Hall
