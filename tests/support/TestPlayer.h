#pragma once

#include "support/Draws.h"
#include "support/Phone.h"
#include "support/Reading.h"
#include "support/TemporaryFolder.h"

/// The choices on the creation form, as they read there.
struct Character {
    std::string faction = "曹操";
    std::string office = "不任官职";
    std::string province = "司州";
    std::string background = "农夫之后";
    std::string surname = "林";
    std::string givenName = "远";
    std::string courtesyName = "子安";
    bool lordsAttack = false;
};

inline const Character kCommoner{};
inline const Character kOfficial{.office = "文官"};
/// Starts in one of the cities 1079 to 1083: `player().我的位置` tells which.
inline const Character kFounder{.faction = "自立势力", .office = "武官", .province = "荆州"};

/// Plays the real scene as a person would. Whatever a finger could not do throws, and so fails the test.
class TestPlayer {
public:
    explicit TestPlayer(std::uint64_t seed = 1);
    virtual ~TestPlayer();

    // Fingers

    /// Taps the one button or row within reach that shows this text, as a whole or as one of its lines.
    void tap(std::string_view caption);
    /// Of several buttons with one caption, taps that which stands closest to another text.
    void tapBeside(std::string_view landmark, std::string_view caption);
    /// Taps a button and confirms the dialog that it opens.
    void tapAndConfirm(std::string_view caption);
    /// Replaces the text of the one input within reach.
    void type(std::string text);
    void type(std::string_view placeholder, std::string text);
    void type(ui::Input& input, std::string text);
    /// Chooses an option in the one dropdown within reach that has it.
    void choose(std::string_view option);
    /// Escape. False where the panel in front has no such way out.
    bool back();
    /// Presses Escape until it does no more.
    void backOut();

    // Eyes. Colour markup is left out.

    bool canTap(std::string_view caption);
    /// The one button within reach that shows this text.
    ui::Button& buttonCalled(std::string_view caption);
    /// Every text that no panel covers, each followed by a line feed.
    std::string screen();
    bool sees(std::string_view text) { return screen().find(text) != std::string::npos; }
    /// The uncovered list rows, as "cell | cell | cell".
    Texts rows();
    /// The toasts that the last action raised.
    const Texts& toasts() const { return toasts_; }
    /// The system prompts that the last action raised, oldest first.
    const Texts& prompts() const { return prompts_; }
    /// The question of the dialog in front; empty when there is none.
    std::string question();
    static std::string log();

    // Time

    void wait(platform::Milliseconds time);
    /// Lets that many days pass, dismissing notices before each. Those of the last day stay open.
    void passDays(int days);
    /// Sets the calendar to the eve of a day of this year, or of the next for 1 January, and lets it dawn.
    void dawn(int month, int day);
    /// Closes prompts and interstitials, and declines supplies, until none is left.
    void dismissNotices();

    // Ads. Each of these throws unless such an ad is playing.

    void watchVideo();
    void skipVideo();
    /// Leaves the prompts beneath it open.
    void closeInterstitial();

    // Shortcuts

    /// Fills in the form and creates the character, stopping at the choice of a slot.
    void create(const Character& character);
    /// From the start screen to the main screen, saved in slot 1.
    void startGame(const Character& character = kCommoner);
    /// From the main screen to the main screen.
    void save();
    /// From the start screen.
    void load(int slot = 1);
    /// Kills the game and starts it again with the same saves. `prepare` runs just before it starts.
    void relaunch(const std::function<void(Phone&)>& prepare = {});
    /// Runs one rule by itself, as a step of its own, where a whole day would hide its effect.
    void run(const ui::Action& rule);

    Phone& phone() { return *phone_; }

    Draws draws;

protected:
    // The tours replace these with real clicks and keys.
    virtual void press(ui::Button& button);
    virtual void enter(ui::Input& input, std::string text);
    virtual void pick(ui::Dropdown& dropdown, int option);
    virtual bool escape();

private:
    template <class Control, class Predicate>
    std::vector<Control*> withinReach(Predicate matches);
    template <class Control>
    Control& theOnly(const std::vector<Control*>& candidates, std::string_view wanted);
    std::vector<ui::Button*> buttonsCalled(std::string_view caption);
    /// Runs an action of the player's, noting the toasts and prompts that it raises.
    void act(const ui::Action& action);
    void noteNotices();
    /// Taps the button that leaves an ad, and lets the next ad load.
    void leaveAd(std::string_view caption);

    TemporaryFolder dataFolder_;
    std::optional<Phone> phone_;
    bool acting_ = false;
    Texts toasts_;
    Texts prompts_;
    std::vector<ui::NodePtr> noted_;
};
