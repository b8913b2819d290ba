// The field sweep. Each case is a save of a played world, as it was played or dated 12月31日, with one number
// set to an end of its range, one past an end, or one of the type's own edges, with one list emptied, cut or
// grown, or with many numbers at once set inside their ranges; sealed with the right version and checksum. It
// must be refused with the slot and the running game left as they were, or load, play 60 days and on past a
// new year, open the screens that show the numbers with no wrapped number anywhere, and write only saves that
// load again: its own at the end, and every one that play writes on the way. With many numbers at their ends
// at once, the screens rightly show numbers far below nothing, and only the records are held to their ranges.
// A sanitizer report, a crash or a hang ends the process: each case is announced first, so that the last
// line names it.

#include "soak/Sweep.h"

#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/Text.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "platform/Serializer.h"
#include "platform/Storage.h"
#include "soak/Dice.h"
#include "soak/HostilePlayer.h"
#include "soak/Mixes.h"
#include "soak/Numbers.h"
#include "soak/SaveSurvey.h"

#include <iostream>
#include <map>
#include <stdexcept>

#include <unistd.h>

namespace {

namespace storage = platform::storage;

constexpr const char* kDamaged = "该存档已损坏，无法读取！";
constexpr const char* kLoaded = "存档读取成功！";
constexpr int kDaysOfPlay = 60;
/// Enough to meet a new year from any day of the one before.
constexpr int kMostDaysOfPlay = 400;
/// Random mixes of many numbers at once, for each dating of each world.
constexpr int kMixes = 200;
constexpr int kMixesOfTheSample = 3;
/// A case takes seconds, even in the sanitizer build. One that takes this long has hung.
constexpr unsigned kSecondsOfAHang = 300;
constexpr int kYearsOfTheOldWorld = 30;
/// The screens that show the saved numbers, each opened from the main screen by these taps where it can be.
const std::vector<std::vector<std::string_view>> kScreens{
    {"角色"},
    {"家族", "家族管理"},
    {"势力", "内政"},
    {"势力", "外交"},
    {"势力", "钱粮"},
    {"城池"},
    {"武将"},
    {"局势"},
    {"官职"},
    {"贸易", "我的商队"},
    {"百业", "钱庄", "系统钱庄"},
    {"百业", "钱庄", "商业钱庄"},
};

std::string slotFile(int slot) {
    return storage::read(CunDangManager::pathOf(slot)).value_or("");
}

bool hasLoaded(const Texts& toasts) {
    return std::ranges::count(toasts, std::string_view(kLoaded)) > 0;
}

std::string listed(const Texts& texts) {
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "" : " / ") + text;
    return list;
}

bool atMainScreen() {
    return ui::Stage::Instance->front() == &GameUIManager::Instance->游戏主界面;
}

// The worlds, each made by play and saved in slot 1.

void playAMonth(TestPlayer& fingers) {
    fingers.passDays(30);
    fingers.dismissNotices();
    fingers.save();
}

std::string commoner() {
    TestPlayer fingers;
    fingers.startGame(kCommoner);
    playAMonth(fingers);
    return slotFile(1);
}

std::string official() {
    TestPlayer fingers;
    fingers.startGame(kOfficial);
    playAMonth(fingers);
    return slotFile(1);
}

bool hasFamilyAndCaravanOnTheRoad() {
    return !household().怀孕列表.empty() &&
           std::ranges::count(MaoYiManager::Instance->我的商队列表, CaravanStatus::Travelling,
                              &贸易商队属性::状态) > 0;
}

void deposit(TestPlayer& fingers, std::string_view bank, std::string amount) {
    fingers.tap("百业");
    fingers.tap("钱庄");
    fingers.tap(bank);
    fingers.tap("存款");
    fingers.type(std::move(amount));
    fingers.tapAndConfirm("存入");
    fingers.backOut();
}

/// A rich founder of a faction with a wife expecting, sons, farmland, a deposit in each bank and a caravan
/// that is days from home. The soak's starts give all of it on some seeds: the first such seed is taken.
std::string founder() {
    for (std::uint64_t seed = 5;; seed += Start::kCount) {
        TestPlayer fingers(seed);
        Dice dice(seed);
        const Start start(seed);
        start.begin(fingers, dice);
        if (!hasFamilyAndCaravanOnTheRoad() || household().我的家族_农田 == 0)
            continue;
        deposit(fingers, "系统钱庄", "5000");
        deposit(fingers, "商业钱庄", "20000");
        fingers.passDays(5);
        fingers.dismissNotices();
        fingers.save();
        return slotFile(1);
    }
}

/// Three decades of history: lords rise and fall, and the player outlives them.
std::string oldWorld() {
    HostilePlayer hostile(5, false);
    hostile.outlive(kYearsOfTheOldWorld);
    hostile.save();
    return slotFile(CunDangManager::Instance->操作档号);
}

