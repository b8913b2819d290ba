/*
 * Collects the modal panels that a test has checked and finds those that none has. A lasting panel
 * is known by its index in scenePanels(), a passing one by its caption, and both go as words into
 * one set. The destructor writes the set to a file named after the running test, and
 * missingFromEveryTour() joins those files. Both sides must meet the scene's panels in the same
 * order, or the indices no longer match.
 */
#include "view/PanelRoll.h"

#include "Core/Lookup.h"
#include "Core/Text.h"
#include "platform/Stage.h"
#include "support/Reading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

/// The panels that exist only while they are open, each by its name or by a text that only it shows.
constexpr std::array<std::string_view, 8> kPassingPanels{
    "系统提示框", "提示对话框", "随机事件模板", "放弃奖励", "关闭广告", "广告偏好", "商店账号", "年龄确认",
};

bool isModal(const ui::Node* node) {
    const auto* panel = dynamic_cast<const ui::Panel*>(node);
    return panel && panel->modal;
}

/// The scene's panels in their order, without those that only hold others and are never seen themselves.
std::vector<ui::Node*> scenePanels() {
    std::vector<ui::Node*> panels;
    ui::Stage::Instance->scene.visit([&](ui::Node& node) {
        // A modal panel without children is left out too, since all_of holds for an empty list.
        if (isModal(&node) && !std::ranges::all_of(node.children(), isModal, &ui::NodePtr::get))
            panels.push_back(&node);
        return true;
    });
    return panels;
}

std::string describe(ui::Node& panel) {
    constexpr std::size_t kEnough = 60;
    std::string texts;
    panel.visit([&](ui::Node& node) {
        // The size, in bytes, is checked before adding, so the last text goes in whole: at 59
        // another is still added, at 60 none.
        if (const std::string text = textOf(node); !text.empty() && texts.size() < kEnough)
            texts += text + ' ';
        return true;
    });
    return texts;
}

std::string fileOf(const testing::TestInfo& test) {
    return join(ORVELLE_PANEL_ROLL, "/", test.test_suite_name(), ".", test.name());
}

/// Only tests that still exist are asked, so what a removed tour left behind does not count.
std::set<std::string> tickedByAnyTour() {
    std::set<std::string> ticked;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int number = 0; number < all.total_test_suite_count(); ++number) {
        const testing::TestSuite& suite = *all.GetTestSuite(number);
        for (int test = 0; test < suite.total_test_count(); ++test) {
            // A test that left no roll has no file, and the unopened stream yields no words.
            std::ifstream file(fileOf(*suite.GetTestInfo(test)));
            ticked.insert(std::istream_iterator<std::string>(file), {});
        }
    }
    return ticked;
}

} // namespace

// Must happen while a test runs, since current_test_info() is null outside one. Opening the file
// empties it, so a rerun replaces that test's earlier roll.
PanelRoll::~PanelRoll() {
    std::filesystem::create_directories(ORVELLE_PANEL_ROLL);
    std::ofstream file(fileOf(*testing::UnitTest::GetInstance()->current_test_info()));
    std::ranges::copy(ticked_, std::ostream_iterator<std::string>(file, "\n"));
}

void PanelRoll::tick(ui::Panel& panel) {
    const std::vector<ui::Node*> panels = scenePanels();
    if (const auto place = std::ranges::find(panels, &panel); place != panels.end())
        ticked_.insert(join(place - panels.begin()));
    for (const std::string& caption : captionsOf(panel))
        if (contains(kPassingPanels, caption))
            ticked_.insert(caption);
}

std::vector<std::string> PanelRoll::missingFromEveryTour() {
    const std::set<std::string> ticked = tickedByAnyTour();
    std::vector<std::string> missing;
    // The place advances for ticked panels too, to stay the index that tick() wrote: with 0 and 2
    // ticked of three, only panel 1 is described.
    for (int place = 0; ui::Node * panel : scenePanels())
        if (!ticked.contains(join(place++)))
            missing.push_back(describe(*panel));
    for (const std::string_view name : kPassingPanels)
        if (!ticked.contains(std::string(name)))
            missing.emplace_back(name);
    return missing;
}
