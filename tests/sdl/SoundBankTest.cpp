/*
 * Checks how text becomes sound recipes: note and chord names to numbers, then JSON to the effects
 * and music of a SoundBank. Parse accepts any text, leaves out entries it cannot use and holds
 * numbers to fixed limits, so the tests feed it broken input and look at what remains. Music
 * recipes are flattened into one list of timed notes, which the last test sorts back into parts by
 * wave, pitch glide and pan.
 */
#include <string>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/sdl/NoteName.h"
#include "engine/sdl/SoundBank.h"

namespace engine::sdltest {
namespace {

TEST(NoteNameTest, ReadsNotesAndChordsAsMusiciansWriteThem) {
    EXPECT_EQ(NoteNumberNamed("C4"), 60);
    // Numbers follow 12 * (octave + 1) + semitone above C, so A4 is 60 + 9.
    EXPECT_EQ(NoteNumberNamed("A4"), 69);
    EXPECT_EQ(NoteNumberNamed("F#5"), 78);
    EXPECT_EQ(NoteNumberNamed("Bb3"), 58);
    // The flat is taken after the octave: Cb4 is one below C4, or 59, not a note of an octave
    // higher.
    EXPECT_EQ(NoteNumberNamed("Cb4"), 59);
    EXPECT_EQ(NoteNumberNamed("C-1"), 0);
    // A letter from A to G in upper case and an octave are both required, and 10 is no octave.
    for (const char* bad : {"", "H4", "C", "C10", "c4", "C#", "4"}) EXPECT_FALSE(NoteNumberNamed(bad)) << bad;
    EXPECT_DOUBLE_EQ(NoteFrequency(69), 440.0);
    // Nine semitones below A4: 440 * 2^(-9/12).
    EXPECT_NEAR(NoteFrequency(60), 261.626, 1e-3);

    const auto am = ChordNamed("Am");
    ASSERT_TRUE(am);
    // Roots count semitones above C, and intervals count from the root, so A is 9 and its minor
    // chord 0, 3, 7.
    EXPECT_EQ(am->root, 9);
    EXPECT_EQ(am->intervals, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(ChordNamed("G7")->intervals, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ(ChordNamed("F#m")->root, 6);
    EXPECT_FALSE(ChordNamed("Hm"));
    // A valid root does not help when the rest of the name is unknown.
    EXPECT_FALSE(ChordNamed("Cwhat"));
}

TEST(SoundBankTest, AMissingOrDamagedFileLeavesTheBankEmptyAndEveryNameStillSounds) {
    // Well-formed JSON, but 5000 levels deep, where a parser that calls itself for every level
    // could run out of stack.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // The explicit length of 3 keeps the zero byte, at which a plain C string would end. The later
    // texts are valid JSON with the wrong type at the top, in a group or inside a recipe.
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1, 2]"), std::string("\xff\xfe\x00", 3),
                                    deep, std::string(R"({"effects": 5, "music": "x"})"),
                                    std::string(R"({"effects": {"a": {"notes": 3}}, "music": {"m": []}})")}) {
        const SoundBank bank = SoundBank::Parse(text);
        EXPECT_TRUE(bank.EffectNames().empty());
        EXPECT_TRUE(bank.MusicNames().empty());
        const ClipSynthesiser synth(bank);
        // With no recipe in the bank, asking for a name still gives a clip that is not empty.
        EXPECT_FALSE(synth.Synthesise("sfx_pickup", ClipKind::Effect).empty());
    }
    EXPECT_TRUE(SoundBank::Load("Audio/NoSuchFile").EffectNames().empty());
}

TEST(SoundBankTest, ABadRecipeIsLeftOutAndTheOthersKept) {
    // Apart from "good", every recipe has a single fault. One unreadable name in a run, as in "C5
    // X9", costs the whole recipe and not just that note.
    const SoundBank bank = SoundBank::Parse(R"({"effects": {
        "good": {"notes": [{"wave": "bell", "note": "C6", "len": 0.2}]},
        "unknown_wave": {"notes": [{"wave": "square", "len": 0.2}]},
        "unknown_note": {"notes": [{"note": "H2", "len": 0.2}]},
        "bad_run": {"notes": [{"seq": "C5 X9", "len": 0.2}]},
        "no_notes": {"notes": []},
        "not_a_note": {"notes": ["C5"]}
    }})");
    EXPECT_EQ(bank.EffectNames(), (std::vector<std::string>{"good"}));
    ASSERT_EQ(bank.Effect("good")->notes.size(), 1u);
    EXPECT_NEAR(bank.Effect("good")->notes[0].frequency, 1046.5, 0.1);
}

