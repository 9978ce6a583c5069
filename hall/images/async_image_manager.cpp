/*
 * Fetches pictures by url and hands them to a RawImage or a callback, looking first in memory
 * (imageDic), then in the disk cache, then on the network. A request is an AsyncImageInfo record
 * that passes from StartLoadImage through LoadImage and perhaps Download to LoadImageCall, which
 * delivers the picture, returns the record to the pool and starts a waiting request. loadingInfos
 * limits how many run at once and waitInfos holds the rest. _targetUrls remembers what each target
 * asked for last, so a late picture does not replace a newer wish.
 */
#include "hall/images/async_image_manager.h"

#include <algorithm>
#include <system_error>

#include "framework/settings/app_configs.h"
#include "platform/core/atomic_file.h"
#include "platform/core/crypto/sha256.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "protocol/endpoints/fennic_url.h"

namespace Hall {
namespace {

constexpr const char* kTag = "AsyncImage";

// Packs index and generation into one number: index 5, generation 2 gives 0x0000000500000002. The
// cast comes before the shift, since a 32-bit value cannot be shifted by 32. The target must not
// be null.
std::uint64_t TargetKey(const Platform::RawImage* target) {
  const Platform::ObjectId id = target->id();
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

TexturePtr TextureFromPng(const std::string& label, std::string_view png) {
  auto texture = Platform::Texture::FromPngBytes(label, std::vector<std::uint8_t>(png.begin(), png.end()));
  if (!texture) return nullptr;
  return *texture;
}

}  // namespace

std::unique_ptr<AsyncImageManager>& AsyncImageManager::Slot() {
  static std::unique_ptr<AsyncImageManager> instance;
  return instance;
}

AsyncImageSettings AsyncImageManager::DefaultSettings() {
  AsyncImageSettings settings;
  settings.basePath = Platform::Paths::PersistentDataPath() / kCacheFolder;
  settings.hosts = ImageHostRule::FromSettings(ClientFramework::AppConfigs::appSettings().ImageHosts,
                                               Protocol::FennicUrl::BASE_URL());
  return settings;
}

AsyncImageManager& AsyncImageManager::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new AsyncImageManager(DefaultSettings()));
  return *slot;
}

// Destroys the old manager with its textures and queues, so a reference from GetInstance must not
// be kept across this call. Files in the cache folder are not touched.
void AsyncImageManager::Reset(AsyncImageSettings settings) { Slot().reset(new AsyncImageManager(std::move(settings))); }

AsyncImageManager::AsyncImageManager(AsyncImageSettings settings) : _settings(std::move(settings)) {
  // Without a client from the settings the manager owns one; Download later tests _ownHttp to know
  // whether it must hook up the polling itself.
  if (_settings.http == nullptr) {
    _ownHttp = std::make_unique<Platform::HttpClient>();
    _settings.http = _ownHttp.get();
  }
  std::error_code error;
  std::filesystem::create_directories(_settings.basePath, error);
  // Only logged: pictures can still be served from memory without the folder.
  if (error) Platform::Log::Error(kTag, "cannot create ", _settings.basePath.string(), ": ", error.message());
}

// The hash turns a url of any length, slashes and query included, into a name of 64 hex digits
// directly under basePath.
std::filesystem::path AsyncImageManager::CachePath(const std::string& url) const {
  return _settings.basePath / Platform::Crypto::Sha256Hex(url);
}

TexturePtr AsyncImageManager::Find(const std::string& url) const {
  const auto found = imageDic.find(url);
  return found == imageDic.end() ? nullptr : found->second;
}

AsyncImageInfo* AsyncImageManager::GetInfo() {
  if (!infoPools.empty()) {
    AsyncImageInfo* info = infoPools.back();
    infoPools.pop_back();
    return info;
  }
  // The queues and running downloads hold raw pointers to these records, so _records must be a
  // container that does not move its elements when it grows.
  return &_records.emplace_back();
}

void AsyncImageManager::SetImage(Platform::RawImage* target, const std::string& url, bool setNativeSize) {
  if (target == nullptr || url.empty()) return;
  AsyncImageInfo* info = GetInfo();
  info->url = url;
  info->target = target;
  info->setNativeSize = setNativeSize;
  // Overwrites an earlier wish: if a target asks for A and then B, A's arrival finds B here and
  // leaves the target alone.
  _targetUrls[TargetKey(target)] = url;
  StartLoadImage(info);
}

