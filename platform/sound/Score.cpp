/*
 * Turns the text of a score into notes with a start, length, strength and instrument, sorted by
 * start. The parser goes line by line: settings come first, then parts, each a heading followed by
 * lines of bars. Bars break down into beats, beats into steps and steps into notes, which gather
 * in one vector where a later hold can still lengthen the newest ones. Every part counts its beats
 * from zero, so parts sound together and must be equally long. Tremolos are split into strokes
 * only at the end, once holds have settled their length. Malformed input throws with the current
 * line number.
 */
#include "platform/sound/Score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using Words = std::span<const std::string_view>;

struct NamedInstrument {
    std::string_view name;
    Instrument instrument;
};

constexpr auto kPitched = std::to_array<NamedInstrument>({
    {"zheng", Instrument::Zheng},
    {"qin", Instrument::Qin},
    {"pipa", Instrument::Pipa},
    {"bell", Instrument::Bell},
    {"flute", Instrument::Flute},
});
// `readNote` looks these up by a single character, so a longer name could not match. Case matters:
// "D" and "d" are different drums.
constexpr auto kPercussion = std::to_array<NamedInstrument>({
    {"D", Instrument::GreatDrum},
    {"d", Instrument::SmallDrum},
    {"k", Instrument::WoodBlock},
    {"b", Instrument::SmallBell},
    {"G", Instrument::Gong},
});

constexpr std::string_view kKeyNames = "CDEFGAB";
// Serves twice: for a key letter by its index in `kKeyNames`, where "G" at index 4 gives 7, and
// for scale degrees 1 to 7, less one.
constexpr std::array kMajorScale{0, 2, 4, 5, 7, 9, 11};
/// Pitches count semitones from C0.
constexpr int kConcertA = 57;
constexpr int kLowestPitch = 24;
constexpr int kHighestPitch = 96;

constexpr float kDownbeatStrength = 1.0F;
constexpr float kBeatStrength = 0.86F;
constexpr float kOffbeatStrength = 0.72F;
constexpr float kChordRollSeconds = 0.014F;
constexpr float kTremoloSeconds = 0.08F;

std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const auto piece = text.substr(0, text.find_first_of(separators));
    // Drops the separator along with the piece. When no separator is left, the piece is the whole
    // text and the `min` keeps the removal within it.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

bool skip(std::string_view& text, char sign) {
    const bool found = text.starts_with(sign);
    if (found)
        text.remove_prefix(1);
    return found;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    // A '#' starts a comment only at the start of a word, so "key F#" keeps its sharp.
    while (!line.empty() && !line.starts_with('#'))
        if (const auto word = takeUntil(line, " \t\r"); !word.empty())
            words.push_back(word);
    return words;
}

/// The strokes of a tremolo: the first is full, then the returning finger is lighter than the leading one.
void appendTremolo(std::vector<Note>& notes, const Note& whole) {
    // Rounds down, so strokes last at least 0.08 seconds: a note of 0.5 seconds gets 6 strokes of
    // about 0.083. The `max` leaves a shorter note as one stroke.
    const int strokes = std::max(1, static_cast<int>(whole.length / kTremoloSeconds));
    Note stroke = whole;
    stroke.length = whole.length / static_cast<float>(strokes);
    for (int i = 0; i < strokes; ++i) {
        notes.push_back(stroke);
        // Only the first stroke slides into the pitch; the others repeat it.
        stroke.slides = false;
        stroke.start += stroke.length;
        stroke.strength = whole.strength * (i % 2 == 0 ? 0.42F : 0.55F);
    }
}

