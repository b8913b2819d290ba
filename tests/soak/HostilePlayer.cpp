/*
 * Plays the game at random from one seed and throws as soon as a check fails. play makes moves
 * until enough taps are counted, and audits numbers and saves after each; outlive only lets days
 * go by and compares saves at each new year. The moves share dice_, so one draw more or less in
 * any branch changes the rest of that seed's play. Each restart has the explorer survey the new
 * scene and hooks up the step counter again, while the tap, step and day counts and the bytes last
 * seen in each slot carry on across launches.
 */
#include "soak/HostilePlayer.h"

#include "Career/ShiShiManager.h"
#include "Core/CityData.h"
#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "Core/ShiLiData.h"
#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "Services/StoreLoginManager.h"
#include "platform/Storage.h"
#include "soak/Numbers.h"
#include "soak/Typing.h"

#include <iostream>
#include <stdexcept>

using namespace std::chrono_literals;
using platform::local::AdFault;

namespace {

/// Far more than the longest journey or battle takes, even for one who taps at random.
constexpr int kMovesToFindAWay = 3000;
// Census years are multiples of this, wherever the game began: from 190, the first two are 200 and
// 225.
constexpr int kYearsBetweenCensuses = 25;

// False as soon as another panel, such as a dialog, comes to the front.
bool isInFront(const ui::Panel& panel) {
    return ui::Stage::Instance->front() == &panel;
}

bool atMainScreen() {
    return isInFront(GameUIManager::Instance->游戏主界面);
}

bool atStartScreen() {
    return isInFront(GameUIManager::Instance->开始界面);
}

// value() throws where nothing could be read, so a save that left no bytes behind ends the play.
std::string savedBytes(int slot) {
    return platform::storage::read(CunDangManager::pathOf(slot)).value();
}

/// A share in a node of the scene. One that a manager owns is only borrowed, and lives as long as the game.
ui::NodePtr shareOf(ui::Node& node) {
    // Compares the address inside each share, and copies the one that matches; the node must
    // therefore have a parent.
    return *std::ranges::find(node.parent()->children(), &node, &ui::NodePtr::get);
}

void printCensus() {
    Amount people = 0;
    Amount soldiers = 0;
    for (const 城池属性& city : cities()) {
        gain(people, city.人口);
        gain(soldiers, city.troops());
    }
    std::cout << "  " << TimeManager::Instance->年 << ": "
              << std::ranges::count(factions(), true, &势力属性::势力存在) << " factions, " << people
              << " people, " << soldiers << " soldiers" << std::endl;
}

} // namespace

HostilePlayer::HostilePlayer(std::uint64_t seed, bool traces)
    : TestPlayer(seed), start_(seed), dice_(seed), traces_(traces) {
    // The first launch. It already uses the explorer, the dice and the counters, so it waits for
    // the members to be built.
    restart(false);
}

void HostilePlayer::play(int taps) {
    start_.plunge(*this, dice_);
    // Taps are counted singly but checked once a move: hammering fifty times from 999 of 1000 ends
    // at 1049.
    while (taps_ < taps) {
        move();
        audit();
    }
    findWayHome();
    if (atMainScreen())
        checkSaveAndLoad();
}

void HostilePlayer::outlive(int years) {
    start_.begin(*this, dice_);
    for (const int end = TimeManager::Instance->年 + years; TimeManager::Instance->年 < end;) {
        // Filled up again before every day, so that losses do not add up over the years.
        player().健康值 = player().生命值 = player().统治权 = 100;
        checkThatDaysPass(1);
        for (const std::string& news : prompts())
            trace("read", news);
        // A notice left in front would hide the main screen, and checkThatDaysPass would then
        // return without a day gone by.
        dismissNotices();
        // Death does not end the run: the player goes on as a commoner in the faction that holds
        // the first city, since his own may be gone.
        if (ShiShiManager::Instance->死亡状态) {
            player().身份体系 = Identity::Commoner;
            player().势力序号 = cities().front().归属势力;
            ShiShiManager::Instance->死亡状态 = false;
            ShiShiManager::Instance->死亡界面.hide();
        }
        if (!TimeManager::isNewYear())
            continue;
        checkSaveAndLoad();
        if (TimeManager::Instance->年 % kYearsBetweenCensuses == 0)
            printCensus();
    }
}

