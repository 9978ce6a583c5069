// The table's sound player: every kind on the main source, sounds by index
// and by name with their error logs, the rising foundation series and its
// reset time, the hall's music and sound switches and the table's own, and
// a player without clips or a device.

#include <gtest/gtest.h>

#include <memory>

#include "engine/controller/services/audio_controller.h"
#include "engine/controller/cards/table_hall.h"
#include "framework/uni_event.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/ui_assets.h"

namespace Tessary::Controller::Testing {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;
using Platform::AudioClip;

// What an audio device would have been asked to play, and how loud.
class RecordingBackend final : public Platform::AudioBackend {
 public:
  // The clip name is held as a string of its own, so the record stays readable whatever becomes of
  // the clip.
  struct Sound {
    std::string clip;
    float volume;
  };
  // Appends to the record and returns its new length as the voice id, so ids run 1, 2, 3 and none
  // is 0. A test that clears the record starts the numbering again at 1.
  VoiceId Play(const AudioClip& clip, float volume, bool) override {
    played.push_back({clip.name, volume});
    return played.size();
  }
  // The record holds starts and nothing else. A later stop or volume change leaves no trace, so a
  // test of muting has to look at the volume handed to Play.
  void Stop(VoiceId) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
  std::vector<Sound> played;
};

class AudioControllerTest : public ::testing::Test {
 protected:
  // The backend and the hall must be in place before Make, because the player is tested on the
  // switches it finds when it is created.
  void SetUp() override {
    Platform::AudioBackend::Install(backend);
    TableHall::InstallAll(hall);
  }
  // The engine goes first, while the event bus and the backend are still there for whatever is
  // torn down with it. The rest is shared by the whole process: listeners, the installed device
  // and the clock would otherwise carry over into the next test, and the series test counts on
  // starting at time 0.
  void TearDown() override {
    engine.reset();
    UniEvent::Shutdown();
    Platform::AudioBackend::Install(nullptr);
    Platform::Time::Reset();
  }
  // The player with its two sources and, unless `silent`, a clip per kind
  // named after it and a foundation series of `series` clips.
  AudioController& Make(bool silent = false, int series = 3) {
    Platform::SceneObject& object = Platform::SceneObject::Create("Audio");
    main = &Platform::SceneObject::Create("Main", &object).AddComponent<Platform::AudioSource>();
    click = &Platform::SceneObject::Create("Click", &object).AddComponent<Platform::AudioSource>();
    AudioController& audio = object.AddComponent<AudioController>();
    audio.SetSources(main, click);
    // A silent player still has its two sources, so what it lacks is clips and not a place to play
    // them.
    if (silent) return audio;
    // This asset set is gone when Make returns, so every later play has to manage with what
    // LoadClips took from it.
    Platform::UiAssets assets;
    for (const char* name : {"ButtonClick", "Error", "Move", "MoveToWaste", "MoveToPack", "Win", "Hint", "WindowClose",
                             "WindowOpen"})
      assets.AddSound(AudioClip::Silent(name, 0.3));
    // The series is named from 0 without gaps: three clips are MoveToAce_0, MoveToAce_1 and
    // MoveToAce_2.
    for (int i = 0; i < series; ++i) assets.AddSound(AudioClip::Silent("MoveToAce_" + std::to_string(i), 0.3));
    audio.LoadClips(assets);
    return audio;
  }
  std::vector<std::string> Clips() const {
    std::vector<std::string> names;
    for (const auto& sound : backend->played) names.push_back(sound.clip);
    return names;
  }
  // Counts 60 frames to the second. The added 0.5 rounds to the nearest frame, since the cast
  // alone cuts off the fraction and a product just under a whole number would lose a frame; 0.9 s
  // gives 54 frames.
  void Seconds(double seconds) { engine->RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // Shared with the installed backend, so the test can read the record while the player writes to
  // it.
  std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
  StandaloneHall hall;
  std::unique_ptr<Platform::Engine> engine = std::make_unique<Platform::Engine>();
  // Neither source is owned here; both pointers are null until Make sets them.
  Platform::AudioSource* main = nullptr;
  Platform::AudioSource* click = nullptr;
};

TEST_F(AudioControllerTest, EveryKindPlaysItsClipOnTheMainSourceAndOverlaps) {
  AudioController& audio = Make();
  EXPECT_EQ(AudioController::Instance(), &audio);
  EXPECT_EQ(&TableAudio::Get(), &audio);
  // The cast ties the numbers to the kinds: 0 must be ButtonClick, 5 the foundation series and 9
  // WindowOpen, so reordering the enum breaks the list below.
  for (int value = 0; value < 10; ++value) audio.Play(static_cast<AudioType>(value));
  EXPECT_EQ(Clips(), (std::vector<std::string>{"ButtonClick", "Error", "Move", "MoveToWaste", "MoveToPack",
                                               "MoveToAce_0", "Win", "Hint", "WindowClose", "WindowOpen"}));
  // No frame runs between the plays, so none of the 0.3 s clips can have ended and all ten voices
  // count. Even ButtonClick goes to the main source.
  EXPECT_EQ(main->ActiveVoiceCount(), 10u);
  EXPECT_EQ(click->ActiveVoiceCount(), 0u);
}

TEST_F(AudioControllerTest, SoundsByIndexAndByName) {
  AudioController& audio = Make();
  struct Case {
    const char* name;
    const char* plays;  // "" for nothing
    const char* logged;
  };
  // Text is tried with its outer blanks removed, as a name or as a number. A number outside 0 to 9
  // plays nothing and is logged, while an unknown name, a wrong case or empty text falls back to
  // ButtonClick.
  const Case cases[] = {
      {"Win", "Win", ""},
      {" Hint ", "Hint", ""},
      {"6", "Win", ""},
      {"42", "", "Index 42 is not defined in enum AudioType"},
      {"-1", "", "Index -1 is not defined in enum AudioType"},
      {"Boom", "ButtonClick", ""},
      {"win", "ButtonClick", ""},
      {"", "ButtonClick", ""},
  };
  for (const Case& c : cases) {
    backend->played.clear();
    Platform::ScopedLogCapture log;
    audio.Play(std::string_view(c.name));
    // Empty `plays` has to become an empty list; a list holding one empty name would not match
    // silence.
    EXPECT_EQ(Clips(), std::string(c.plays).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.plays})
        << c.name;
    // Rows without a message leave the log unchecked, so they make no claim that nothing was
    // logged.
    if (*c.logged != '\0') {
      EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << log.Joined();
    }
  }
  backend->played.clear();
  Platform::ScopedLogCapture log;
  // The integer overload follows the same range: 7 is Hint, and 10 is the first index past the
  // last kind.
  audio.Play(7);
  audio.Play(10);
  EXPECT_EQ(Clips(), std::vector<std::string>{"Hint"});
  EXPECT_TRUE(log.Contains("Index 10 is not defined in enum AudioType")) << log.Joined();
}

// The gap is measured from the previous foundation move, not from the start of the series: the
// third play comes 1.0 s after the first and still climbs to clip 2. Gaps of 0.5 and 0.9 s climb,
// gaps of 2.0 and 1.0 s go back to clip 0, so a full second is already a pause.
TEST_F(AudioControllerTest, QuickFoundationMovesClimbTheSeriesAndAPauseStartsItAgain) {
  AudioController& audio = Make();
  audio.PlayMoveToAceLogic();  // at time 0: the very first one starts at the first clip
  Seconds(0.5);
  audio.PlayMoveToAceLogic();
  Seconds(0.5);
  audio.PlayMoveToAceLogic();
  Seconds(2.0);
  audio.PlayMoveToAceLogic();
  Seconds(0.9);
  audio.PlayMoveToAceLogic();
  Seconds(1.0);
  audio.PlayMoveToAceLogic();
  EXPECT_EQ(Clips(), (std::vector<std::string>{"MoveToAce_0", "MoveToAce_1", "MoveToAce_2", "MoveToAce_0",
                                               "MoveToAce_1", "MoveToAce_0"}));
}

TEST_F(AudioControllerTest, TheSeriesStaysOnItsLastClip) {
  AudioController& audio = Make();
  // Five plays 12 frames apart stay within the reset time. The index climbs 0, 1, 2 and then holds
  // at 2, as there are three clips. Play with this kind follows the same series as
  // PlayMoveToAceLogic.
  for (int i = 0; i < 5; ++i) {
    audio.Play(AudioType::MoveToAce);
    Seconds(0.2);
  }
  EXPECT_EQ(Clips(), (std::vector<std::string>{"MoveToAce_0", "MoveToAce_1", "MoveToAce_2", "MoveToAce_2",
                                               "MoveToAce_2"}));
}

TEST_F(AudioControllerTest, TheHallsMusicSwitchSilencesTheTable) {
  // Set before the player exists, so it must read the switch on creation; no event is sent for it.
  hall.MusicOn = false;
  AudioController& audio = Make();
  EXPECT_TRUE(main->mute());
  EXPECT_FALSE(click->mute());
  audio.Play(AudioType::Win);
  audio.Play(AudioType::ButtonClick);
  audio.PlayMoveToAceLogic();
  // A muted sound still reaches the device, at volume 0, so the record has three entries rather
  // than none.
  ASSERT_EQ(backend->played.size(), 3u);
  for (const auto& sound : backend->played) EXPECT_EQ(sound.volume, 0.0f) << sound.clip;

  UniEvent::Run<bool>(GameEventType::GameSettingsPanelClickMusic, true);
  EXPECT_FALSE(main->mute());
  UniEvent::Run<bool>(GameEventType::GameSettingsPanelClickSound, false);
  EXPECT_TRUE(click->mute());
  EXPECT_TRUE(audio.IsSoundMuted());
  // Move plays on the main source, which the music switch has just opened, so the muted click
  // source does not affect it.
  audio.Play(AudioType::Move);
  EXPECT_EQ(backend->played.back().volume, 1.0f);

  audio.SetMute(true);
  EXPECT_TRUE(main->mute());
  EXPECT_TRUE(click->mute());
  // The click source was muted by the sound event before SetMute was called, and this call opens
  // it too.
  audio.SetMute(false);
  EXPECT_FALSE(main->mute());
  EXPECT_FALSE(click->mute());
}

TEST_F(AudioControllerTest, WithoutClipsTheTableIsSilentAndTheEmptySeriesIsLogged) {
  AudioController& audio = Make(/*silent=*/true);
  Platform::ScopedLogCapture log;
  for (int value = 0; value < 10; ++value) audio.Play(static_cast<AudioType>(value));
  EXPECT_TRUE(backend->played.empty());
  EXPECT_TRUE(log.Contains("MoveToAce index 0 not define any AudioClip.")) << log.Joined();

  audio.SetMoveToAceClips({AudioClip::Silent("MoveToAce_0", 0.3), nullptr});
  // Two seconds is past the reset time, so the next move asks for index 0 whatever the loop above
  // left behind.
  Seconds(2.0);
  audio.PlayMoveToAceLogic();
  // No time has passed, so this move climbs to index 1, whose entry is null: it is logged and
  // nothing is played.
  audio.PlayMoveToAceLogic();
  EXPECT_EQ(Clips(), std::vector<std::string>{"MoveToAce_0"});
  EXPECT_TRUE(log.Contains("MoveToAce index 1 not define any AudioClip.")) << log.Joined();
}

TEST_F(AudioControllerTest, ThePlayerIsTheTablesUntilItIsDestroyed) {
  AudioController& audio = Make();
  Platform::Destroy(&audio.sceneObject());
  // The destruction gets one frame to take effect before the lookups are checked. From then on the
  // table's audio falls back to the default player, so callers of Get still have something to
  // call.
  engine->RunFrames(1);
  EXPECT_EQ(AudioController::Instance(), nullptr);
  EXPECT_EQ(&TableAudio::Get(), &IAudioController::Default());
  // Its settings listeners went with it.
  UniEvent::Run<bool>(GameEventType::GameSettingsPanelClickMusic, false);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
