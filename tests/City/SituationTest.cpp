/*
 * Drives the 局势 panel and the rules of reach through a running game: the city counts of a faction,
 * the colour a province takes from its owners, and the provinces and cities within the player's
 * reach. The last test measures the outlines of the provinces' pictures against each other and
 * demands the same borders from the rules, which is what the geometry helpers serve. Colours,
 * outlines and reach are matched by one province index, starting at 0.
 */
#include "support/GameTest.h"

#include "City/CityManager.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using Outline = std::vector<std::pair<double, double>>;

/// The outline of a province's picture: one path of absolute points, "M x y x y ... z".
Outline outlineOf(const std::string& art) {
    // A file that cannot be opened leaves the text empty, so a wrong art name ends in the
    // exception below.
    std::ifstream file(ORVELLE_SOURCE_DIR "/Assets/Art/" + art + ".svg");
    std::stringstream text;
    text << file.rdbuf();
    std::smatch path;
    const std::string svg = text.str();
    // Between M and z only digits, points, minus signs and spaces may stand, so a curve, a comma
    // or a second subpath fails the search instead of yielding a wrong outline. The space before d
    // keeps an id attribute from matching.
    if (!std::regex_search(svg, path, std::regex(R"( d="M([-0-9. ]+)z")")))
        throw std::runtime_error(art + " is not one closed path of points");
    std::istringstream numbers(path[1].str());
    Outline outline;
    for (double x = 0, y = 0; numbers >> x >> y;)
        outline.emplace_back(x, y);
    return outline;
}

