/*
 * Plays the game through what its screen shows. A gesture looks for its control among the nodes
 * that nothing covers, insists on exactly one match, and goes through `press`, `enter`, `pick` or
 * `escape`, which subclasses may replace. Gestures run inside `act`, whose outermost call clears
 * the collected toasts and prompts, so a helper made of several gestures reports what all of them
 * raised. The notices are collected by a hook that `relaunch` sets on the stage of each new phone.
 */
#include "support/TestPlayer.h"

#include "Career/SuiJiShiJianManager.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/Text.h"
#include "Core/TiShiDst.h"
#include "Core/TimeManager.h"
#include "platform/local/AdPage.h"

#include <stdexcept>

namespace {

using platform::local::AdPage;

// Only an ad that is itself in front counts, not one beneath another panel.
bool isPlaying(AdPage::Format format) {
    const auto* ad = ui::as<AdPage>(ui::Stage::Instance->front());
    return ad && ad->format() == format;
}

} // namespace

// `draws` and the data folder are declared before the phone, so they exist when the first launch
// begins and outlive the phone at the end.
TestPlayer::TestPlayer(std::uint64_t seed) : draws(seed) {
    relaunch();
}

TestPlayer::~TestPlayer() = default;

template <class Control, class Predicate>
std::vector<Control*> TestPlayer::withinReach(Predicate matches) {
    std::vector<Control*> controls;
    for (ui::Node* node : phone_->stage.uncovered())
        if (auto* control = ui::as<Control>(node); control && matches(*control))
            controls.push_back(control);
    return controls;
}

template <class Control>
Control& TestPlayer::theOnly(const std::vector<Control*>& candidates, std::string_view wanted) {
    // No match and several matches both fail: a test has to name its control without ambiguity.
    if (candidates.size() != 1)
        throw std::runtime_error(join(std::ssize(candidates), " controls within reach answer to \"", wanted,
                                      "\". The screen shows:\n", screen()));
    return *candidates.front();
}

std::vector<ui::Button*> TestPlayer::buttonsCalled(std::string_view caption) {
    return withinReach<ui::Button>([&](ui::Button& button) { return contains(captionsOf(button), caption); });
}

void TestPlayer::tap(std::string_view caption) {
    // The search runs inside the action, so even a tap that finds nothing has cleared the toasts
    // of the previous one.
    act([&] { press(buttonCalled(caption)); });
}

void TestPlayer::tapBeside(std::string_view landmark, std::string_view caption) {
    std::vector<ui::Button*> closest;
    int shortest = std::numeric_limits<int>::max();
    // Distance is the number of steps up from a button to the first node whose subtree shows the
    // landmark. With a ＋ in each of two rows of a list, the one in the landmark's row gets there
    // after one step, the other only at the list, after two.
    for (ui::Button* button : buttonsCalled(caption)) {
        int distance = 0;
        ui::Node* group = button;
        for (; group && !contains(captionsOf(*group), landmark); group = group->parent())
            ++distance;
        // A button with no such ancestor is passed over. One at an equal distance is kept, so a
        // tie makes `theOnly` throw instead of picking either.
        if (!group || distance > shortest)
            continue;
        if (distance < shortest)
            closest.clear();
        shortest = distance;
        closest.push_back(button);
    }
    act([&] { press(theOnly(closest, join(caption, " beside ", landmark))); });
}

void TestPlayer::tapAndConfirm(std::string_view caption) {
    // One action spans both taps, so the toasts of the first are still there for the message below
    // and for the test afterwards.
    act([&] {
        tap(caption);
        if (question().empty())
            throw std::runtime_error(
                join("\"", caption, "\" asked nothing. ", toasts_.empty() ? "" : toasts_[0]));
        tap("确定");
    });
}

void TestPlayer::type(std::string text) {
    type(theOnly(withinReach<ui::Input>([](ui::Input&) { return true; }), "any input"), std::move(text));
}

void TestPlayer::type(std::string_view placeholder, std::string text) {
    const auto inputs =
        withinReach<ui::Input>([&](ui::Input& input) { return input.placeholder == placeholder; });
    type(theOnly(inputs, placeholder), std::move(text));
}