// The first branch that holds wins, so each chance applies only to what the earlier ones left: on
// the main screen about 1 move in 5 passes days, and 4/5 × 1/10 = 8 in 100 check the save. A game
// that has quit comes first, as nothing else can be done with it.
void HostilePlayer::move() {
    if (phone().application.hasQuit || dice_.oneIn(700))
        restart(dice_.oneIn(2));
    else if (atStartScreen() && dice_.oneIn(5))
        resumeOrBegin();
    else if (atMainScreen() && dice_.oneIn(5))
        checkThatDaysPass(dice_.pick({1, 5, 31, 100}));
    else if (atMainScreen() && dice_.oneIn(10))
        checkSaveAndLoad();
    else if (dice_.oneIn(400))
        findWayHome();
    else if (dice_.oneIn(150))
        upsetServices();
    else if (dice_.oneIn(phone().stage.serviceLayer.children().empty() ? 15 : 2))
        idle();
    else
        touchSomething();
}

void HostilePlayer::touchSomething() {
    ui::Node* control = explorer_.choose(dice_);
    // A list's row arrives here as a button too, which is why hammer looks for rows.
    if (auto* button = ui::as<ui::Button>(control)) {
        hammer(*button);
    } else if (auto* input = ui::as<ui::Input>(control)) {
        std::string text = textFor(*input, screen(), dice_);
        // Traced first, because the text is then moved away.
        trace("type", text);
        type(*input, std::move(text));
    } else if (auto* dropdown = ui::as<ui::Dropdown>(control)) {
        const int option = dice_.between(0, static_cast<int>(dropdown->options().size()) - 1);
        trace("choose", dropdown->options()[option]);
        phone().stage.choose(*dropdown, option);
    } else if (auto* slider = ui::as<ui::Slider>(control)) {
        trace("slide");
        phone().stage.slide(*slider, dice_.pick({0.0F, 0.37F, 1.0F}));
    } else {
        idle();
    }
    // Services mostly answer before the next tap, but not always.
    if (!dice_.oneIn(10))
        wait(0ms);
}

/// Taps once or, as battles and crews need it, again and again for as long as the panel and the button stay.
void HostilePlayer::hammer(ui::Button& button) {
    // A tap may take the button away, and another node may then be built where it lay. Held, it keeps its
    // address to itself, and the stage can tell whether it is still within reach.
    const ui::NodePtr held = shareOf(button);
    // Remembered so that the hammering stops once a tap brings up another panel, rather than going
    // on behind it.
    const ui::Panel* panel = phone().stage.front();
    const bool isPrimary = button.style().look == ui::Look::Primary;
    // Fifty taps come 1 time in 3 for a button that repeats while held, 1 in 6 for a primary one,
    // and 1 in 50 for the rest.
    int times = dice_.oneIn(button.repeatsWhileHeld() ? 3 : isPrimary ? 6 : 50) ? 50 : 1;
    // A row may be gone once it has been tapped.
    if (button.kind() == ui::Kind::Row)
        times = 1;
    for (; times > 0 && phone().stage.front() == panel && phone().stage.canReach(button); --times)
        press(button);
}