// Projects the point onto each edge and keeps the least distance. For the edge from (0,0) to
// (10,0), the point (5,3) projects at 50/100 = 0.5 and lies 3 away. An empty outline gives
// infinity, so it borders nothing.
double distanceToOutline(std::pair<double, double> point, const Outline& outline) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t at = 0; at < outline.size(); ++at) {
        const auto [ax, ay] = outline[at];
        // The modulo joins the last point to the first, the edge that z draws.
        const auto [bx, by] = outline[(at + 1) % outline.size()];
        const double dx = bx - ax;
        const double dy = by - ay;
        // Clamping keeps the foot on the edge: (13,4) would project at 1.3, is taken at 1, and so
        // lies 5 from the corner (10,0).
        const double along =
            std::clamp(((point.first - ax) * dx + (point.second - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest =
            std::min(nearest, std::hypot(point.first - ax - along * dx, point.second - ay - along * dy));
    }
    return nearest;
}

/// Two shapes border where a stretch of one outline, two successive points, lies on the other: a corner is
/// not enough.
bool shareABorder(const Outline& one, const Outline& other) {
    constexpr double kTolerance = 0.5;
    // Tests the points of the first outline alone, so the answer can depend on the order of the
    // arguments: a long edge may have its ends off the other shape while that shape's shorter edge
    // lies wholly on it. The caller therefore asks both ways.
    for (std::size_t at = 0; at < one.size(); ++at)
        if (distanceToOutline(one[at], other) <= kTolerance &&
            distanceToOutline(one[(at + 1) % one.size()], other) <= kTolerance)
            return true;
    return false;
}

using Situation = GameTest;

TEST_F(Situation, CountsTheCitiesOfTheChosenFaction) {
    startGame();
    tap("城池");
    tap("局势");
    EXPECT_EQ(CityManager::Instance->城池局势_局势详情.text(), "总城池:32/99\r\n"
                                                               "司州:7/7      幽州:0/10\r\n"
                                                               "并州:0/9      冀州:0/9\r\n"
                                                               "雍州:0/4      凉州:0/6\r\n"
                                                               "兖州:8/8      青州:6/6\r\n"
                                                               "豫州:6/6      徐州:5/5\r\n"
                                                               "扬州:0/6      荆州:0/7\r\n"
                                                               "交州:0/7      益州:0/9");
    choose("张鲁");
    EXPECT_THAT(screen(),
                AllOf(HasSubstr("总城池:1/99\n"), HasSubstr("司州:0/7\n"), HasSubstr("益州:1/9\n")));
    back();
    tap("局势");
    EXPECT_TRUE(sees("总城池:32/99")) << "it opens on the player's faction";
}

TEST_F(Situation, AProvinceTakesTheColourOfItsWeightiestFaction) {
    startGame();
    const CityManager& towns = *CityManager::Instance;
    // The cities are edited directly, so the panel is opened anew before each reading.
    const auto colourOfYongzhou = [&] {
        tap("局势");
        back();
        return towns.Mapimgs[4].style().color;
    };
    tap("城池");
    // 雍州 has four cities of equal weight, all of faction 5.
    findCity(1036)->归属势力 = findCity(1037)->归属势力 = 2;
    EXPECT_EQ(colourOfYongzhou(), towns.MapColors[5]) << "a tie goes to the later faction";
    findCity(1038)->归属势力 = 9;
    EXPECT_EQ(colourOfYongzhou(), towns.MapColors[2]);
    // Faction 2 still holds two cities here against the one of faction 9.
    findCity(1038)->势力值 = 501;
    EXPECT_EQ(colourOfYongzhou(), towns.MapColors[9]) << "weight counts, not the number of cities";
    EXPECT_EQ(towns.Mapimgs[0].style().color, towns.MapColors[1]);
}

TEST_F(Situation, ReachEndsAtTheBorderingProvinces) {
    const auto reach = [] {
        std::vector<int> provinces;
        // Runs from one below the valid indexes to one past them, so an index out of range that
        // counted as reached would show in the list.
        for (int province = -1; province <= kProvinceCount; ++province)
            if (CityManager::计算玩家城池归属州相邻逻辑(province))
                provinces.push_back(province);
        return provinces;
    };
    startGame();
    for (城池属性& city : cities())
        city.归属势力 = 2;
    EXPECT_THAT(reach(), IsEmpty());

    findCity(1036)->归属势力 = player().势力序号;
    EXPECT_THAT(reach(), ElementsAre(4, 5));
    EXPECT_TRUE(CityManager::返回城池相邻结果(1037));
    EXPECT_FALSE(CityManager::返回城池相邻结果(1001));

    findCity(1001)->归属势力 = player().势力序号;
    // Reach adds up over the cities held: 4 and 5 stay in the list because 1036 is still the
    // player's.
    EXPECT_THAT(reach(), ElementsAre(0, 2, 3, 4, 5, 6, 8, 11, 13));
    EXPECT_FALSE(CityManager::返回城池相邻结果(1100));
}

TEST_F(Situation, ProvincesBorderInTheRulesWhereTheyDoOnTheMap) {
    startGame();
    tap("城池");
    tap("局势");
    const auto name = [](int province) { return std::string(kProvinceNames.at(province)); };
    std::vector<Outline> shapes;
    for (const ui::Image& shape : CityManager::Instance->Mapimgs)
        shapes.push_back(outlineOf(shape.art()));
    std::set<std::string> onTheMap;
    // Asking both ways makes the set symmetric, so a rule that leads from one province to another
    // but not back fails the comparison below.
    for (int one = 0; one < kProvinceCount; ++one)
        for (int other = 0; other < kProvinceCount; ++other)
            if (one != other &&
                (shareABorder(shapes[one], shapes[other]) || shareABorder(shapes[other], shapes[one])))
                onTheMap.insert(name(one) + "→" + name(other));
    // Stops here if the geometry found next to nothing, before the comparison blames the rules for
    // it.
    ASSERT_THAT(onTheMap, SizeIs(testing::Gt(20)));

    // The player holds the cities of one province at a time, and reaches from there.
    std::set<std::string> inTheRules;
    for (int home = 0; home < kProvinceCount; ++home) {
        // Deals out all cities again, so that none of the previous home stays with the player.
        for (城池属性& city : cities())
            city.归属势力 = city.归属州 == home ? player().势力序号 : 2;
        EXPECT_TRUE(CityManager::计算玩家城池归属州相邻逻辑(home)) << name(home);
        for (int province = 0; province < kProvinceCount; ++province)
            if (province != home && CityManager::计算玩家城池归属州相邻逻辑(province))
                inTheRules.insert(name(home) + "→" + name(province));
    }
    std::vector<std::string> mapOnly;
    std::vector<std::string> rulesOnly;
    // set_difference needs sorted ranges, which std::set provides by its iteration order.
    std::ranges::set_difference(onTheMap, inTheRules, std::back_inserter(mapOnly));
    std::ranges::set_difference(inTheRules, onTheMap, std::back_inserter(rulesOnly));
    EXPECT_THAT(mapOnly, IsEmpty()) << "borders drawn on the map that the rules leave out";
    EXPECT_THAT(rulesOnly, IsEmpty()) << "borders in the rules that the map does not draw";
}

} // namespace
