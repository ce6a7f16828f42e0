/*
 * Describes game sounds as recipes: a name, a length and a function that adds tones and noise to a
 * Synth. Small builders such as Chime, Clang, Thud and Whoosh make single sounds, Music composes
 * whole loops from a MusicStyle, and the Add functions fill the list that Catalogue::All returns.
 * Nothing is synthesised while the list is built; sound appears when a caller runs a recipe's
 * build function on a Synth, which should be created with the recipe's length.
 */
#include "tools/soundgen/Catalogue.h"

#include <array>
#include <cmath>
#include <utility>

namespace soundgen {

namespace {

// Equal temperament: note 69 is 440 Hz and every 12 notes double the frequency, so 57 gives 220 Hz
// and 81 gives 880 Hz. Fractions of a note work too.
double Hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// The 2 ms attack is heard as a strike. Synth raises the remaining share of the note to decayPower
// - 1, so the default 3 leaves a quarter of the level halfway through the decay.
Envelope Percussive(double decayPower = 3.0) { return {.attackSeconds = 0.002, .releaseSeconds = 0.02, .decayPower = decayPower}; }

void Blip(Synth& s, double start, double midi, double duration, double amplitude, Wave wave = Wave::Sine) {
  s.Add(Tone{.startSeconds = start, .durationSeconds = duration, .startHz = Hz(midi), .endHz = Hz(midi),
             .amplitude = amplitude, .wave = wave, .envelope = Percussive(2.5)});
}

// A bell-like note: a few harmonics that die away faster the higher they are.
void Chime(Synth& s, double start, double midi, double duration, double amplitude) {
  constexpr std::array<std::pair<double, double>, 3> kPartials{{{1.0, 1.0}, {2.0, 0.4}, {3.0, 0.2}}};
  for (const auto& [ratio, gain] : kPartials) {
    // Dividing the duration by the ratio makes the upper partials die first: a 1.2 s note has
    // partials of 1.2, 0.6 and 0.4 s. The gains add up to 1.6, so the mix can peak above the given
    // amplitude.
    s.Add(Tone{.startSeconds = start, .durationSeconds = duration / ratio, .startHz = Hz(midi) * ratio,
               .endHz = Hz(midi) * ratio, .amplitude = amplitude * gain, .envelope = Percussive(3.0)});
  }
}

// Metal on metal: inharmonic partials, as a struck plate has.
void Clang(Synth& s, double start, double baseHz, double duration, double amplitude) {
  constexpr std::array<std::pair<double, double>, 4> kPartials{{{1.0, 1.0}, {2.76, 0.6}, {5.4, 0.4}, {8.93, 0.25}}};
  for (const auto& [ratio, gain] : kPartials) {
    s.Add(Tone{.startSeconds = start, .durationSeconds = duration, .startHz = baseHz * ratio, .endHz = baseHz * ratio,
               .amplitude = amplitude * gain, .envelope = Percussive(4.0)});
  }
  // The strike itself is a 30 ms noise burst of fixed length, however long the ring lasts.
  s.Add(Noise{.startSeconds = start, .durationSeconds = 0.03, .amplitude = amplitude * 0.5, .lowPassStartHz = 8000,
              .lowPassEndHz = 3000, .envelope = Percussive(2.0)});
}

// A dull impact: a falling low sine under a short burst of dark noise.
void Thud(Synth& s, double start, double baseHz, double duration, double amplitude) {
  // The pitch starts an octave above baseHz and falls to it, so 55 sweeps from 110 to 55 Hz. The
  // noise stops after 60% of the duration and leaves the tone alone at the end.
  s.Add(Tone{.startSeconds = start, .durationSeconds = duration, .startHz = baseHz * 2.0, .endHz = baseHz,
             .amplitude = amplitude, .envelope = Percussive(3.0)});
  s.Add(Noise{.startSeconds = start, .durationSeconds = duration * 0.6, .amplitude = amplitude * 0.8,
              .lowPassStartHz = 1500, .lowPassEndHz = 200, .envelope = Percussive(3.0)});
}

// The level rises for 40% of the duration, holds for 10% and falls for 50%. It starts and ends at
// silence, so swells placed end to end join without a step.
void Whoosh(Synth& s, double start, double duration, double fromHz, double toHz, double amplitude) {
  s.Add(Noise{.startSeconds = start, .durationSeconds = duration, .amplitude = amplitude, .lowPassStartHz = fromHz,
              .lowPassEndHz = toHz, .envelope = {.attackSeconds = duration * 0.4, .releaseSeconds = duration * 0.5}});
}

// Notes overlap when noteSeconds exceeds stepSeconds, and a step of 0 turns the run into a chord.
// The last note ends at (count - 1) * stepSeconds + noteSeconds, which is the figure to compare
// with the clip length when changing either value.
void Arpeggio(Synth& s, double start, double stepSeconds, double noteSeconds, std::initializer_list<double> notes,
              double amplitude) {
  double at = start;
  for (const double note : notes) {
    Chime(s, at, note, noteSeconds, amplitude);
    at += stepSeconds;
  }
}

// The function is stored and run later, so a recipe must capture what it needs by value; a
// reference to a loop counter would dangle by then.
ClipRecipe Clip(std::string name, double lengthSeconds, std::function<void(Synth&)> build) {
  return {std::move(name), lengthSeconds, std::move(build)};
}

// A short looping piece: drums, a bass on the chord roots, pad chords and a seeded melody. Every
// note ends inside the loop, so the clip repeats without a click.
struct MusicStyle {
  double beatsPerMinute = 110;
  // The pad chords are built up from this note, the bass plays two octaves lower and the melody
  // starts an octave higher.
  int rootMidi = 57;
  bool minor = false;
  std::array<int, 4> progression{0, 5, 3, 4};  // scale degrees, one chord per bar
  // The progression repeats every four bars, so a multiple of four lets the loop finish the whole
  // progression before it restarts.
  int bars = 8;
  Wave lead = Wave::Triangle;
  bool drums = true;
  std::uint32_t seed = 1;
};

// Four beats to a bar: 8 bars at 96 beats per minute last 8 * 4 * 60 / 96 = 20 seconds.
double LoopSeconds(const MusicStyle& style) { return style.bars * 4 * 60.0 / style.beatsPerMinute; }

void Music(Synth& s, const MusicStyle& style) {
  static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
  static constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
  const auto& scale = style.minor ? kMinor : kMajor;
  // Turns a scale degree into a MIDI note, going up an octave every seven degrees: in major,
  // degree 9 is scale[2] + 12 = 16 semitones above the root. Degrees must not be negative, since
  // the remainder would then index before the table.
  const auto degree = [&](int d) {
    return style.rootMidi + scale[static_cast<std::size_t>(d % 7)] + 12 * (d / 7);
  };
  const double beat = 60.0 / style.beatsPerMinute;
  // The melody has its own generator, apart from the one Synth uses for noise, so adding or
  // removing drums leaves the tune as it is.
  Random random(style.seed);
  for (int bar = 0; bar < style.bars; ++bar) {
    const int chord = style.progression[static_cast<std::size_t>(bar % 4)];
    const double barStart = bar * 4 * beat;
    // Taking every other degree stacks thirds into a triad. In major, chord 4 uses degrees 4, 6
    // and 8, which are 7, 11 and 14 semitones above the root.
    for (const int step : {0, 2, 4}) {
      // The pad stops at 98% of the bar, so it has faded out before the next chord and before the
      // loop point.
      s.Add(Tone{.startSeconds = barStart, .durationSeconds = 4 * beat * 0.98, .startHz = Hz(degree(chord + step)),
                 .endHz = Hz(degree(chord + step)), .amplitude = 0.06, .wave = Wave::Saw,
                 .envelope = {.attackSeconds = 0.3, .releaseSeconds = 0.4}});
    }
    for (int b = 0; b < 4; ++b) {
      const double at = barStart + b * beat;
      s.Add(Tone{.startSeconds = at, .durationSeconds = beat * 0.9, .startHz = Hz(degree(chord) - 24),
                 .endHz = Hz(degree(chord) - 24), .amplitude = 0.25, .wave = Wave::Triangle,
                 .envelope = Percussive(2.0)});
      if (style.drums) {
        // The thud falls on the first and third beats and a brighter noise burst on the second and
        // fourth.
        if (b % 2 == 0) Thud(s, at, 55.0, 0.25, 0.35);
        else s.Add(Noise{.startSeconds = at, .durationSeconds = 0.15, .amplitude = 0.25, .lowPassStartHz = 5000,
                         .lowPassEndHz = 2000, .envelope = Percussive(3.0)});
        // A short tick between the beats; its cut-off stays at 9000 Hz, so only the level changes.
        s.Add(Noise{.startSeconds = at + beat / 2, .durationSeconds = 0.05, .amplitude = 0.08,
                    .lowPassStartHz = 9000, .lowPassEndHz = 9000, .envelope = Percussive(3.0)});
      }
      for (int half = 0; half < 2; ++half) {
        // On average one slot in four stays silent. A rest uses up one random draw and a note
        // three, so changing this test also changes the melody that follows.
        if (random.Below(4) == 0) continue;  // rests keep the line from droning
        // Picks a degree from chord + 7 to chord + 12: a chord tone (0, 2 or 4) an octave up, then
        // in half the cases the next degree above it. For chord 5 that is 12 to 17.
        const int note = chord + 7 + (random.Below(3) * 2) + (random.Below(2) == 0 ? 0 : 1);
        // A slot is half a beat and a note lasts 0.45 of one, so notes do not overlap and the last
        // one ends before the loop does.
        s.Add(Tone{.startSeconds = at + half * beat / 2, .durationSeconds = beat * 0.45, .startHz = Hz(degree(note)),
                   .endHz = Hz(degree(note)), .amplitude = 0.14, .wave = style.lead,
                   .envelope = {.attackSeconds = 0.01, .releaseSeconds = 0.08, .decayPower = 1.5},
                   .vibratoHz = 5.0, .vibratoDepth = 0.004});
      }
    }
  }
}

// The length comes from the same style that Music plays, so tempo and bar count cannot drift apart
// from the clip. The style is copied into the function because the caller's object is usually a
// temporary.
ClipRecipe MusicClip(std::string name, const MusicStyle& style) {
  return Clip(std::move(name), LoopSeconds(style), [style](Synth& s) { Music(s, style); });
}

void AddMusic(std::vector<ClipRecipe>& clips) {
  clips.push_back(MusicClip("Music_main_menu", {.beatsPerMinute = 96, .rootMidi = 60, .seed = 11}));
  // The three variants run at 98, 106 and 114 beats per minute with roots 59, 61 and 63, and each
  // has its own seed and so its own melody.
  for (int i = 1; i <= 3; ++i) {
    clips.push_back(MusicClip("sfx_music_mainmenu_" + std::to_string(i),
                              {.beatsPerMinute = 90.0 + 8 * i, .rootMidi = 57 + 2 * i, .progression = {0, 3, 4, 0},
                               .bars = 4, .lead = Wave::Sine, .drums = false, .seed = static_cast<std::uint32_t>(20 + i)}));
  }
  clips.push_back(MusicClip("Music_mode_dual", {.beatsPerMinute = 128, .rootMidi = 57, .minor = true,
                                                .progression = {0, 5, 6, 4}, .lead = Wave::Square, .seed = 31}));
  clips.push_back(MusicClip("Music_mode_defense", {.beatsPerMinute = 116, .rootMidi = 55, .minor = true,
                                                   .progression = {0, 3, 5, 4}, .lead = Wave::Saw, .seed = 41}));
  clips.push_back(MusicClip("Music_attack", {.beatsPerMinute = 140, .rootMidi = 52, .minor = true,
                                             .progression = {0, 0, 5, 6}, .lead = Wave::Square, .seed = 51}));
  clips.push_back(MusicClip("Music_reforce", {.beatsPerMinute = 150, .rootMidi = 50, .minor = true,
                                              .progression = {0, 1, 0, 4}, .lead = Wave::Saw, .seed = 61}));
  clips.push_back(Clip("sfx_medieval_market_ambient", 6.0, [](Synth& s) {
    // Crowd murmur: slow dark noise swells, with a few distant bells; ends as quiet as it starts.
    for (int i = 0; i < 6; ++i) Whoosh(s, i * 1.0, 1.0, 300 + 60 * (i % 3), 500 - 40 * (i % 2), 0.4);
    // The first bell is note 79 and the later two are 81. The last ends at 4.4 + 1.2 = 5.6 s,
    // ahead of the loop point at 6 s.
    for (const double at : {0.7, 2.9, 4.4}) Chime(s, at, 79 + (at > 2 ? 2 : 0), 1.2, 0.12);
  }));
}

void AddInterface(std::vector<ClipRecipe>& clips) {
  clips.push_back(Clip("UISFX_Tap", 0.08, [](Synth& s) { Blip(s, 0, 84, 0.07, 0.8); }));
  clips.push_back(Clip("UISFX_Tap_Error", 0.3, [](Synth& s) {
    // Two low notes, the second lower, with a 20 ms gap between them so that they are heard as
    // separate buzzes.
    Blip(s, 0, 50, 0.12, 0.6, Wave::Square);
    Blip(s, 0.14, 46, 0.15, 0.6, Wave::Square);
  }));
  for (int i = 1; i <= 6; ++i) {
    clips.push_back(Clip("SFX_Buy_" + std::to_string(i), 0.35, [i](Synth& s) {
      // The root climbs from 71 to 76 over the six variants, and the second note is a fifth (7
      // semitones) above it.
      const double root = 70 + i;
      Arpeggio(s, 0, 0.07, 0.25, {root, root + 7}, 0.6);
    }));
  }
  clips.push_back(Clip("SFX_Buy_Item", 0.6, [](Synth& s) { Arpeggio(s, 0, 0.08, 0.35, {79, 83, 86, 91}, 0.5); }));
  clips.push_back(Clip("SFX_Upgrade", 0.9, [](Synth& s) {
    s.Add(Tone{.durationSeconds = 0.4, .startHz = Hz(60), .endHz = Hz(84), .amplitude = 0.3, .wave = Wave::Triangle});
    // The step of 0 sounds all three notes together as a chord. It enters at 0.35 s, just before
    // the rising sweep ends at 0.4 s, so there is no gap.
    Arpeggio(s, 0.35, 0.0, 0.5, {72, 76, 79}, 0.4);
  }));
  clips.push_back(Clip("SFX_Evolve", 1.2, [](Synth& s) {
    s.Add(Tone{.durationSeconds = 1.0, .startHz = Hz(55), .endHz = Hz(91), .amplitude = 0.3, .wave = Wave::Sine,
               .envelope = {.attackSeconds = 0.3, .releaseSeconds = 0.3}, .vibratoHz = 9, .vibratoDepth = 0.03});
    Whoosh(s, 0, 1.1, 800, 7000, 0.3);
  }));
  clips.push_back(Clip("UISFX_popup_1", 0.7, [](Synth& s) { Arpeggio(s, 0, 0.09, 0.4, {72, 76, 79, 84}, 0.5); }));
  clips.push_back(Clip("UISFX_popup_2", 0.8, [](Synth& s) { Arpeggio(s, 0, 0.12, 0.45, {69, 65, 62, 57}, 0.5); }));
  clips.push_back(Clip("victory", 2.2, [](Synth& s) {
    Arpeggio(s, 0, 0.15, 0.3, {67, 72, 76}, 0.45);
    // The full chord enters at 0.5 s, while the last note of the run still rings until 0.6 s, and
    // fades out by 2.1 s of the 2.2 s clip.
    for (const double note : {72.0, 76.0, 79.0, 84.0}) Chime(s, 0.5, note, 1.6, 0.3);
  }));
  clips.push_back(Clip("UISFX_Lose_popup", 2.0, [](Synth& s) {
    Arpeggio(s, 0, 0.3, 0.45, {67, 66, 65}, 0.45);
    // Carries on the falling semitones 67, 66, 65 by sliding from 64 to 61, starting where the
    // next step of the run would be (3 * 0.3 s).
    s.Add(Tone{.startSeconds = 0.9, .durationSeconds = 1.0, .startHz = Hz(64), .endHz = Hz(61), .amplitude = 0.4,
               .wave = Wave::Triangle, .envelope = {.attackSeconds = 0.01, .releaseSeconds = 0.6}});
  }));
  clips.push_back(Clip("soundCoinFly", 0.7, [](Synth& s) {
    for (int i = 0; i < 6; ++i) Chime(s, i * 0.08, 86 + i, 0.2, 0.35);
  }));
}

void AddBattle(std::vector<ClipRecipe>& clips) {
  for (int i = 1; i <= 4; ++i) {
    clips.push_back(Clip("SFX_Defense_" + std::to_string(i), 0.5, [i](Synth& s) { Clang(s, 0, 330.0 + 45 * i, 0.45, 0.5); }));
  }
  for (int i = 1; i <= 3; ++i) {
    clips.push_back(Clip("SFX_DropGold_" + std::to_string(i), 0.45, [i](Synth& s) {
      // Odd variants have three clinks and the second variant has two, each 150 Hz higher than the
      // one before.
      for (int c = 0; c < 2 + i % 2; ++c) Clang(s, c * 0.09, 1500.0 + 200 * i + 150 * c, 0.2, 0.3);
    }));
    clips.push_back(Clip("SFX_Miner_" + std::to_string(i), 0.35, [i](Synth& s) {
      Thud(s, 0, 90.0 + 15 * i, 0.25, 0.6);
      s.Add(Noise{.startSeconds = 0.02, .durationSeconds = 0.2, .amplitude = 0.3, .lowPassStartHz = 3000,
                  .lowPassEndHz = 800, .envelope = Percussive(2.0)});
    }));
    clips.push_back(Clip("SFX_Giant_Hit_Tower_" + std::to_string(i), 0.8, [i](Synth& s) {
      Thud(s, 0, 45.0 + 6 * i, 0.7, 0.8);
      Clang(s, 0.01, 180.0 + 20 * i, 0.4, 0.2);
    }));
  }
  for (int i = 2; i <= 9; ++i) {
    clips.push_back(Clip("SFX_attack_" + std::to_string(i), 0.4, [i](Synth& s) {
      // The swing ends at 0.18 s and the clang starts at 0.16 s, so the hit lands on the tail of
      // the swing.
      Whoosh(s, 0, 0.18, 1200.0 + 300 * i, 4000.0 + 200 * i, 0.5);
      if (i == 3 || i == 7) Blip(s, 0, 60 + i, 0.06, 0.3, Wave::Triangle);  // bow strings
      else Clang(s, 0.16, 250.0 + 40 * i, 0.22, 0.35);
    }));
  }
  clips.push_back(Clip("sfx_battle_ambient", 4.0, [](Synth& s) {
    // A distant melee, made to loop: a low crowd roar under scattered blade clashes and thuds.
    for (int i = 0; i < 4; ++i) Whoosh(s, i * 1.0, 1.0, 220 + 40 * (i % 2), 420 - 30 * (i % 3), 0.35);
    // The last clash ends at 0.15 + 8 * 0.41 + 0.25 = 3.68 s and the last thud below at 3.52 s, so
    // neither is cut off at the 4 s loop point.
    for (int i = 0; i < 9; ++i) Clang(s, 0.15 + i * 0.41, 520.0 + 70 * (i % 4), 0.25, 0.18);
    for (int i = 0; i < 5; ++i) Thud(s, 0.3 + i * 0.73, 70.0 + 9 * i, 0.3, 0.25);
  }));
  clips.push_back(Clip("SFX_Sword_Charge", 0.9, [](Synth& s) {
    Whoosh(s, 0, 0.85, 400, 6000, 0.5);
    s.Add(Tone{.durationSeconds = 0.85, .startHz = 200, .endHz = 900, .amplitude = 0.15, .wave = Wave::Saw});
  }));
  clips.push_back(Clip("SFX_Summon_Minion", 0.9, [](Synth& s) {
    s.Add(Tone{.durationSeconds = 0.85, .startHz = 150, .endHz = 600, .amplitude = 0.4, .wave = Wave::Triangle,
               .envelope = {.attackSeconds = 0.1, .releaseSeconds = 0.3}, .vibratoHz = 12, .vibratoDepth = 0.08});
    Whoosh(s, 0.1, 0.7, 500, 3000, 0.25);
  }));
  for (int i = 1; i <= 2; ++i) {
    clips.push_back(Clip("SFX_Hit_By_Arrow_" + std::to_string(i), 0.25, [i](Synth& s) {
      Thud(s, 0, i == 1 ? 160.0 : 110.0, 0.18, 0.6);
      if (i == 2) Clang(s, 0, 600, 0.15, 0.2);  // arrow on stone
    }));
  }
  clips.push_back(Clip("SFX_Fireball_Explotion", 1.2, [](Synth& s) {
    s.Add(Noise{.durationSeconds = 1.1, .amplitude = 0.9, .lowPassStartHz = 6000, .lowPassEndHz = 150,
                .envelope = Percussive(3.0)});
    Thud(s, 0, 40, 0.9, 0.7);
  }));
  for (int i = 1; i <= 4; ++i) {
    clips.push_back(Clip("SFX_Break_Tower_" + std::to_string(i), 0.7, [i](Synth& s) {
      // The bursts start 0.06 to 0.09 s apart, wider in later variants, and each opens 300 Hz
      // darker than the last. As each lasts 0.3 s they overlap into one crumble.
      for (int c = 0; c < 3; ++c) {
        s.Add(Noise{.startSeconds = c * (0.05 + 0.01 * i), .durationSeconds = 0.3, .amplitude = 0.5,
                    .lowPassStartHz = 3500.0 - 300 * c, .lowPassEndHz = 400, .envelope = Percussive(3.0)});
      }
      Thud(s, 0, 70.0 + 8 * i, 0.5, 0.4);
    }));
  }
  clips.push_back(Clip("SFX_Destroy_Statue", 2.5, [](Synth& s) {
    s.Add(Noise{.durationSeconds = 2.4, .amplitude = 0.8, .lowPassStartHz = 900, .lowPassEndHz = 80,
                .envelope = {.attackSeconds = 0.02, .releaseSeconds = 1.2, .decayPower = 1.5}});
    // The gaps between the thuds grow (0.35, 0.45, 0.6 s), and the last ends at 2.0 s, inside the
    // noise that lasts 2.4 s.
    for (const double at : {0.0, 0.35, 0.8, 1.4}) Thud(s, at, 38, 0.6, 0.6);
  }));
  // Exactly 1 s of whole cycles of both tones, so the loop point is seamless.
  clips.push_back(Clip("SFX_laser_loop", 1.0, [](Synth& s) {
    // The microsecond fades are far shorter than a sample at usual audio rates. The default 5 ms
    // and 50 ms would make the loop dip at every repeat.
    s.Add(Tone{.durationSeconds = 1.0, .startHz = 110, .endHz = 110, .amplitude = 0.35, .wave = Wave::Saw,
               .envelope = {.attackSeconds = 1e-6, .releaseSeconds = 1e-6}});
    s.Add(Tone{.durationSeconds = 1.0, .startHz = 880, .endHz = 880, .amplitude = 0.2, .wave = Wave::Square,
               .envelope = {.attackSeconds = 1e-6, .releaseSeconds = 1e-6}});
  }));
}

}  // namespace

std::vector<ClipRecipe> Catalogue::All() {
  std::vector<ClipRecipe> clips;
  AddMusic(clips);
  AddInterface(clips);
  AddBattle(clips);
  return clips;
}

}  // namespace soundgen