class Parser {
public:
    Score parse(std::string_view text) {
        while (!text.empty()) {
            ++line_;
            if (const auto words = wordsOf(takeUntil(text, "\n")); !words.empty())
                readLine(words);
        }
        // No heading follows the last part, so its length is checked here.
        endPart();
        // Also guards the division in `beatSeconds`: a note can only come from a part, and a part
        // needs a tempo above zero.
        require(!written_.empty(), "the score has no notes");

        Score score{.notes = {}, .seconds = static_cast<float>(totalBeats_) * beatSeconds()};
        for (const Note& note : written_) {
            if (note.ornament == Ornament::Tremolo)
                appendTremolo(score.notes, note);
            else
                score.notes.push_back(note);
        }
        // Parts were written one after another and strokes overlap later notes, while the
        // synthesizer stops at the first note that is not yet due.
        std::ranges::stable_sort(score.notes, {}, &Note::start);
        return score;
    }

private:
    struct Part {
        /// Empty in a drum part, where each sign names its own instrument.
        std::optional<Instrument> instrument;
        int octave = 0;
        float level = 0;
        int beats = 0;
    };

    /// A share of a beat: a hold, or else the notes that start on it, which are none for a rest.
    struct Step {
        bool holds = false;
        std::vector<Note> notes;
    };

    void require(bool condition, const char* problem) const {
        if (!condition)
            throw std::invalid_argument("line " + std::to_string(line_) + ": " + problem);
    }

    int number(std::string_view word, int lowest, int highest) const {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12a" fails, as do an empty word and a value too
        // large for an int.
        require(error == std::errc{} && end == word.data() + word.size(), "expected a number");
        require(value >= lowest && value <= highest, "the number is out of range");
        return value;
    }

    Instrument instrumentNamed(std::span<const NamedInstrument> table, std::string_view name) const {
        const auto found = std::ranges::find(table, name, &NamedInstrument::name);
        require(found != table.end(), "unknown instrument");
        return found->instrument;
    }

    float beatSeconds() const { return 60 / static_cast<float>(tempo_); }

    void readLine(Words words) {
        if (words[0] == "part")
            beginPart(words);
        else if (part_)
            readBars(words);
        else
            readSetting(words);
    }

    void readSetting(Words words) {
        require(words.size() == 2, "expected a setting and its value");
        if (words[0] == "tempo") {
            tempo_ = number(words[1], 30, 240);
        } else if (words[0] == "beats") {
            beatsPerBar_ = number(words[1], 1, 12);
        } else {
            require(words[0] == "key", "unknown setting");
            const auto letter = kKeyNames.find(words[1][0]);
            const auto accidental = words[1].substr(1);
            // For example "Bb" is 11 - 1 = 10. A shift of 0 is accepted only when nothing follows
            // the letter.
            const int shift = accidental == "#" ? 1 : accidental == "b" ? -1 : 0;
            require(letter != std::string_view::npos && (shift != 0 || accidental.empty()), "unknown key");
            key_ = kMajorScale[letter] + shift;
        }
    }

    void beginPart(Words words) {
        require(key_ && tempo_ > 0 && beatsPerBar_ > 0, "key, tempo and beats must come first");
        // Must run before `part_` is replaced, while the finished part's beat count is still
        // there.
        endPart();
        // The two forms are "part drum level 80" and "part zheng octave 4 level 70". The word
        // counts are tested first, which keeps the indexing below within the line.
        const bool drum = words.size() == 4 && words[1] == "drum";
        const bool pitched = words.size() == 6 && words[2] == "octave";
        require((drum || pitched) && words[words.size() - 2] == "level", "malformed part heading");

        Part part;
        part.level = static_cast<float>(number(words.back(), 1, 100)) / 100;
        if (pitched) {
            part.instrument = instrumentNamed(kPitched, words[1]);
            part.octave = number(words[3], 2, 6);
        }
        part_ = part;
        // A hold that opens this part must not lengthen the last notes of the part before.
        firstHeld_ = written_.size();
    }

    void endPart() {
        if (!part_)
            return;
        require(part_->beats > 0, "the part before this is empty");
        // The first part to end sets the length that the others must match.
        require(totalBeats_ == 0 || totalBeats_ == part_->beats, "the parts before this differ in length");
        totalBeats_ = part_->beats;
    }

