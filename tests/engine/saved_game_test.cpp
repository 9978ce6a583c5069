// The saved game: written as JSON under the variant's key when the app goes
// to the background (its newest snapshots packed), read back whole, resumed only by LoadGame, and refused
// whole (with a log line, the table untouched) when it does not fit.

#include <gtest/gtest.h>

#include <functional>

#include "engine/controller/cards/table_random.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/mini_table.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/engine/table_picture.h"

namespace Tessary::Controller::Testing {
namespace {

using Platform::PlayerPrefs;

// A few stock taps and a column move, then a trip to the background.
struct SavedTable {
  std::string text;
  std::string picture;            // the table when it was saved
  std::string pictureBeforeLast;  // the table before its last move
  UndoData record;
  std::vector<int> deal;
};

// Plays a fixed game on a seeded deal and returns copies of what the tests compare. The table is
// gone on return, but its save stays in PlayerPrefs, which is how a later table finds it; callers
// therefore create their ScratchPrefs first.
SavedTable PlayAndSave(std::uint64_t seed) {
  TableRandom::Seed(seed);
  MiniTable table({.columns = 7, .undo = true});
  // Set before Open so that the game starts with three counted undos; the single undo below leaves
  // the 2 that the save must carry.
  table.undo->IsCountable = true;
  table.undo->DefaultUndoCounts = 3;
  table.Open();
  for (int i = 0; i < 4; ++i) table.logic->OnClickPack();
  table.undo->Undo(false);
  SavedTable saved;
  // Taken after the undo and just before the move, so this is the table that one undo after
  // loading must bring back.
  saved.pictureBeforeLast = TablePicture(*table.logic);
  EXPECT_TRUE(table.logic->Move(*table.waste, 1, *table.columns[0]));
  saved.picture = TablePicture(*table.logic);
  // Lets the clock move, so that the saved time differs from the starting time.
  table.Seconds(2);
  // Losing the focus writes the save and adds a temporary snapshot, so the text and the record are
  // read only after it.
  table.engine->SetApplicationFocus(false);
  saved.text = PlayerPrefs::GetString(MiniUndoPerformer::Key);
  saved.record = table.undo->StatesData();
  saved.deal = table.logic->CardNumberArray;
  return saved;
}

TEST(SavedGameTest, TheBackgroundSaveWritesTheCountersAndPacksEachSnapshot) {
  ScratchPrefs prefs;
  const SavedTable saved = PlayAndSave(3);
  ASSERT_TRUE(PlayerPrefs::HasKey(MiniUndoPerformer::Key));
  // Steps is 6 because the undo counts as a step too: four taps, one undo, one move. The score
  // stays 0, as a move onto a column earns nothing. Two seconds on a clock running down from 300
  // give 298. States is empty because all five snapshots are in Packed.
  EXPECT_TRUE(saved.text.starts_with(
      "{\"Version\":2,\"Table\":{\"IsCountable\":true,\"AvailableUndoCounts\":2,\"Score\":0,\"Steps\":6,"
      "\"Time\":298,\"States\":[],\"CardsNums\":["))
      << saved.text.substr(0, 200);
  // Piles by number, each card one number: no per-card fields.
  EXPECT_NE(saved.text.find("\"Packed\":[{\"IsTemp\":false,\"Piles\":[[0],[1],"), std::string::npos) << saved.text;
  EXPECT_EQ(saved.text.find("CardType"), std::string::npos);
  EXPECT_TRUE(saved.text.ends_with("]}"));
  // The four taps less the one undone, the move, and the background's temporary state.
  ASSERT_EQ(saved.record.States.size(), 5u);
  // Snapshots hold the table as it was before each move, state 0 being the deal. Only the
  // temporary one holds the table after the last move; without it a resumed game would come back
  // one move early.
  EXPECT_TRUE(saved.record.States.back().IsTemp);
  EXPECT_EQ(saved.record.CardsNums, saved.deal);
  // Serialized from a copy, because the text shows States as empty while the record handed in must
  // still hold its five snapshots afterwards.
  UndoData record = saved.record;
  EXPECT_EQ(UndoPerformer::SerializeSave(record), saved.text);
  EXPECT_EQ(record.States.size(), 5u) << "the record is left as it was";
}

TEST(SavedGameTest, ARecordReadBackIsTheRecordWritten) {
  ScratchPrefs prefs;
  const SavedTable saved = PlayAndSave(4);
  MiniTable table({.columns = 7, .undo = true});
  table.Open();
  Platform::Result<UndoData> read = table.undo->DeserializeData<UndoData>(saved.text);
  ASSERT_TRUE(read) << read.error();
  // Equal text proves only what the packed form stores. Suit, rank and colour are not in it, so
  // the loops below compare them card by card.
  EXPECT_EQ(UndoPerformer::SerializeSave(read.value()), saved.text);
  // Each card's suit, rank, colour and pile come back from its number and its pile.
  for (std::size_t i = 0; i < saved.record.States.size(); ++i)
    for (std::size_t p = 0; p < saved.record.States[i].DecksRecord.size(); ++p) {
      const DeckRecord& written = saved.record.States[i].DecksRecord[p];
      const DeckRecord& back = read.value().States[i].DecksRecord[p];
      ASSERT_EQ(back.CardsRecord.size(), written.CardsRecord.size());
      for (std::size_t k = 0; k < written.CardsRecord.size(); ++k) {
        const CardRecord& w = written.CardsRecord[k];
        const CardRecord& r = back.CardsRecord[k];
        EXPECT_EQ(std::tie(r.CardType, r.CardNumber, r.Number, r.CardStatus, r.CardColor, r.IsDraggable, r.DeckNum),
                  std::tie(w.CardType, w.CardNumber, w.Number, w.CardStatus, w.CardColor, w.IsDraggable, w.DeckNum));
      }
    }
  EXPECT_TRUE(table.undo->IsHasGame());
  // A record with every field of every card (as older saves are) reads too.
  EXPECT_TRUE(table.undo->DeserializeData<UndoData>(UndoPerformer::SerializeData(saved.record)));
}

TEST(SavedGameTest, ASaveKeepsTheNewestHundredSnapshots) {
  ScratchPrefs prefs;
  TableRandom::Seed(9);
  MiniTable table({.columns = 7, .undo = true});
  table.Open();
  // 400 stock taps: the stock cycles through the waste many times.
  for (int i = 0; i < 400; ++i) table.logic->OnClickPack();
  // Each tap, whether it draws or recycles the waste, adds one snapshot.
  ASSERT_EQ(table.undo->StatesData().States.size(), 400u);
  const std::string newest = TablePicture(*table.logic);
  table.engine->SetApplicationFocus(false);
  EXPECT_EQ(table.undo->StatesData().States.size(), 401u) << "the stack itself is not cut";
  const Platform::Result<UndoData> read =
      table.undo->DeserializeData<UndoData>(PlayerPrefs::GetString(MiniUndoPerformer::Key));
  ASSERT_TRUE(read) << read.error();
  // The temporary snapshot counts towards the hundred: 401 on the stack become 99 undo steps and
  // the temporary one, and the oldest 301 are left out.
  ASSERT_EQ(read.value().States.size(), 100u);
  EXPECT_TRUE(read.value().States.back().IsTemp);
  // The limit leaves under 400 characters for each snapshot of 52 cards, which needs the packed
  // form.
  EXPECT_LT(PlayerPrefs::GetString(MiniUndoPerformer::Key).size(), 40'000u);
  table.engine->SetApplicationFocus(true);
  // Loads into the table that wrote the save, so its longer stack of 401 has to be replaced, not
  // added to.
  ASSERT_TRUE(table.undo->LoadGame());
  EXPECT_EQ(TablePicture(*table.logic), newest);
  EXPECT_EQ(table.undo->StatesData().States.size(), 99u) << "the temporary snapshot is not an undo step";
}

TEST(SavedGameTest, EveryTableStillStartsWithAFreshDeal) {
  ScratchPrefs prefs;
  const SavedTable saved = PlayAndSave(5);
  // A seed other than the saved game's, so the deals can be told apart. The save is present under
  // the key, yet Open must not resume it.
  TableRandom::Seed(6);
  MiniTable table({.columns = 7, .undo = true});
  table.Open();
  EXPECT_NE(table.logic->CardNumberArray, saved.deal);
  EXPECT_EQ(table.undo->StatesData().States.size(), 0u);
  EXPECT_EQ(table.manager->StepCount(), 0);
}

TEST(SavedGameTest, LoadGamePutsTheSavedTableBackWithItsStackAndCounts) {
  ScratchPrefs prefs;
  const SavedTable saved = PlayAndSave(7);
  TableRandom::Seed(8);
  MiniTable table({.columns = 7, .undo = true});
  table.Open();
  ASSERT_TRUE(table.undo->LoadGame().ok());
  EXPECT_EQ(TablePicture(*table.logic), saved.picture);
  EXPECT_TRUE(EveryCardOnceInPlace(*table.logic, 52));
  EXPECT_EQ(table.logic->CardNumberArray, saved.deal);
  // Five snapshots were saved; the temporary one restores the table and is then dropped, leaving
  // four undo steps.
  EXPECT_EQ(table.undo->StatesData().States.size(), 4u);
  // This table sets no undo counts of its own. The 2, and the counting that takes it to 1 below,
  // come from the loaded record.
  EXPECT_EQ(table.undo->AvailableUndoCounts, 2);
  EXPECT_EQ(table.undoCountText->text(), "2");
  EXPECT_EQ(table.undo->SavedScore(), 0);

  table.undo->Undo(false);
  EXPECT_EQ(TablePicture(*table.logic), saved.pictureBeforeLast);
  EXPECT_EQ(table.undo->AvailableUndoCounts, 1);
}

TEST(SavedGameTest, ADamagedOrForeignRecordIsRefusedWholeAndTheTableStays) {
  ScratchPrefs prefs;
  const SavedTable saved = PlayAndSave(9);
  using Edit = std::function<void(UndoData&)>;
  // A case gives either raw text or an edit that damages a copy of a good record in one way. The
  // logged fragment shows that the intended check refused it, not another one.
  struct Case {
    const char* what;
    std::string text;  // used when no edit is given
    Edit edit;
    const char* logged;
  };
  // Returns a reference into the record so that an edit changes it in place. Pile 10, index 6 is
  // the last card of the seven-card column, and pile 12 holds the 24 cards left after 28 are
  // dealt.
  auto card = [](UndoData& data, std::size_t state, std::size_t pile, std::size_t index) -> CardRecord& {
    return data.States[state].DecksRecord[pile].CardsRecord[index];
  };
  // State 0 holds the deal: piles 4-10 are the columns (column c has c + 1 cards), 12 the stock.
  const std::vector<Case> cases = {
      {"the empty text", "", {}, "is refused: "},
      {"not JSON", "{\"IsCountable\":tru", {}, "is refused: "},
      {"a list", "[]", {}, "is refused: "},
      {"a wrong type", "{\"States\":5}", {}, "States"},
      {"a short deal order", "", [](UndoData& d) { d.CardsNums.pop_back(); }, "CardsNums: 51 card numbers, expected 52"},
      {"a repeated deal number", "", [](UndoData& d) { d.CardsNums[1] = d.CardsNums[0]; }, "CardsNums: card number"},
      {"a negative score", "", [](UndoData& d) { d.Score = -5; }, "Score is -5"},
      {"a lost card", "", [](UndoData& d) { d.States[0].DecksRecord[12].CardsRecord.pop_back(); },
       "state 0 holds 51 cards, the table plays 52"},
      {"an extra card", "",
       [&](UndoData& d) {
         // Pile 4 then holds its only card twice. The refusal names that pile and card, not the
         // total of 53.
         CardRecord extra = card(d, 0, 4, 0);
         d.States[0].DecksRecord[4].CardsRecord.push_back(extra);
       },
       "state 0 pile 4: card"},
      {"a duplicated card", "",
       [&](UndoData& d) {
         // All the face fields are copied along with the number, so the card agrees with itself
         // and the count stays 52. Changing the number alone would break the rule that a face
         // matches its number and never test for duplicates.
         CardRecord& second = card(d, 1, 5, 0);
         const CardRecord first = card(d, 1, 4, 0);
         second.CardNumber = first.CardNumber;
         second.CardType = first.CardType;
         second.Number = first.Number;
         second.CardColor = first.CardColor;
       },
       "appears twice"},
      {"an unknown pile", "", [](UndoData& d) { d.States[2].DecksRecord[3].DeckNum = 40; },
       "state 2 names pile 40, which this table does not have"},
      {"a pile named twice", "", [](UndoData& d) { d.States[0].DecksRecord[1].DeckNum = 0; },
       "state 0 names pile 0 twice"},
      {"a card number out of range", "", [&](UndoData& d) { card(d, 0, 12, 3).CardNumber = 52; },
       "is not a card of this variant"},
      {"a face that its number does not give", "", [&](UndoData& d) { ++card(d, 0, 10, 6).Number; }, "its number means"},
      {"a face state of 2", "", [&](UndoData& d) { card(d, 0, 10, 6).CardStatus = 2; }, "has face 2"},
      {"a card naming another pile", "", [&](UndoData& d) { card(d, 0, 10, 6).DeckNum = 9; }, "says it lies on pile 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = c.text;
    if (c.edit) {
      UndoData edited = saved.record;
      c.edit(edited);
      // Written in the long form, because the packed one drops the card fields that several edits
      // damage.
      text = UndoPerformer::SerializeData(edited);
    }
    // Stored under the key as well, since IsHasGame and LoadGame take the save from there while
    // DeserializeData gets the text directly.
    PlayerPrefs::SetString(MiniUndoPerformer::Key, text);
    TableRandom::Seed(10);
    MiniTable table({.columns = 7, .undo = true});
    table.Open();
    // One tap makes the table differ from its fresh deal and puts one snapshot on the stack, so a
    // partial load or a cleared stack would show below.
    table.logic->OnClickPack();
    const std::string before = TablePicture(*table.logic);
    const std::vector<int> deal = table.logic->CardNumberArray;

    Platform::ScopedLogCapture log;
    EXPECT_FALSE(table.undo->DeserializeData<UndoData>(text));
    EXPECT_TRUE(log.Contains("the saved game under \"MiniLastGame\" is refused: ")) << log.Joined();
    EXPECT_TRUE(log.Contains(c.logged)) << log.Joined();
    // The key exists here, so IsHasGame must depend on the record being acceptable, not on the key
    // alone.
    EXPECT_FALSE(table.undo->IsHasGame());
    EXPECT_FALSE(table.undo->LoadGame().ok());
    EXPECT_EQ(TablePicture(*table.logic), before);
    EXPECT_EQ(table.logic->CardNumberArray, deal);
    EXPECT_EQ(table.undo->StatesData().States.size(), 1u);
  }
}

TEST(SavedGameTest, DeleteLastGameRemovesTheKey) {
  ScratchPrefs prefs;
  (void)PlayAndSave(11);
  // This table is never opened: deleting the save needs no game in progress.
  MiniTable table({.undo = true});
  table.undo->DeleteLastGame();
  EXPECT_FALSE(PlayerPrefs::HasKey(MiniUndoPerformer::Key));
  EXPECT_FALSE(table.undo->IsHasGame());
}

}  // namespace
}  // namespace Tessary::Controller::Testing
