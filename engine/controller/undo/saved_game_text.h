#pragma once
// The stored form of a saved game: the record's counters, deal order and
// variant fields as they are, and at most the newest kSavedStates
// snapshots packed one number per card, so a long game saves in a fraction
// of a millisecond instead of writing every field of every card of every
// step. Each snapshot is one list per pile: its DeckNum, then each card
// bottom first as
//   card number + 128 * face up + 256 * draggable + 512 * slot id
// (the slot id only for records that have one). What a card's number
// gives (suit, rank, colour), its pile and where the pile lays it out are
// worked out again on reading; a record read back is checked whole
// (SavedGameCheck) before anything of it is used.
//
//   {"Version":2,"Table":{...the record without its States...},
//    "Packed":[{"IsTemp":false,"Piles":[[0],[1],...,[12,419,...]]}]}
//
// Include it where undo_record_text.h is included (it uses the same JSON
// layer).

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json/json_fields.h"
#include "platform/core/json/json_record.h"
#include "platform/core/result.h"

namespace Tessary::Controller {

// Snapshots a saved game keeps: the newest ones, as far back as undo can go
// in a resumed game.
inline constexpr std::size_t kSavedStates = 100;
inline constexpr std::int32_t kPackedSaveVersion = 2;

struct PackedState {
  bool IsTemp = false;
  std::vector<std::vector<std::int32_t>> Piles;
  FENNIC_JSON_FIELDS(IsTemp, Piles)
};

template <class Data>
struct PackedSave {
  std::int32_t Version = 0;
  Data Table;
  std::vector<PackedState> Packed;
  FENNIC_JSON_FIELDS(Version, Table, Packed)
};

// The variant fields of a stored record read on their own, before the record
// itself, for a variant whose piles in play (and so the record's fit)
// depend on them. Both stored forms: the packed one keeps the fields under
// "Table", the older full record at the top.
template <class Fields>
struct SavedFieldsOnly {
  std::int32_t Version = 0;
  Fields Table;
  FENNIC_JSON_FIELDS(Version, Table)
};

template <class Fields>
Platform::Result<Fields> ReadSavedFields(std::string_view text) {
  Platform::Result<SavedFieldsOnly<Fields>> packed = Platform::Json::Read<SavedFieldsOnly<Fields>>(text);
  if (!packed) return packed.status();
  if (packed.value().Version >= kPackedSaveVersion) return std::move(packed).value().Table;
  return Platform::Json::Read<Fields>(text);
}

namespace Packing {

// Card numbers run below 128: a two-pack table has 104.
constexpr std::int32_t kFaceUp = 128;
constexpr std::int32_t kDraggable = 256;
constexpr std::int32_t kSlot = 512;

template <class CardRecordType>
constexpr bool HasSlot = requires(CardRecordType record) { record.InfoId; };

template <class CardRecordType>
std::int32_t Code(const CardRecordType& card) {
  std::int32_t code = card.CardNumber + (card.CardStatus == 1 ? kFaceUp : 0) + (card.IsDraggable ? kDraggable : 0);
  if constexpr (HasSlot<CardRecordType>) code += card.InfoId * kSlot;
  return code;
}

template <class States>
void Pack(const States& state, PackedState& out) {
  out.IsTemp = state.IsTemp;
  out.Piles.resize(state.DecksRecord.size());
  for (std::size_t p = 0; p < state.DecksRecord.size(); ++p) {
    const auto& pile = state.DecksRecord[p];
    std::vector<std::int32_t>& codes = out.Piles[p];
    codes.clear();
    codes.reserve(pile.CardsRecord.size() + 1);
    codes.push_back(pile.DeckNum);
    for (const auto& card : pile.CardsRecord) codes.push_back(Code(card));
  }
}

// The card records of a packed snapshot; `face` gives suit, rank and colour
// of a card number. Fails on a pile without its number or a code that is
// no card.
template <class States, class Face>
Platform::Status Unpack(const PackedState& packed, Face face, States& out) {
  using DeckRecordT = typename States::DeckRecordT;
  using CardRecordT = typename DeckRecordT::CardRecordT;
  out.IsTemp = packed.IsTemp;
  out.DecksRecord.clear();
  for (const std::vector<std::int32_t>& codes : packed.Piles) {
    if (codes.empty()) return Platform::Status::Fail("a packed pile without its pile number");
    DeckRecordT& pile = out.DecksRecord.emplace_back();
    pile.DeckNum = codes.front();
    for (std::size_t i = 1; i < codes.size(); ++i) {
      const std::int32_t code = codes[i];
      const std::int32_t slot = code / kSlot;
      if (code < 0 || (!HasSlot<CardRecordT> && slot != 0))
        return Platform::Status::Fail("pile " + std::to_string(pile.DeckNum) + " holds " + std::to_string(code) +
                                      ", which is no card");
      CardRecordT& card = pile.CardsRecord.emplace_back();
      card.CardNumber = code % kFaceUp;
      card.CardStatus = (code & kFaceUp) != 0 ? 1 : 0;
      card.IsDraggable = (code & kDraggable) != 0;
      if constexpr (HasSlot<CardRecordT>) card.InfoId = slot;
      const auto shown = face(card.CardNumber);
      card.CardType = shown.CardType;
      card.Number = shown.Number;
      card.CardColor = shown.CardColor;
      card.DeckNum = pile.DeckNum;
    }
  }
  return Platform::Status::Ok();
}

}  // namespace Packing

// The stored text of `record` with its newest kSavedStates snapshots. The
// record is left as it was (its States are lent to the packing, not copied).
template <class Data>
std::string WritePackedSave(Data& record) {
  PackedSave<Data> save;
  save.Version = kPackedSaveVersion;
  const std::size_t kept = std::min(record.States.size(), kSavedStates);
  save.Packed.resize(kept);
  const std::size_t first = record.States.size() - kept;
  for (std::size_t i = 0; i < kept; ++i) Packing::Pack(record.States[first + i], save.Packed[i]);
  // The header without the stack: lent out while the record is written.
  auto states = std::move(record.States);
  record.States.clear();
  save.Table = std::move(record);
  std::string text = Platform::Json::Write(save);
  record = std::move(save.Table);
  record.States = std::move(states);
  return text;
}

// The record a stored text holds: a packed save, or (as older saves and
// hand-made records are) the whole record with every field of every card.
template <class Data, class Face>
Platform::Result<Data> ReadSavedGame(std::string_view text, Face face) {
  Platform::Result<PackedSave<Data>> packed = Platform::Json::Read<PackedSave<Data>>(text);
  if (!packed || packed.value().Version != kPackedSaveVersion) return Platform::Json::Read<Data>(text);
  PackedSave<Data>& save = packed.value();
  Data record = std::move(save.Table);
  record.States.clear();
  for (const PackedState& state : save.Packed)
    if (Platform::Status unpacked = Packing::Unpack(state, face, record.States.emplace_back()); !unpacked)
      return unpacked;
  return record;
}

}  // namespace Tessary::Controller
