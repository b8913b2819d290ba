/*
 * Renders music and taps into memory and judges the samples by measurement: the peak for loudness
 * and silence, the largest step between neighbours for clicks, and the strength at a frequency for
 * pitch. Scores are written in the game's text notation, parsed, and handed to a Mixer, which
 * keeps its place in the piece from one rendering to the next. A test can therefore change piece,
 * volume or ending between two calls of listen and examine what follows.
 */
#include "platform/sound/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace platform {
namespace {

using Samples = std::vector<std::int16_t>;

// At tempo 60 a beat lasts one second, so a bar of two beats lasts two, and the times in the tests
// can be read off the notation.
Score scoreOf(const std::string& parts) {
    return Score::parse("key A\ntempo 60\nbeats 2\n" + parts);
}

// One note of 220 Hz held through a loop of two seconds. Its steady tone makes a click stand out.
Score heldFlute() {
    return scoreOf("part flute octave 3 level 100\n1 -");
}

/// Both streams, as the device adds them up.
Samples listen(Mixer& mixer, float seconds) {
    Samples music(static_cast<std::size_t>(seconds * kSampleRate));
    Samples effects(music.size());
    mixer.renderMusic(music);
    mixer.renderEffects(effects);
    // The sum is made in int and clamped, so 30000 + 10000 gives 32767 instead of wrapping round
    // to a negative sample.
    std::ranges::transform(music, effects, music.begin(), [](int one, int other) {
        return static_cast<std::int16_t>(std::clamp(one + other, -32768, 32767));
    });
    return music;
}

Samples play(const Score& score, float seconds) {
    Mixer mixer;
    mixer.playMusic(score);
    return listen(mixer, seconds);
}

int peak(std::span<const std::int16_t> samples) {
    // minmax needs at least one sample. The negation is done in int, so a lowest sample of -32768
    // counts as 32768.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

// Fewer than two samples give 0.
int largestJump(const Samples& samples) {
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Sums the samples against a rotating unit vector, which is one term of a Fourier transform built
// up step by step. The result grows with the number of samples, so only strengths taken over the
// same samples can be compared.
double strengthAt(const Samples& samples, double hertz) {
    const auto turn = std::polar(1.0, kTwoPi * hertz / kSampleRate);
    std::complex<double> sum;
    for (const double sample : samples)
        sum = sum * turn + sample;
    return std::abs(sum);
}

TEST(Sound, EveryPieceIsADistinctAudibleUnclippedLoop) {
    std::set<Samples> openings;
    for (const std::string name : {"main", "leisure", "faction", "family", "trade", "enthronement", "action",
                                   "generals", "victory", "battle", "cities", "trades"}) {
        SCOPED_TRACE(name);
        std::ostringstream text;
        // A file that cannot be opened leaves the text empty, and parse throws on that.
        text << std::ifstream(ORVELLE_SOURCE_DIR "/Assets/Music/" + name + ".score").rdbuf();
        const Score score = Score::parse(text.str());
        EXPECT_GE(score.seconds, 30);
        EXPECT_LE(score.seconds, 60);

        // Two seconds past the end bring the seam of the loop into the measurements.
        const Samples samples = play(score, score.seconds + 2);
        EXPECT_LT(peak(samples), 24500) << "the limiter should have nothing to do";
        // Goes by whole seconds and leaves out a shorter remainder, so no piece may fall quiet for
        // a full second.
        for (std::size_t at = 0; at + kSampleRate <= samples.size(); at += kSampleRate)
            EXPECT_GT(peak(std::span(samples).subspan(at, kSampleRate)), 500)
                << "second " << at / kSampleRate;
        // The set refuses a first second that it already holds, which would mean that two pieces
        // open alike.
        EXPECT_TRUE(openings.emplace(samples.begin(), samples.begin() + kSampleRate).second);
    }
}

TEST(Sound, NotationGivesPitchAndTime) {
    // The first note lasts one beat and half of the next, and the low 5 takes the other half.
    // After a beat of rest, 1 and 3 sound together at 3 s. Playing both bars twice makes 8 seconds
    // and 8 notes.
    const Score score = scoreOf("part qin octave 3 level 50 # a comment\r\n1' -5, | 0 [13] x2\n");
    EXPECT_FLOAT_EQ(score.seconds, 8);
    ASSERT_EQ(score.notes.size(), 8U);
    const struct {
        float start, length, frequency;
    } expected[] = {{0, 1.5F, 440}, {1.5F, 0.5F, 164.81F}, {3, 1, 220}, {3, 1, 277.18F}, {4, 1.5F, 440}};
    // The fifth entry is the first note again, at the start of the repeat.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(score.notes[i].start, expected[i].start, 0.02) << i;
        EXPECT_NEAR(score.notes[i].length, expected[i].length, 0.001) << i;
        EXPECT_NEAR(score.notes[i].frequency, expected[i].frequency, 0.01) << i;
    }
}

TEST(Sound, BadScoresAreRejected) {
    for (const char* text : {"", "key H", "key A\ntempo 0", "volume 3", "part drum level 50\nD"})
        EXPECT_THROW(Score::parse(text), std::invalid_argument) << text;
    // The bars are valid, for each pitched heading at least, so it is the heading that is refused.
    for (const char* heading :
         {"part", "part horn octave 4 level 50", "part qin level 50", "part drum level 50"})
        EXPECT_THROW(scoreOf(heading + std::string("\n1 2")), std::invalid_argument) << heading;
    // Among these are bars with too few or too many beats, a part of rests alone, and unclosed or
    // empty chords. In the last one the drum plays two bars against the single bar of the qin.
    for (const char* bars : {"", "0 0", "1", "1 2 3", "1 | 2", "1 8", "1 D", "1 [35", "1 []", "1 /",
                             "1 1''''''", "1 2 x", "x2", "1 2\npart drum level 50\nD D x2"})
        EXPECT_THROW(scoreOf("part qin octave 4 level 50\n" + std::string(bars)), std::invalid_argument)
            << bars;
}

TEST(Sound, InstrumentsAreInTuneWithinFiveCents) {
    for (const std::string instrument : {"zheng", "qin", "pipa", "bell", "flute"}) {
        for (const auto& [octave, hertz] : {std::pair{"3", 220.0}, {"5", 880.0}}) {
            const auto samples =
                play(scoreOf("part " + instrument + " octave " + octave + " level 90\n1 -"), 1);
            const auto strength = [&, base = hertz](int cents) {
                // 1200 cents make an octave, so 100 cents above 220 Hz is about 233.1 Hz.
                return strengthAt(samples, base * std::exp2(cents / 1200.0));
            };
            int strongest = -100;
            double most = 0;
            // The search goes in steps of 4 cents, so the limit of 5 admits -4, 0 and 4.
            for (int cents = -100; cents <= 100; cents += 4) {
                if (const double found = strength(cents); found > most) {
                    most = found;
                    strongest = cents;
                }
            }
            EXPECT_LE(std::abs(strongest), 5) << instrument << " at " << hertz;
        }
    }
}

TEST(Sound, LoopingChangingPieceAndMutingDoNotClick) {
    // This stops before the loop ends at 2 s and so gives the largest step of the undisturbed
    // tone.
    const int smooth = largestJump(play(heldFlute(), 1.5F));
    Mixer mixer;
    Samples heard;
    const auto record = [&](float seconds) {
        std::ranges::copy(listen(mixer, seconds), std::back_inserter(heard));
    };
    // The first length runs across the seam of the loop. The third is so short that the next
    // change of piece comes in the middle of a fade.
    for (const float seconds : {2.501F, 0.302F, 0.01F, 0.403F}) {
        mixer.playMusic(heldFlute());
        record(seconds);
    }
    for (const float volume : {0.0F, 1.0F, 0.0F}) {
        mixer.setVolume(AudioChannel::Music, volume);
        record(0.301F);
    }
    // The tone's own steps are allowed to grow by half; a click would exceed that.
    EXPECT_LT(largestJump(heard), smooth * 3 / 2);
}

// The root of the mean square. It needs at least one sample, as an empty span would divide zero by
// zero.
double loudness(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(Sound, WhatRingsAtTheEndOfTheLoopCarriesIntoItsStartOnceItHasPlayed) {
    // A bell struck on the last beat is still ringing several rounds later, over the silent first beat.
    Mixer mixer;
    mixer.playMusic(scoreOf("part bell octave 4 level 100\n0 1"));
    // Two beats of one second each.
    const std::size_t round = 2 * std::size_t{kSampleRate};
    // A window of 20 ms on either side of the seam.
    const std::size_t moment = kSampleRate / 50;
    const Samples heard = listen(mixer, 5 * 2);
    EXPECT_EQ(peak(std::span(heard).first(round / 2)), 0) << "the first round starts from silence";
    for (std::size_t start = round; start < heard.size(); start += round) {
        SCOPED_TRACE(start / round);
        const double before = loudness(std::span(heard).subspan(start - moment, moment));
        EXPECT_GT(before, 300);
        // A tail cut off at the seam would drop the loudness at once, while natural decay stays
        // within a tenth over so short a time.
        EXPECT_NEAR(loudness(std::span(heard).subspan(start, moment)), before, before / 10);
    }
    // By the fourth round the tails have settled, so the fifth repeats it sample for sample.
    EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(3 * round, round),
                                   std::span(heard).subspan(4 * round, round)));
}

TEST(Sound, ANewPieceTakesOverWithinTheFade) {
    Mixer mixer;
    mixer.playMusic(heldFlute());
    listen(mixer, 1);
    mixer.playMusic(scoreOf("part flute octave 5 level 100\n1 -"));
    const Samples heard = listen(mixer, 0.6F);
    // Leaves out the first 0.16 s, in which the old piece at 220 Hz may still be fading.
    const Samples faded(heard.begin() + kSampleRate * 16 / 100, heard.end());
    EXPECT_GT(strengthAt(faded, 880), 20 * strengthAt(faded, 220));
}

TEST(Sound, ATapSoundsAtOnceAndItsStreamFallsSilentAfterIt) {
    Mixer mixer;
    mixer.playMusic(heldFlute());
    mixer.playTap();
    // The tap counts as sounding before any of it has been rendered.
    EXPECT_TRUE(mixer.tapSounds());
    Samples effects(kSampleRate / 2);
    mixer.renderEffects(effects);
    // The first 5 ms must already be loud.
    EXPECT_GT(peak(std::span(effects).first(kSampleRate / 200)), 3000);
    EXPECT_FALSE(mixer.tapSounds());
    mixer.renderEffects(effects);
    EXPECT_EQ(peak(effects), 0);
}

/// One past the last sample that is not silent.
std::size_t soundingFor(const Samples& samples) {
    // The distance from a reverse position to the end is its index plus one: for 0, 5, 0 the
    // result is 2. If all samples are silent, it is 0.
    return samples.rend() -
           std::ranges::find_if(samples.rbegin(), samples.rend(), [](int sample) { return sample != 0; });
}

TEST(Sound, TheEndFadesTheMusicAndATapOutWithinTheFade) {
    const int smooth = largestJump(play(heldFlute(), 1.5F));
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "with a tap" : "music alone");
        Mixer mixer;
        mixer.playMusic(heldFlute());
        listen(mixer, 1);
        if (tapped)
            mixer.playTap();
        mixer.fadeOut();
        // A piece asked for after the fade has begun must not bring the music back.
        mixer.playMusic(heldFlute());
        const Samples heard = listen(mixer, 0.3F);
        EXPECT_TRUE(mixer.hasFadedOut());
        const std::size_t sounding = soundingFor(heard);
        // The fade starts with the next block that the mixer makes.
        EXPECT_LE(sounding, kSampleRate * 15 / 100 + 2 * kBlockSize);
        // The device may stop at any moment after the fade: what it last played must already be silent.
        EXPECT_LT(peak(std::span(heard).first(sounding).last(kSampleRate / 200)), 200);
        // The limit comes from the steady flute and says nothing about the steps within a tap.
        if (!tapped) {
            EXPECT_LT(largestJump(heard), smooth * 3 / 2);
        }
        // The end is final: a later tap stays silent as well.
        mixer.playTap();
        EXPECT_EQ(peak(listen(mixer, 1)), 0);
    }
}