    void readBars(Words words) {
        int times = 1;
        if (words.back().starts_with('x')) {
            times = number(words.back().substr(1), 2, 64);
            words = words.first(words.size() - 1);
        }
        // A repeat such as "x4" reads the same words again, so beats go on counting and a hold at
        // the start of a pass lengthens the notes that ended the previous one.
        for (; times > 0; --times) {
            int beat = 0;
            for (const auto word : words) {
                if (word == "|")
                    endBar(beat);
                else
                    readBeat(word, beat++ == 0);
            }
            // A line has to end with a full bar, so a "|" at either end of it fails as an empty
            // bar.
            endBar(beat);
        }
    }

    void endBar(int& beat) const {
        require(beat == beatsPerBar_, "a bar has the wrong number of beats");
        beat = 0;
    }

    void readBeat(std::string_view word, bool downbeat) {
        std::vector<Step> steps;
        while (!word.empty())
            steps.push_back(readStep(word));

        // The steps share the beat equally: in "1-2" the first note gets two thirds and the second
        // one third.
        const float length = beatSeconds() / static_cast<float>(steps.size());
        float start = static_cast<float>(part_->beats++) * beatSeconds();
        float accent = downbeat ? kDownbeatStrength : kBeatStrength;
        for (const Step& step : steps) {
            if (!step.holds)
                beginNotes(step.notes, start, accent);
            // New notes get their own step's length here too. After a rest the range is empty, so
            // nothing grows.
            for (Note& held : std::span(written_).subspan(firstHeld_))
                held.length += length;
            start += length;
            accent = kOffbeatStrength;
        }
    }

    void beginNotes(const std::vector<Note>& chord, float start, float accent) {
        // Set even for an empty chord, which is how a rest ends the notes before it.
        firstHeld_ = written_.size();
        for (Note note : chord) {
            note.start = start;
            // A chord is as loud as a single note.
            note.strength = part_->level * accent / std::sqrt(static_cast<float>(chord.size()));
            written_.push_back(note);
            start += kChordRollSeconds;
        }
    }

    Step readStep(std::string_view& word) const {
        Step step;
        if (skip(word, '-')) {
            step.holds = true;
        } else if (skip(word, '[')) {
            // Reads at least one note, so "[]" fails, and a missing "]" fails in `readNote` when
            // the word runs out.
            do
                step.notes.push_back(readNote(word));
            while (!skip(word, ']'));
        } else if (!skip(word, '0')) {
            step.notes.push_back(readNote(word));
        }
        return step;
    }

    Note readNote(std::string_view& word) const {
        Note note;
        // In a drum part the "/" is left in place and then fails as an unknown instrument.
        note.slides = part_->instrument && skip(word, '/');
        require(!word.empty(), "expected a note");
        const auto sign = word.substr(0, 1);
        word.remove_prefix(1);
        if (!part_->instrument) {
            note.instrument = instrumentNamed(kPercussion, sign);
            return note;
        }

        // In C, degree 6 at octave 4 is 48 + 0 + 9 = 57, which is concert A. Raising marks must
        // come before lowering ones, and an ornament comes last.
        int pitch = 12 * part_->octave + *key_ + kMajorScale[number(sign, 1, 7) - 1];
        while (skip(word, '\''))
            pitch += 12;
        while (skip(word, ','))
            pitch -= 12;
        require(pitch >= kLowestPitch && pitch <= kHighestPitch, "the note is out of range");
        note.instrument = *part_->instrument;
        note.frequency = 440 * intervalRatio(static_cast<float>(pitch - kConcertA));

        if (skip(word, '~'))
            note.ornament = Ornament::Vibrato;
        else if (skip(word, '*'))
            note.ornament = Ornament::Tremolo;
        return note;
    }

    int line_ = 0;
    // Optional because 0 is a real key, C; tempo and beats can use 0 for unset.
    std::optional<int> key_;
    int tempo_ = 0;
    int beatsPerBar_ = 0;
    int totalBeats_ = 0;
    std::optional<Part> part_;
    std::vector<Note> written_;
    /// The notes from here to the end of `written_` are the ones a hold lengthens.
    std::size_t firstHeld_ = 0;
};

} // namespace

Score Score::parse(std::string_view text) {
    // A fresh parser each time, since settings, parts and the line count build up in its fields.
    return Parser().parse(text);
}

} // namespace platform
