/*
 * Turns a JSON index and a picture's size into a set of named sprites. LoadFile derives the set's
 * name from the index path and loads the picture from the same folder, Parse is given both, and
 * the two meet in Read, which builds the sprites one at a time through ReadSprite. Errors gather
 * in the one ContentReader passed along, and Read hands out a set only if that reader has not
 * failed. The ordered list and the name map share the same sprite objects.
 */
#include "platform/ui/sprite_set.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/ui/content_reader.h"

namespace Platform {
namespace {

// True for "<base>_<digits>", with the number in `index`.
bool IsSubSpriteOf(std::string_view name, std::string_view base, long& index) {
  // The length test comes first: it keeps name[base.size()] in range and leaves at least one
  // character for the number. With base "avator_0", "avator_0_12" gives 12, while "avator_0_1_2"
  // fails at its last underscore.
  if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base || name[base.size()] != '_') {
    return false;
  }
  const std::string_view digits = name.substr(base.size() + 1);
  // Nine digits reach at most 999999999, which fits even a 32-bit long, so the sum below cannot
  // overflow.
  if (digits.size() > 9) return false;
  index = 0;
  for (char c : digits) {
    // The cast matters for UTF-8 names: isdigit is undefined for the negative values such bytes
    // take where char is signed.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    index = index * 10 + (c - '0');
  }
  return true;
}

// The picture sits beside its index: a set that arrives in a package must
// not reach a file elsewhere by naming a folder, "..", or an absolute path.
bool IsPlainFileName(std::string_view name) {
  // Both separators are refused on every platform, and a NUL because system file calls end a path
  // there and would open a different name from the one checked.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// Fills one sprite from its list entry; false ends Read's loop. Duplicates are looked up in the
// set built so far, so Read must add each sprite before it reads the next.
bool ReadSprite(ContentReader& reader, const ContentValue& value, const SpriteSet& set,
                const std::shared_ptr<const Texture>& texture, Sprite& sprite) {
  ContentObject object(reader, value);
  if (!object.Required("name", sprite.name)) return false;
  if (sprite.name.empty()) {
    object.Fail("name", "a sprite needs a name");
    return false;
  }
  if (set.Find(sprite.name)) {
    object.Fail("name", "sprite \"" + sprite.name + "\" is listed twice");
    return false;
  }
  std::array<float, 4> rect{};
  if (!object.Required("rect", rect)) return false;
  sprite.rect = SpriteRect{rect[0], rect[1], rect[2], rect[3]};
  // The far edges may touch the image's border: in a 100 pixel wide image, x 60 with width 40
  // passes and width 41 fails. Negative origins need their own test, since x -10 with width 50
  // would pass the sum.
  if (rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 ||
      rect[0] + rect[2] > static_cast<float>(texture->width) ||
      rect[1] + rect[3] > static_cast<float>(texture->height)) {
    object.Fail("rect", "rectangle lies outside the " + std::to_string(texture->width) + " x " +
                            std::to_string(texture->height) + " image or is empty");
    return false;
  }
  if (std::optional<ContentObject> border = object.OptionalObject("border")) {
    if (!border->Optional("left", sprite.border.left) || !border->Optional("right", sprite.border.right) ||
        !border->Optional("top", sprite.border.top) || !border->Optional("bottom", sprite.border.bottom)) {
      return false;
    }
    const SpriteBorder& b = sprite.border;
    // Opposite insets may meet but not cross: a sprite 24 wide accepts left 12 and right 12, which
    // leaves no middle.
    if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0 || b.left + b.right > sprite.rect.width ||
        b.top + b.bottom > sprite.rect.height) {
      object.Fail("border", "borders are negative or wider than the sprite");
      return false;
    }
    border->WarnUnknownFields();
  }
  // Starts from the sprite's defaults, so an index without a pivot keeps the centre.
  std::array<float, 2> pivot{sprite.pivotX, sprite.pivotY};
  if (!object.Optional("pivot", pivot)) return false;
  sprite.pivotX = pivot[0];
  sprite.pivotY = pivot[1];
  object.WarnUnknownFields();
  return !reader.Failed();
}

}  // namespace

std::string SpriteSet::NameFromIndexFile(std::string_view fileName) {
  const std::string file = std::filesystem::path(fileName).filename().string();
  // A file called just ".sprites.json" is refused too, as its empty name would look like the
  // failure result.
  if (file.size() <= kIndexSuffix.size() || !file.ends_with(kIndexSuffix)) return {};
  return file.substr(0, file.size() - kIndexSuffix.size());
}