TEST(SoundBankTest, NumbersAreHeldToWhatANoteCanDo) {
    const SoundBank bank = SoundBank::Parse(R"({"effects": {
        "wild": {"level": 50, "notes": [{"len": 1e300, "amp": 40, "pan": -9, "hz": 1e9, "at": -5, "decay": -1}],
                 "echo": {"delay": 100, "gain": 7, "repeats": 1000000}},
        "run": {"notes": [{"seq": "C5 r E5", "step": 0.1, "spread": 0.5, "len": 0.1}]}
    }})");
    const EffectRecipe* wild = bank.Effect("wild");
    ASSERT_NE(wild, nullptr);
    // Values out of range are pulled to the nearest limit rather than rejected, so the level of 50
    // becomes 2.
    EXPECT_EQ(wild->level, 2.0);
    // Six echoes at most, 2 s apart at most, and only those that start within an effect's longest time.
    ASSERT_EQ(wild->notes.size(), 4u);
    const SynthNote& note = wild->notes[0];
    EXPECT_EQ(note.length, SoundBank::kLongestEffect);
    EXPECT_EQ(note.amplitude, 1.0);
    EXPECT_EQ(note.pan, -1.0);
    EXPECT_EQ(note.frequency, 20000.0);
    EXPECT_EQ(note.start, 0.0);
    EXPECT_EQ(note.decay, 0.0);
    // The delay of 100 s is held to 2 s, which puts the echoes at 2, 4 and 6 s after the note at
    // 0. The last one is cut to 2 s and so ends at 8 s.
    EXPECT_EQ(wild->notes.back().start, 6.0);
    EXPECT_EQ(wild->notes.back().length, 2.0);

    const EffectRecipe* run = bank.Effect("run");
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->notes.size(), 2u);  // the rest keeps its place in time
    // C5 is step 0, the rest step 1 and E5 step 2, which starts at 2 * 0.1 s. The rest counts for
    // the pan as well: both notes end up at -0.5.
    EXPECT_NEAR(run->notes[1].start, 0.2, 1e-12);
    EXPECT_EQ(run->notes[0].pan, -0.5);
    EXPECT_EQ(run->notes[1].pan, -0.5);
}

TEST(SoundBankTest, MusicIsArrangedFromItsSectionsInTheOrderOfTheForm) {
    const SoundBank bank = SoundBank::Parse(R"({"music": {"tune": {
        "tempo": 120, "beatsPerBar": 4,
        "melody": {"wave": "sine", "amp": 0.3, "ring": 0, "echo": {"beats": 0.5, "gain": 0.5, "repeats": 1}},
        "pad": {"amp": 0}, "drums": {"kick": 0.3},
        "patterns": {"bass": "R.......", "kick": "x...x..."},
        "sections": {
            "A": {"chords": "C", "melody": "C5:2 E5:2"},
            "B": {"chords": "F,G", "melody": "A5:3 C6:1 D6:1", "kick": "-", "bass": "R...5..."}
        },
        "form": "A B nowhere A"},
      "empty": {"sections": {}, "form": "A"},
      "formless": {"sections": {"A": {"chords": "C"}}, "form": ""}
    }})");
    // A form that names no known section, or an empty form, yields no music, so those two recipes
    // are missing.
    EXPECT_EQ(bank.MusicNames(), (std::vector<std::string>{"tune"}));
    const MusicRecipe* tune = bank.Music("tune");
    ASSERT_NE(tune, nullptr);
    // At tempo 120 a beat is 0.5 s and a bar of four beats 2 s. The comma in "F,G" puts two chords
    // into one bar, so B is as long as A.
    EXPECT_DOUBLE_EQ(tune->loopSeconds, 3 * 2.0);  // three bars of 2 s; the unknown section is skipped

    std::vector<std::pair<double, double>> melody, bass;
    int kicks = 0;
    for (const SynthNote& n : tune->notes) {
        // The kick is a sine as well, told apart by its falling or rising pitch, and is tested
        // first so that it cannot be counted as melody. The lists keep the order of the notes, so
        // the indexes below rely on each part being stored in time order.
        if (n.wave == SynthWave::Sine && n.frequencyEnd > 0) ++kicks;
        else if (n.wave == SynthWave::Sine && n.pan == 0) melody.emplace_back(n.start, n.frequency);
        else if (n.wave == SynthWave::Triangle) bass.emplace_back(n.start, n.frequency);
    }
    // The "-" in B replaces the kick pattern that it would otherwise take over from the tune.
    EXPECT_EQ(kicks, 4);  // two in each A, none in B
    // The melody of B overruns its bar: its last note is left out.
    ASSERT_EQ(melody.size(), 6u);
    EXPECT_DOUBLE_EQ(melody[0].first, 0.0);
    EXPECT_DOUBLE_EQ(melody[1].first, 1.0);
    // E5 is 76, and two beats after the start is 1 s.
    EXPECT_NEAR(melody[1].second, NoteFrequency(76), 1e-9);
    EXPECT_DOUBLE_EQ(melody[2].first, 2.0);
    EXPECT_NEAR(melody[2].second, NoteFrequency(81), 1e-9);
    // A5 starts B at 2 s and holds three beats, so C6 comes at 3.5 s. D6 would fall on the first
    // beat of the next bar, where A begins again at 4 s.
    EXPECT_DOUBLE_EQ(melody[3].first, 3.5);
    EXPECT_DOUBLE_EQ(melody[4].first, 4.0);
    // B's bass: the root of F, then the fifth of G (the bar's second chord) from beat three.
    ASSERT_EQ(bass.size(), 4u);
    // 41 is the F two octaves and a fifth below C5's octave start at 60 + 12, minus the rest: 12 *
    // 3 + 5.
    EXPECT_NEAR(bass[1].second, NoteFrequency(41), 1e-9);
    EXPECT_DOUBLE_EQ(bass[2].first, 3.0);
    // 43 is G in the same octave as that F, and 7 semitones make the fifth. The bar starts at 2 s
    // and its third beat 1 s later.
    EXPECT_NEAR(bass[2].second, NoteFrequency(43 + 7), 1e-9);
}

}  // namespace
}  // namespace engine::sdltest