void TestPlayer::type(ui::Input& input, std::string text) {
    // A test may pass an input that it holds itself, which has not gone through the search for
    // reachable controls.
    if (!phone_->stage.canReach(input))
        throw std::runtime_error(join("the input \"", input.placeholder, "\" is out of reach"));
    act([&] { enter(input, std::move(text)); });
}

void TestPlayer::choose(std::string_view option) {
    const auto offers = [&](ui::Dropdown& dropdown) { return contains(dropdown.options(), option); };
    ui::Dropdown& dropdown = theOnly(withinReach<ui::Dropdown>(offers), option);
    const Texts& options = dropdown.options();
    // The option is sure to be found, since the dropdown was picked for offering it. Of equal
    // options the first is taken.
    const auto index = std::find(options.begin(), options.end(), option) - options.begin();
    act([&] { pick(dropdown, static_cast<int>(index)); });
}

bool TestPlayer::back() {
    bool closed = false;
    act([&] { closed = escape(); });
    return closed;
}

void TestPlayer::backOut() {
    act([&] {
        // Ends once an Escape leaves the same panel in front. `before` starts as null, so a panel
        // that is open gets at least one Escape.
        for (const ui::Panel* before = nullptr; before != phone_->stage.front();) {
            before = phone_->stage.front();
            escape();
            // Escape would only cancel the question and ask it again, for ever.
            if (!question().empty())
                throw std::runtime_error(join("the way out asks: ", question()));
        }
    });
}

void TestPlayer::press(ui::Button& button) {
    phone_->stage.tap(button);
}

void TestPlayer::enter(ui::Input& input, std::string text) {
    phone_->stage.type(input, std::move(text));
}

void TestPlayer::pick(ui::Dropdown& dropdown, int option) {
    phone_->stage.choose(dropdown, option);
}

bool TestPlayer::escape() {
    return phone_->stage.back();
}

ui::Button& TestPlayer::buttonCalled(std::string_view caption) {
    return theOnly(buttonsCalled(caption), caption);
}

bool TestPlayer::canTap(std::string_view caption) {
    return !buttonsCalled(caption).empty();
}

std::string TestPlayer::screen() {
    std::string shown;
    for (const ui::Node* node : phone_->stage.uncovered())
        if (const std::string text = textOf(*node); !text.empty())
            shown += text + '\n';
    return shown;
}

Texts TestPlayer::rows() {
    Texts lines;
    for (const ui::Row* row : withinReach<ui::Row>([](ui::Row&) { return true; }))
        lines.push_back(textOf(*row));
    return lines;
}

std::string TestPlayer::question() {
    const auto* dialog = ui::as<TiShiDst>(phone_->stage.front());
    return dialog ? textOf(dialog->question) : "";
}

std::string TestPlayer::log() {
    return textOf(GameUIManager::Instance->游戏主界面_日志内容);
}

void TestPlayer::wait(platform::Milliseconds time) {
    act([&] { phone_->advance(time); });
}

void TestPlayer::passDays(int days) {
    const TimeManager& time = *TimeManager::Instance;
    act([&] {
        for (int day = 0; day < days; ++day) {
            dismissNotices();
            const int yesterday = time.日;
            // The length of a day is asked for anew on each round, so a change of speed during the
            // loop is followed.
            wait(time.流逝速度());
            if (time.日 == yesterday)
                throw std::runtime_error(
                    join("the date stays at ", time.dateText(), ". The screen shows:\n", screen()));
        }
    });
}

void TestPlayer::dawn(int month, int day) {
    TimeManager& time = *TimeManager::Instance;
    // The eve of 15 March is 14 March. The eve of 1 March falls in month (3 + 10) % 12 + 1 = 2,
    // and that of 1 January in (1 + 10) % 12 + 1 = 12.
    time.月 = day > 1 ? month : (month + 10) % 12 + 1;
    // Reads the month just set, so this has to come after the line above.
    time.日 = day > 1 ? day - 1 : TimeManager::daysInMonth(time.月);
    passDays(1);
}