void AsyncImageManager::GetTexture2D(const std::string& url, std::function<void(TexturePtr)> call) {
  if (url.empty()) {
    if (call) call(nullptr);
    return;
  }
  AsyncImageInfo* info = GetInfo();
  info->url = url;
  info->call = std::move(call);
  StartLoadImage(info);
}

// Drops only the wish. A running download goes on and its picture is still cached, but the target
// is not set.
void AsyncImageManager::ReleaseTarget(const Platform::RawImage* target) {
  if (target != nullptr) _targetUrls.erase(TargetKey(target));
}

void AsyncImageManager::ReleaseTargetIfAny(const Platform::RawImage* target) {
  // Tests the slot directly because GetInstance would create a manager just to forget something.
  if (Slot()) Slot()->ReleaseTarget(target);
}

// A request waits when MAX are loading or when its url is already on the way. In the second case
// it normally finds the picture in memory later, so five requests for one url cost one download.
void AsyncImageManager::StartLoadImage(AsyncImageInfo* info) {
  if (imageDic.contains(info->url)) {
    LoadImageCall(true, info);
    return;
  }
  const bool sameLoading = std::any_of(loadingInfos.begin(), loadingInfos.end(),
                                       [&](const AsyncImageInfo* loading) { return loading->url == info->url; });
  if (static_cast<int>(loadingInfos.size()) >= MAX || sameLoading) {
    waitInfos.push_back(info);
    return;
  }
  // Entered before LoadImage, which may finish at once from disk; LoadImageCall then finds the
  // record here and takes it out.
  loadingInfos.push_back(info);
  LoadImage(info);
}

void AsyncImageManager::LoadImage(AsyncImageInfo* info) {
  if (imageDic.contains(info->url)) {
    LoadImageCall(true, info);
    return;
  }
  if (TexturePtr local = ReadLocal(info->url)) {
    imageDic.emplace(info->url, std::move(local));
    LoadImageCall(true, info);
    return;
  }
  Download(info);
}

// Returns null for a missing or unreadable copy, which sends LoadImage on to the download. A bad
// copy is also deleted, so it is not tried again.
TexturePtr AsyncImageManager::ReadLocal(const std::string& url) {
  const std::filesystem::path path = CachePath(url);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return nullptr;
  auto bytes = Platform::ReadWholeFile(path);
  TexturePtr texture;
  if (bytes) {
    auto header = Platform::InspectPicture(*bytes, _settings.limits);
    // The copy was written by this cache as PNG; anything else is damage.
    if (header && header->format == Platform::PictureFormat::Png && Platform::DecodePicture(*bytes, _settings.limits)) {
      texture = TextureFromPng(url, *bytes);
    }
  }
  if (!texture) {
    Platform::Log::Warning(kTag, "the cached copy of ", url, " does not read; fetching it again");
    std::filesystem::remove(path, error);
  }
  return texture;
}

void AsyncImageManager::Download(AsyncImageInfo* info) {
  if (!_settings.hosts.Allows(info->url)) {
    Platform::Log::Warning(kTag, "not fetched, its origin is not among ImageHosts: ", info->url);
    LoadImageCall(false, info);
    return;
  }
  // The client outlives engines (tests run several): it is polled by the
  // engine of the moment, re-hooked per download, which replaces the hook.
  if (_ownHttp && Platform::Engine::Exists()) _ownHttp->PollEachFrame(Platform::Engine::Current());
  Platform::HttpRequest request = Platform::HttpRequest::Get(info->url, _settings.timeout);
  request.maxBodyBytes = _settings.limits.maxBytes;
  // Redirects get the same host list as the first address, which was checked above.
  request.redirectHosts = _settings.hosts.Hosts();
  // The handler holds raw pointers to the manager and to a record it owns. Once the manager is
  // gone neither may be touched, and the expired weak pointer tells it so.
  std::weak_ptr<bool> alive = _alive;
  _settings.http->Start(std::move(request), [this, alive, info](Platform::HttpResponse response) {
    if (alive.expired()) return;
    OnDownloaded(info, std::move(response));
  });
}

