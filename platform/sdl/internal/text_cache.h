#pragma once
// Lines of text rendered once (white, so any colour is a colour mod) and
// reused while they keep being drawn; a line not drawn for a while (a clock's
// old reading) is freed.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace Platform::Internal {

struct TextLine {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null texture for an empty line or a missing font.
  TextLine Get(std::string_view face, int pixelSize, std::string_view line);
  // Frees lines not used in the last `kKeepFrames` frames.
  void EndFrame();

  static constexpr std::uint64_t kKeepFrames = 90;

 private:
  struct Entry {
    TextLine line;
    std::uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, std::string>;

  SDL_Renderer* _renderer;
  // Orders stored keys and the views a lookup uses alike (as views), so a
  // lookup allocates nothing.
  struct KeyLess {
    using is_transparent = void;
    using View = std::tuple<std::string_view, int, std::string_view>;
    static View AsView(const Key& key) { return {std::get<0>(key), std::get<1>(key), std::get<2>(key)}; }
    static View AsView(const View& view) { return view; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return AsView(a) < AsView(b);
    }
  };
  std::map<Key, Entry, KeyLess> _entries;
  std::uint64_t _frame = 0;
};

}  // namespace Platform::Internal