Result<std::shared_ptr<const SpriteSet>> SpriteSet::LoadFile(const std::string& indexPath) {
  using R = Result<std::shared_ptr<const SpriteSet>>;
  const std::string name = NameFromIndexFile(indexPath);
  if (name.empty()) return R::Fail(indexPath + ": a sprite index is named <set>" + std::string(kIndexSuffix));
  ContentReader reader{indexPath};
  ContentJson json;
  if (!reader.ParseFile(json)) return reader.ToStatus();
  ContentObject top(reader, ContentValue{&json, ""});
  std::string image;
  if (!top.Required("image", image)) return reader.ToStatus();
  // Must precede the join below: the path operator drops the folder when its right side is
  // absolute.
  if (!IsPlainFileName(image)) {
    top.Fail("image", "\"" + image + "\" is not a file name beside the index");
    return reader.ToStatus();
  }
  const std::filesystem::path imagePath = std::filesystem::path(indexPath).parent_path() / image;
  Result<std::shared_ptr<const Texture>> texture = Texture::FromPngFile(imagePath.string());
  if (!texture) {
    top.Fail("image", texture.error());
    return reader.ToStatus();
  }
  return Read(reader, json, name, *texture);
}

Result<std::shared_ptr<const SpriteSet>> SpriteSet::Parse(std::string name, std::string_view fileName,
                                                          std::string_view indexText,
                                                          std::shared_ptr<const Texture> texture) {
  ContentReader reader{std::string(fileName)};
  ContentJson json;
  if (!reader.Parse(indexText, json)) return reader.ToStatus();
  return Read(reader, json, std::move(name), std::move(texture));
}

Result<std::shared_ptr<const SpriteSet>> SpriteSet::Read(ContentReader& reader, const ContentJson& json, std::string name,
                                                         std::shared_ptr<const Texture> texture) {
  ContentObject top(reader, ContentValue{&json, ""});
  std::string image;
  // The result needs no test here: a missing image stays recorded in the reader and ends at the
  // Failed check below.
  top.Required("image", image);

  auto set = std::make_shared<SpriteSet>();
  set->_name = std::move(name);
  set->_texture = texture;
  const std::vector<ContentValue> sprites = top.List("sprites", /*required=*/false);
  // An absent list and an empty one differ: without "sprites" the set gets its one whole-image
  // sprite, with "sprites": [] it has none.
  if (!top.Has("sprites") && !reader.Failed()) {
    // A single picture (a background): one sprite, named like the set, covering it all.
    auto whole = std::make_shared<Sprite>();
    whole->name = set->_name;
    whole->setName = set->_name;
    whole->texture = texture;
    whole->rect = SpriteRect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    // The map copies the pointer before the list takes it by move; in the other order the map
    // would store null.
    set->_byName.emplace(whole->name, whole);
    set->_sprites.push_back(std::move(whole));
  }
  for (const ContentValue& value : sprites) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName = set->_name;
    sprite->texture = texture;
    if (!ReadSprite(reader, value, *set, texture, *sprite)) break;
    set->_byName.emplace(sprite->name, sprite);
    set->_sprites.push_back(std::move(sprite));
  }
  top.WarnUnknownFields();
  if (reader.Failed()) return reader.ToStatus();
  return std::shared_ptr<const SpriteSet>(std::move(set));
}

// Null for an unknown name. The map's transparent comparison lets a string_view be looked up
// without building a string.
SpritePtr SpriteSet::Find(std::string_view spriteName) const {
  const auto it = _byName.find(spriteName);
  return it == _byName.end() ? nullptr : it->second;
}

// Sorts by number, not by text, so "_2" comes before "_10". The sort is stable: "_1" and "_01" are
// distinct names with equal numbers and keep their index order.
std::vector<SpritePtr> SpriteSet::SubSprites(std::string_view baseName) const {
  std::vector<std::pair<long, SpritePtr>> numbered;
  for (const SpritePtr& sprite : _sprites) {
    long index = 0;
    if (IsSubSpriteOf(sprite->name, baseName, index)) numbered.emplace_back(index, sprite);
  }
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SpritePtr> out;
  out.reserve(numbered.size());
  for (auto& entry : numbered) out.push_back(std::move(entry.second));
  return out;
}

}  // namespace Platform
