/*
 * Keeps one shared instance, built on the first call, and a flag its start-up routine sets.
 */
#include "hall/images/compress_t2d_manager.h"

namespace Hall {

CompressT2dManager& CompressT2dManager::Instance() {
  static CompressT2dManager instance;
  return instance;
}

Platform::Routine CompressT2dManager::Init() {
  isInit = true;
  co_return;
}

}  // namespace Hall