const std::map<std::string_view, std::string (*)()> kWorlds{
    {"commoner", commoner},
    {"official", official},
    {"founder", founder},
    {"old", oldWorld},
};

// The cases.

/// The world as it was played, or dated the last day of its year, so that the first day played runs the rules
/// of a new month and a new year.
struct Dating {
    std::string_view name; ///< Before the case, as in "12月31日 城池列表[0].7 = -1".
    SaveManager record;
    std::string payload;
    SaveSurvey survey;

    Dating(std::string_view before, SaveManager dated)
        : name(before), record(std::move(dated)),
          payload(record.toBytes().substr(platform::detail::kHeaderSize)), survey(record) {
        if (survey.payloadSize != payload.size())
            throw std::logic_error("the survey does not lie over the file");
    }
};

SaveManager atYearsEnd(SaveManager record) {
    record.月 = 12;
    record.日 = 31;
    return record;
}

/// The whole sweep, or the sample of CI, which takes either the numbers outside the lists or those of the
/// first record of each list, but not both, to stay within its time.
enum class Sample { None, Fields, Records };

struct Case {
    std::string what; ///< "城池列表[0].7 = -1"
    const Dating* dating = nullptr;
    const SavedNumber* number = nullptr;
    Amount value = 0;
    std::size_t list = 0;
    ListChange change = ListChange::Empty;
    std::optional<Mix> mix{};

    std::string file() const {
        if (mix)
            return mixed(dating->record, dating->survey, *mix).toBytes();
        if (number)
            return platform::detail::sealed(SaveManager::version(), changed(dating->payload, *number, value));
        return changed(dating->record, list, change).toBytes();
    }
};

constexpr std::string_view kManyAtOnce = "many at once: ";

/// The ends of the range and one past each; in the whole sweep, the type's edges, −1, 0 and 1 besides.
std::vector<Amount> valuesFor(const SavedNumber& number, Sample sample) {
    const auto [least, most, none] = number.type;
    const auto [first, last, unused] = number.legal;
    std::vector<Amount> candidates{first, last};
    if (first > least)
        candidates.push_back(first - 1);
    if (last < most)
        candidates.push_back(last + 1);
    if (sample == Sample::None)
        for (const Amount edge : {least, most, Amount{-1}, Amount{0}, Amount{1}})
            candidates.push_back(edge);
    std::vector<Amount> values;
    for (const Amount value : candidates)
        if (value >= least && value <= most && value != number.saved &&
            std::ranges::count(values, value) == 0)
            values.push_back(value);
    return values;
}

/// All at the top, all at the bottom, and random mixes, each of its own seed.
void addMixes(std::vector<Case>& cases, const Dating& dating, int randomMixes) {
    const auto add = [&](std::string_view what, Mix mix) {
        cases.push_back({.what = join(kManyAtOnce, what), .dating = &dating, .mix = mix});
    };
    add("all at the top", {.kind = Mix::Kind::AllAtTheTop});
    add("all at the bottom", {.kind = Mix::Kind::AllAtTheBottom});
    for (int seed = 1; seed <= randomMixes; ++seed)
        add(join("mix ", seed), {.kind = Mix::Kind::Random, .seed = static_cast<std::uint64_t>(seed)});
}

bool isTakenBy(Sample sample, const SavedNumber& number) {
    const bool isInAList = number.path.find('[') != std::string::npos;
    switch (sample) {
    case Sample::None: return true;
    case Sample::Fields: return !isInAList;
    case Sample::Records: return isInAList && number.isFirstOfItsLists;
    }
    return false;
}

/// One number or list at a time. The sample takes the lists outside all lists and in the first record of
/// each.
void addOneAtATime(std::vector<Case>& cases, const Dating& dating, Sample sample) {
    const SaveSurvey& survey = dating.survey;
    for (const SavedNumber& number : survey.numbers) {
        if (!isTakenBy(sample, number))
            continue;
        for (const Amount value : valuesFor(number, sample))
            cases.push_back({.what = join(number.path, " = ", value),
                             .dating = &dating,
                             .number = &number,
                             .value = value});
    }
    constexpr std::array<std::pair<ListChange, std::string_view>, 3> kChanges{{
        {ListChange::Empty, "emptied"},
        {ListChange::Shorter, "one shorter"},
        {ListChange::Longer, "one longer"},
    }};
    for (std::size_t index = 0; index < survey.lists.size(); ++index) {
        const SavedList& list = survey.lists[index];
        if (sample != Sample::None && !list.isFirstOfItsLists)
            continue;
        for (const auto& [change, name] : kChanges) {
            if (change != ListChange::Longer && list.length == 0)
                continue;
            if (change == ListChange::Shorter && list.length == 1)
                continue;
            cases.push_back(
                {.what = join(list.path, " ", name), .dating = &dating, .list = index, .change = change});
        }
    }
}

