#include "hall/images/hall_pictures.h"

#include "hall/images/async_image_manager.h"
#include "hall/images/avator_frame_sprites_system.h"
#include "hall/images/avator_sprites_system.h"

namespace Hall {

void StartHallPictures() {
  // A sign-in on another data folder (a new install in the same process)
  // starts a cache of its own.
  AsyncImageSettings settings = AsyncImageManager::DefaultSettings();
  if (!AsyncImageManager::Exists() || AsyncImageManager::GetInstance().BasePath() != settings.basePath) {
    AsyncImageManager::Reset(std::move(settings));
  }
  AvatorSpritesSystem::GetInstance().Init();
  AvatorFrameSpritesSystem::GetInstance().LoadAvatorFrames();
}

}  // namespace Hall