void HostilePlayer::idle() {
    // 3000 ms stands twice, and so makes up half of the waits.
    const auto time = dice_.pick({500ms, 3000ms, 3000ms, 10'000ms});
    trace("wait", join(time.count(), " ms"));
    wait(time);
}

void HostilePlayer::upsetServices() {
    trace("upset the services");
    // None stands twice, so each ad service is left without a fault half of the time.
    const std::array faults{AdFault::None, AdFault::None, AdFault::NothingToLoad, AdFault::PlaybackFails};
    phone().mediation.fault = dice_.pick(faults);
    phone().videoAds.fault = dice_.pick(faults);
    phone().mediation.closesBeforeReward = dice_.oneIn(2);
    // Includes 32 January, a day that does not exist; below, the header may hold no date at all,
    // or the whole answer may be missing.
    const std::string date = join("Mon, ", dice_.between(10, 32), " Jan 2024 12:00:00 GMT");
    phone().http.answer = {{"date", dice_.oneIn(8) ? "yesterday" : date}};
    if (dice_.oneIn(8))
        phone().http.answer.reset();
}

void HostilePlayer::restart(bool asksForLogin) {
    trace("restart");
    // Surveyed within the launch, before any move can choose from the new scene.
    relaunch([&](Phone& launched) {
        explorer_.survey(launched.stage.scene);
        StoreLoginManager::Instance->商店登录状态 = asksForLogin;
    });
    phone().stage.root.everyFrame([this] { noteStep(); });
}

void HostilePlayer::resumeOrBegin() {
    // The die is thrown only if slot 1 holds a save.
    if (CunDangManager::存档文件是否存在(1) && dice_.oneIn(3))
        return load(1);
    trace("begin anew");
    start_.plunge(*this, dice_);
}

void HostilePlayer::findWayHome() {
    trace("look for the way home");
    // The start screen counts as home too, so callers that need the main screen must still ask for
    // it.
    for (int moves = 0; !atMainScreen() && !atStartScreen(); ++moves) {
        if (moves == kMovesToFindAWay)
            throw std::runtime_error("a screen with no way on");
        // One move in five waits, two touch something and two go back; where back() cannot, a
        // touch takes its place.
        if (dice_.oneIn(5))
            idle();
        else if (dice_.oneIn(2) || !back())
            touchSomething();
        audit();
    }
}

// Stops early, without a fault, once something else covers the main screen.
void HostilePlayer::checkThatDaysPass(int days) {
    const TimeManager& time = *TimeManager::Instance;
    trace("let days pass from", time.dateText());
    for (; days > 0 && atMainScreen(); --days) {
        // The day of the month is enough to compare, as the next day always has another number.
        const int yesterday = time.日;
        // The first tap on a date that a panel has held may only bring the label up to date.
        for (int tries = 0; wait(time.流逝速度()), time.日 == yesterday && atMainScreen(); ++tries) {
            // Reached after three waits and two taps on the date.
            if (tries == 2)
                throw std::runtime_error("no way on: the main screen is clear, but the date stands still");
            tap(time.dateText());
        }
        audit();
    }
}

void HostilePlayer::checkSaveAndLoad() {
    trace("save, load and save");
    // Read before the restart, which replaces the manager that knows it.
    const int slot = CunDangManager::Instance->操作档号;
    save();
    const std::string before = savedBytes(slot);
    restart(false);
    load(slot);
    if (!atMainScreen())
        throw std::runtime_error("a game that was saved on the main screen does not load to it");
    save();
    // No day passes between the two saves, so any difference was lost or altered on the way
    // through the file.
    if (savedBytes(slot) != before)
        throw std::runtime_error("saving, loading and saving again gave different bytes");
}

void HostilePlayer::audit() {
    checkNumbers();
    for (int slot = 1; slot <= CunDangManager::kSlotCount; ++slot) {
        // Slots count from 1 and the array from 0.
        std::string& seen = saves_.at(slot - 1);
        auto bytes = platform::storage::read(CunDangManager::pathOf(slot));
        // Only bytes that changed since the last look are decoded, which keeps an audit after
        // every move affordable.
        if (!bytes || *bytes == seen)
            continue;
        seen = *std::move(bytes);
        const auto record = SaveManager::fromBytes(seen);
        if (!record)
            throw std::runtime_error(join("the game wrote a save that it refuses, in slot ", slot));
        // Reading may not mend or drop anything: written out again, the record must give the very
        // same bytes.
        if (record->toBytes() != seen)
            throw std::runtime_error(join("the save in slot ", slot, " changes by being read"));
    }
}

void HostilePlayer::press(ui::Button& button) {
    ++taps_;
    if (traces_) {
        // Read before the tap, which may change or remove the button.
        const Texts captions = captionsOf(button);
        trace("tap", captions.empty() ? "" : captions.front().substr(0, captions.front().find('\r')));
    }
    TestPlayer::press(button);
}

void HostilePlayer::noteStep() {
    ++steps_;
    const TimeManager& time = *TimeManager::Instance;
    const std::array today{time.年, time.月, time.日};
    // Adds 1 if the date differs from the one at the last step, whether it went forward or, by a
    // load, back. Several days within one step count once, and the first step counts too, as date_
    // starts at zeros.
    days_ += today != date_;
    date_ = today;
}

void HostilePlayer::trace(std::string_view what, std::string_view detail) const {
    if (traces_)
        std::cout << "  " << taps_ << ' ' << what << ' ' << detail << std::endl;
}