/// Every case at each dating. The sample plays one number and one list at a time only at 12月31日, and a few
/// mixes at each dating.
std::vector<Case> casesOf(const std::array<Dating, 2>& datings, Sample sample) {
    const auto& [asPlayed, atTheEnd] = datings;
    const bool whole = sample == Sample::None;
    std::vector<Case> cases;
    if (whole)
        addOneAtATime(cases, asPlayed, sample);
    addOneAtATime(cases, atTheEnd, sample);
    addMixes(cases, asPlayed, whole ? kMixes : 1);
    addMixes(cases, atTheEnd, whole ? kMixes : kMixesOfTheSample);
    return cases;
}

/// Plays the cases of one world from the slot screen over the game of its sound save.
class Sweeper : public TestPlayer {
public:
    explicit Sweeper(std::string sound) : sound_(std::move(sound)) { openLoadPanel(); }

    /// Nothing when the case came out clean; else what went wrong.
    std::optional<std::string> run(const std::string& file, bool& refused, bool manyAtOnce) {
        refused = false;
        manyAtOnce_ = manyAtOnce;
        try {
            return play(file, refused);
        } catch (const std::exception& fault) {
            openLoadPanel();
            return join("an exception: ", fault.what());
        }
    }

private:
    std::optional<std::string> play(const std::string& file, bool& refused) {
        if (!storage::replace(CunDangManager::pathOf(1), file))
            throw std::runtime_error("the slot cannot be written");
        tap("存档1\r\n已有存档");
        if (toasts() == Texts{kDamaged}) {
            refused = true;
            if (slotFile(1) != file)
                return "a refused file changed the slot";
            if (CunDangManager::创建存档().toBytes() != sound_)
                return "a refused file changed the running game";
            return std::nullopt;
        }
        if (!hasLoaded(toasts()))
            return join("neither loaded nor refused: ", listed(toasts()));
        // A number that reads as wrapped is noted, and play goes on: it may lead to worse.
        wrapped_.reset();
        unreadable_.reset();
        written_ = file;
        loaded_ = SaveManager::fromBytes(file).value();
        dismissNotices();
        lookForWraps();
        playSomeDays();
        lookAround();
        std::optional<std::string> fault = wrapped_;
        if (atMainScreen()) {
            save();
            checkWhatWasWritten();
            relaunch();
            load(1);
            if (!hasLoaded(toasts()) && !fault)
                fault = join("its own save is not loaded: ", listed(toasts()));
        }
        if (unreadable_)
            fault = fault ? join(*fault, "; ", *unreadable_) : *unreadable_;
        openLoadPanel();
        return fault;
    }

    /// The days and then on until the year turns, or until the player can play no more, as after his death.
    void playSomeDays() {
        const TimeManager& time = *TimeManager::Instance;
        const int year = time.年;
        for (int day = 0; day < kDaysOfPlay || (time.年 == year && day < kMostDaysOfPlay); ++day) {
            dismissNotices();
            checkWhatWasWritten();
            if (!atMainScreen())
                return;
            const std::string yesterday = time.dateText();
            // The first tap on a date that a panel has held may only bring the label up to date.
            for (int tries = 0; wait(time.流逝速度()), time.dateText() == yesterday && atMainScreen();
                 ++tries) {
                if (tries == 2)
                    throw std::runtime_error("the main screen is clear, but the date stands still");
                tap(time.dateText());
            }
            lookForWraps();
        }
        checkWhatWasWritten();
        // The last day's notices, such as the supplies of a new year, would hide the screens and the save.
        dismissNotices();
    }

    /// Notes the first save that play wrote to the slot, on its own or on the player's death, that the reader
    /// refuses, with the first number out of its range or the part of the record that fails a check.
    void checkWhatWasWritten() {
        std::string written = slotFile(CunDangManager::Instance->操作档号);
        if (written.empty() || written == written_)
            return;
        written_ = std::move(written);
        if (unreadable_ || SaveManager::fromBytes(written_))
            return;
        // With every number in its range, the written file itself tells which check refuses it.
        if (const auto record = platform::decode<SaveManager>(written_, SaveManager::version())) {
            unreadable_ = join("a save that it wrote is refused: a check between records of ",
                               refusingCheck(*record, loaded_));
            return;
        }
        const auto outOfRange =
            firstOutOfItsRange(std::string_view(written_).substr(platform::detail::kHeaderSize));
        unreadable_ = join("a save that it wrote is refused: ", outOfRange.value_or("a damaged file"));
    }

    /// Opens each screen that shows the saved numbers, and comes back.
    void lookAround() {
        for (const auto& taps : kScreens) {
            if (!atMainScreen())
                return;
            for (const std::string_view caption : taps) {
                if (!canTap(caption))
                    break;
                tap(caption);
                lookForWraps();
            }
            backOut();
            dismissNotices();
        }
        lookForWraps();
    }

