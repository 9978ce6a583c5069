#pragma once
// The remote picture cache: fetches player pictures by address, at most MAX
// at a time, keeps every picture for the rest of the run and a PNG copy on
// disk, and serves later requests from memory or disk.
//
// Only addresses the ImageHostRule allows are downloaded; a download must be
// a PNG or JPEG of at most 2 MiB and 2048 px a side, checked before it is
// decoded. The disk copy of an address is BasePath/<SHA-256 hex of the
// address>, written through a temporary file, so a name never leaves the
// folder and a crash never leaves half a picture; a copy that does not read
// is deleted and fetched again.
//
// Main thread only. A request ends in exactly one completion: success shows
// the picture in the target (unless a later request took the target over)
// and calls the callback; failure leaves the target as it was and calls
// nothing.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hall/images/image_address.h"
#include "platform/core/net/http_client.h"
#include "platform/core/object.h"
#include "platform/core/picture_codec.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/texture.h"

namespace Hall {

using TexturePtr = std::shared_ptr<const Platform::Texture>;

struct AsyncImageInfo {
  std::string url;
  Platform::Ref<Platform::RawImage> target;
  bool setNativeSize = false;
  std::function<void(TexturePtr)> call;

  void Clear() {
    url.clear();
    target.Reset();
    setNativeSize = false;
    call = nullptr;
  }
};

struct AsyncImageSettings {
  // The client downloads go through; polled by its owner every frame.
  Platform::HttpClient* http = nullptr;
  std::filesystem::path basePath;  // the cache folder, created when missing
  ImageHostRule hosts;
  Platform::PictureLimits limits;
  std::chrono::milliseconds timeout{30000};
};

class AsyncImageManager {
 public:
  static constexpr int MAX = 3;
  static constexpr bool DEBUG = false;
  static constexpr const char* kCacheFolder = "ImageCache";

  // The first call runs Init(): the persistent data folder's ImageCache,
  // the allowed hosts from the settings and a client polled each frame.
  static AsyncImageManager& GetInstance();
  // Starts over with these settings, forgetting every picture and request
  // (the boot and tests; a request in flight reports to nobody).
  static void Reset(AsyncImageSettings settings);
  // What Init() uses: the current data folder, settings and game server.
  static AsyncImageSettings DefaultSettings();
  static bool Exists() { return static_cast<bool>(Slot()); }

  // Nothing for an absent target or an empty address.
  void SetImage(Platform::RawImage* target, const std::string& url, bool setNativeSize);
  // An empty address calls back with none at once.
  void GetTexture2D(const std::string& url, std::function<void(TexturePtr)> call);
  // Keeps `texture` as the picture of `key`, in memory and as its disk copy
  // (a write error is logged).
  void Save2Local(const std::string& key, TexturePtr texture);
  bool LocalContains(const std::string& key) const;
  // A later picture for `target` comes from elsewhere (a built-in avatar):
  // a request still loading for it no longer shows.
  void ReleaseTarget(const Platform::RawImage* target);
  // The same on the instance when there is one (without making it).
  static void ReleaseTargetIfAny(const Platform::RawImage* target);

  std::filesystem::path CachePath(const std::string& url) const;
  // In memory already.
  TexturePtr Find(const std::string& url) const;
  std::size_t LoadingCount() const { return loadingInfos.size(); }
  std::size_t WaitingCount() const { return waitInfos.size(); }
  const std::filesystem::path& BasePath() const { return _settings.basePath; }

 private:
  explicit AsyncImageManager(AsyncImageSettings settings);
  static std::unique_ptr<AsyncImageManager>& Slot();

  AsyncImageInfo* GetInfo();
  void StartLoadImage(AsyncImageInfo* info);
  void LoadImage(AsyncImageInfo* info);
  // The disk copy as a picture; none (and the file removed) when it does not read.
  TexturePtr ReadLocal(const std::string& url);
  void Download(AsyncImageInfo* info);
  void OnDownloaded(AsyncImageInfo* info, Platform::HttpResponse response);
  void LoadImageCall(bool success, AsyncImageInfo* info);
  Platform::Status WriteLocal(const std::string& url, const TexturePtr& texture) const;

  AsyncImageSettings _settings;
  std::map<std::string, TexturePtr> imageDic;
  std::deque<AsyncImageInfo*> waitInfos;
  std::vector<AsyncImageInfo*> loadingInfos;
  std::vector<AsyncImageInfo*> infoPools;
  std::deque<AsyncImageInfo> _records;  // owns every record; stable addresses
  // The address each target shows last asked for.
  std::map<std::uint64_t, std::string> _targetUrls;
  // Outlives the requests it is captured by: a reset drops their answers.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::unique_ptr<Platform::HttpClient> _ownHttp;
};

}  // namespace Hall