TEST(Sound, ATapRingingAtTheEndFollowsTheFade) {
    const auto tap = [](bool ending) {
        Mixer mixer;
        mixer.playTap();
        if (ending)
            mixer.fadeOut();
        Samples effects(kSampleRate / 5);
        mixer.renderEffects(effects);
        return effects;
    };
    const Samples rung = tap(false);
    const Samples faded = tap(true);
    // The fade falls in a straight line from the tap's first sample to silence.
    const auto fadeAt = [](std::size_t sample) {
        // Adding 1 puts the first sample just below full strength and brings the last sample of
        // the fade to exactly 0; max keeps it there afterwards.
        return std::max(0.0, 1 - static_cast<double>(sample + 1) / (kSampleRate * 15 / 100));
    };
    constexpr std::size_t kWindow = kSampleRate / 100;
    for (std::size_t start = 0; start + kWindow <= rung.size(); start += kWindow) {
        SCOPED_TRACE(start);
        const auto loudest = [&](const Samples& samples) {
            return peak(std::span(samples).subspan(start, kWindow));
        };
        // The factor falls within a window, so the faded peak lies between the peak of the full
        // tap scaled by the factor at the window's end and by that at its start. The margin of 1
        // allows for rounding.
        EXPECT_LE(loudest(faded), loudest(rung) * fadeAt(start) + 1);
        EXPECT_GE(loudest(faded), loudest(rung) * fadeAt(start + kWindow) - 1);
    }
}