    void lookForWraps() {
        try {
            manyAtOnce_ ? checkRecords() : checkNumbers();
        } catch (const std::runtime_error& fault) {
            if (!wrapped_)
                wrapped_ = fault.what();
        }
    }

    /// The slot screen over the running game of the sound save, as after 返回主界面.
    void openLoadPanel() {
        relaunch();
        if (!storage::replace(CunDangManager::pathOf(1), sound_))
            throw std::runtime_error("the slot cannot be written");
        load(1);
        dismissNotices();
        tap("设置");
        tapAndConfirm("返回主界面");
        dismissNotices();
        tap("继续游戏");
        if (CunDangManager::创建存档().toBytes() != sound_)
            throw std::logic_error("the sound save of the world does not load as it was written");
    }

    std::string sound_;
    bool manyAtOnce_ = false;
    std::optional<std::string> wrapped_;
    std::optional<std::string> unreadable_;
    /// The file of the case, as the reader took it.
    SaveManager loaded_;
    /// The last file seen in the slot.
    std::string written_;
};

struct Options {
    std::string world;
    std::string saveTo;
    std::string loadFrom;
    Sample sample = Sample::None;
    std::size_t stride = 1;
    std::size_t offset = 0;
    std::optional<std::size_t> after;
};

std::optional<Options> parse(std::span<char*> arguments) {
    if (arguments.empty() || !kWorlds.contains(arguments.front()))
        return std::nullopt;
    Options options;
    options.world = arguments.front();
    for (auto next = arguments.begin() + 1; next != arguments.end(); ++next) {
        const std::string_view option = *next;
        if (next + 1 == arguments.end())
            return std::nullopt;
        const std::string value = *++next;
        const auto number = [&] { return static_cast<std::size_t>(parsePositive(value).value_or(0)); };
        if (option == "--sample" && (value == "fields" || value == "records"))
            options.sample = value == "fields" ? Sample::Fields : Sample::Records;
        else if (option == "--save")
            options.saveTo = value;
        else if (option == "--load")
            options.loadFrom = value;
        else if (option == "--stride")
            options.stride = std::max<std::size_t>(number(), 1);
        else if (option == "--offset")
            options.offset = number();
        else if (option == "--after")
            options.after = number();
        else
            return std::nullopt;
    }
    return options;
}

std::string worldOf(const Options& options) {
    if (options.loadFrom.empty())
        return kWorlds.at(options.world)();
    auto file = storage::read(options.loadFrom);
    if (!file)
        throw std::runtime_error(join("no world in ", options.loadFrom));
    return *std::move(file);
}

} // namespace

int sweep(std::span<char*> arguments) {
    const auto options = parse(arguments);
    if (!options) {
        std::cerr << "usage: orvelle_soak --sweep commoner|official|founder|old [--save FILE | --load FILE]"
                     " [--sample fields|records] [--stride N --offset K] [--after CASE]\n";
        return 2;
    }
    const std::string sound = worldOf(*options);
    if (!options->saveTo.empty())
        return storage::replace(options->saveTo, sound) ? 0 : 1;

    const SaveManager record = SaveManager::fromBytes(sound).value();
    const std::array<Dating, 2> datings{Dating("", record), Dating("12月31日 ", atYearsEnd(record))};
    const std::vector<Case> cases = casesOf(datings, options->sample);

    Sweeper sweeper(sound);
    int refused = 0;
    int clean = 0;
    int unclean = 0;
    int manyAtOnce = 0;
    int manyRefused = 0;
    for (std::size_t index = options->offset; index < cases.size(); index += options->stride) {
        if (options->after && index <= *options->after)
            continue;
        const Case& next = cases[index];
        std::cout << "case " << index << " " << options->world << " " << next.dating->name << next.what
                  << std::endl;
        alarm(kSecondsOfAHang);
        bool wasRefused = false;
        const auto fault = sweeper.run(next.file(), wasRefused, next.mix.has_value());
        if (next.mix) {
            ++manyAtOnce;
            manyRefused += wasRefused ? 1 : 0;
        }
        if (fault) {
            ++unclean;
            std::cout << "unclean: " << *fault << std::endl;
        } else {
            ++(wasRefused ? refused : clean);
            std::cout << (wasRefused ? "refused" : "clean") << std::endl;
        }
    }
    alarm(0);
    std::cout << "cases " << refused + clean + unclean << " of " << cases.size() << ", refused " << refused
              << ", clean " << clean << ", unclean " << unclean << ", many at once " << manyAtOnce
              << " (refused " << manyRefused << ")" << std::endl;
    return unclean == 0 ? 0 : 1;
}