void TestPlayer::dismissNotices() {
    act([&] {
        // Closing one notice may bring another to the front, so the front is looked at again each
        // time. An event card without the button that declines it ends the loop and stays open.
        for (;;) {
            if (ui::as<XTTSKDST>(phone_->stage.front()))
                tap("知道了");
            else if (ui::as<EventCard>(phone_->stage.front()) && canTap("放弃领取"))
                tap("放弃领取");
            else if (isPlaying(AdPage::Format::Interstitial))
                closeInterstitial();
            else
                return;
        }
    });
}

void TestPlayer::watchVideo() {
    if (!isPlaying(AdPage::Format::RewardedVideo))
        throw std::runtime_error(join("no video is playing. The screen shows:\n", screen()));
    act([&] {
        // Moves from timer to timer, so the wait ends as soon as the video is no longer in front.
        // It needs a timer to be pending for as long as the video plays.
        while (isPlaying(AdPage::Format::RewardedVideo))
            wait(*phone_->timers.untilNext());
    });
}

void TestPlayer::skipVideo() {
    leaveAd("放弃奖励");
}

void TestPlayer::closeInterstitial() {
    leaveAd("关闭广告");
}

void TestPlayer::leaveAd(std::string_view caption) {
    act([&] {
        tap(caption);
        // No time passes, but timers that are due at this very moment still run.
        wait(platform::Milliseconds::zero());
    });
}

void TestPlayer::create(const Character& character) {
    tap("新的游戏");
    type("姓", character.surname);
    type("名", character.givenName);
    type("字（两字）", character.courtesyName);
    // Each option finds its dropdown by its text, so exactly one dropdown within reach may offer
    // it.
    for (const std::string& option :
         {character.province, character.background, character.faction, character.office})
        choose(option);
    choose(character.lordsAttack ? "会攻打玩家" : "不会攻打玩家");
    tap("创建");
}

void TestPlayer::startGame(const Character& character) {
    create(character);
    tap("存档1");
    dismissNotices();
}

void TestPlayer::save() {
    // As a single action, the toasts raised by saving survive the step back and can be checked
    // afterwards.
    act([&] {
        tap("设置");
        tap("保存游戏");
        back();
    });
}

void TestPlayer::load(int slot) {
    tap("继续游戏");
    tap(join("存档", slot));
}

void TestPlayer::relaunch(const std::function<void(Phone&)>& prepare) {
    // The noted nodes belong to the old launch.
    noted_.clear();
    // `emplace` destroys the old phone before it builds the new one, so two launches never exist
    // side by side. The folder stays, and the saves with it.
    phone_.emplace(dataFolder_.path(), prepare);
    phone_->stage.root.everyFrame([this] { noteNotices(); });
}

void TestPlayer::run(const ui::Action& rule) {
    act([&] { phone_->stage.step(rule); });
}

void TestPlayer::act(const ui::Action& action) {
    // A nested call runs straight away and keeps the lists: `passDays` calls `wait`, and the
    // toasts of all its days add up.
    if (acting_)
        return action();
    toasts_.clear();
    prompts_.clear();
    // However the step ends: a tap of something out of reach throws, and the next act must still begin anew.
    struct Acting {
        bool& acting;
        explicit Acting(bool& flag) : acting(flag) { acting = true; }
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;
        ~Acting() { acting = false; }
    } const acting(acting_);
    action();
}

void TestPlayer::noteNotices() {
    // Toasts and system prompts sit in different layers, so both are gathered before looking for
    // new ones.
    std::vector<ui::NodePtr> notices = phone_->stage.toastLayer.children();
    const auto& canvas = GameUIManager::Instance->系统画布.children();
    notices.insert(notices.end(), canvas.begin(), canvas.end());
    for (const ui::NodePtr& notice : notices) {
        // A notice stays up for many frames but is recorded in the first that shows it, with the
        // text it has then.
        if (contains(noted_, notice))
            continue;
        if (const auto* toast = ui::as<Toast>(notice.get()))
            toasts_.push_back(textOf(toast->message));
        else if (const auto* prompt = ui::as<XTTSKDST>(notice.get()))
            prompts_.push_back(textOf(prompt->message));
    }
    // Replaced, not extended, so notices that have left the screen are forgotten.
    noted_ = std::move(notices);
}