TEST(Sound, PlayingAPieceAgainRestartsIt) {
    // One struck note and five beats of rest, six seconds in all.
    const Score score = scoreOf("part zheng octave 4 level 100\n1 0 | 0 0 | 0 0");
    Mixer mixer;
    mixer.playMusic(score);
    const int opening = peak(listen(mixer, 4));
    // After 4 s the piece is in its rests, so the opening peak can return this soon only if it
    // starts over.
    mixer.playMusic(score);
    EXPECT_EQ(peak(listen(mixer, 0.5F)), opening);
}

TEST(Sound, EachVolumeScalesOnlyItsOwnChannel) {
    // Hides the function of the same name and returns the peak, not the mean.
    const auto loudness = [](AudioChannel sounding, float music, float effects) {
        Mixer mixer;
        mixer.setVolume(AudioChannel::Music, music);
        mixer.setVolume(AudioChannel::Effects, effects);
        if (sounding == AudioChannel::Music)
            mixer.playMusic(heldFlute());
        else
            mixer.playTap();
        return peak(listen(mixer, 0.3F));
    };
    const int music = loudness(AudioChannel::Music, 1, 1);
    const int tap = loudness(AudioChannel::Effects, 1, 1);
    // Makes sure that both channels sound, since the halves below would also agree if both were
    // silent.
    EXPECT_GT(std::min(music, tap), 3000);
    EXPECT_NEAR(loudness(AudioChannel::Music, 0.5F, 0), music / 2, 2);
    EXPECT_NEAR(loudness(AudioChannel::Effects, 0, 0.5F), tap / 2, 2);
    EXPECT_EQ(loudness(AudioChannel::Music, 0, 1), 0);
    EXPECT_EQ(loudness(AudioChannel::Effects, 1, 0), 0);
    // A volume above 1 counts as 1.
    EXPECT_EQ(loudness(AudioChannel::Music, 7, 1), music);
}

} // namespace
} // namespace platform