// Each way out goes through LoadImageCall, because only that frees the place in loadingInfos; a
// return without it would block the place and every waiter for this url.
void AsyncImageManager::OnDownloaded(AsyncImageInfo* info, Platform::HttpResponse response) {
  if (!response.ok()) {
    Platform::Log::Warning(kTag, "download of ", info->url, " failed: ", response.error);
    LoadImageCall(false, info);
    return;
  }
  auto picture = Platform::DecodePicture(response.body, _settings.limits);
  if (!picture) {
    Platform::Log::Warning(kTag, info->url, ": ", picture.error());
    LoadImageCall(false, info);
    return;
  }
  // Kept and stored as PNG whatever came; a PNG is re-encoded too, so only
  // pixels this client decoded reach the disk.
  auto png = Platform::EncodePng(*picture);
  TexturePtr texture = png ? TextureFromPng(info->url, *png) : nullptr;
  if (!texture) {
    Platform::Log::Error(kTag, "cannot keep ", info->url);
    LoadImageCall(false, info);
    return;
  }
  if (!imageDic.contains(info->url)) imageDic.emplace(info->url, texture);
  if (Platform::Status written = WriteLocal(info->url, texture); !written) {
    Platform::Log::Error(kTag, "cannot write the copy of ", info->url, ": ", written.message());
  }
  LoadImageCall(true, info);
}

// The common end of every request. One answered straight from memory was never in loadingInfos, so
// not finding it there is normal. On failure the target keeps the picture it had and the callback
// is not run.
void AsyncImageManager::LoadImageCall(bool success, AsyncImageInfo* info) {
  if (auto at = std::find(loadingInfos.begin(), loadingInfos.end(), info); at != loadingInfos.end()) {
    loadingInfos.erase(at);
  }
  if (success) {
    if (TexturePtr picture = Find(info->url)) {
      if (Platform::RawImage* target = info->target.Get()) {
        const auto wanted = _targetUrls.find(TargetKey(target));
        if (wanted != _targetUrls.end() && wanted->second == info->url) {
          target->SetTexture(picture);
          if (info->setNativeSize) target->SetNativeSize();
          _targetUrls.erase(wanted);
        }
      }
      if (info->call) info->call(picture);
    }
  }
  // SetImage does not write call and GetTexture2D does not write target, so a record must enter
  // the pool with both emptied.
  info->Clear();
  // A record pooled twice would be handed to two requests at once.
  if (std::find(infoPools.begin(), infoPools.end(), info) != infoPools.end()) {
    Platform::Log::Error(kTag, "AsyncImage___PoolError !!!!!!");
  } else {
    infoPools.push_back(info);
  }
  // Each finished request starts one waiter. If that one is now in memory it finishes at once and
  // starts the next, so three waiters for the same url are served in a row; one that still cannot
  // run goes to the back of the queue.
  if (!waitInfos.empty()) {
    AsyncImageInfo* next = waitInfos.front();
    waitInfos.pop_front();
    StartLoadImage(next);
  }
}

// Takes the encoded bytes the texture carries, or reads its source file when it carries none. Mode
// 0600 lets only the owning user read and write the copy.
Platform::Status AsyncImageManager::WriteLocal(const std::string& url, const TexturePtr& texture) const {
  std::string bytes;
  if (texture->encoded) {
    bytes.assign(texture->encoded->begin(), texture->encoded->end());
  } else {
    auto read = Platform::ReadWholeFile(texture->source);
    if (!read) return read.status();
    bytes = std::move(*read);
  }
  return Platform::WriteFileAtomically(CachePath(url), bytes, 0600);
}

// Stores a picture under a key as if it had been downloaded, so a later SetImage with that key
// finds it in memory.
void AsyncImageManager::Save2Local(const std::string& key, TexturePtr texture) {
  if (key.empty() || !texture) return;
  imageDic[key] = texture;
  std::error_code error;
  // Removed before writing, so a failed write leaves no copy instead of the old picture.
  std::filesystem::remove(CachePath(key), error);
  if (Platform::Status written = WriteLocal(key, texture); !written) {
    Platform::Log::Error(kTag, "Save2Local ", key, ": ", written.message());
  }
}

// Asks only whether the file exists, not whether it decodes or whether the picture is in memory; a
// file system error counts as no.
bool AsyncImageManager::LocalContains(const std::string& key) const {
  std::error_code error;
  return std::filesystem::exists(CachePath(key), error);
}

}  // namespace Hall
