/*
 * Walks the city screens as a commoner, as a lord and with extreme values, taking a picture at
 * each stop. The two governing tests first hand a city to the player's faction through annex(),
 * then share governedCity() for the round of its panels.
 */
#include "view/Tour.h"

namespace {

class CitiesTour : public Tour {
protected:
    /// Gives the player 河内, with a general in it.
    static 城池属性& annex() {
        城池属性& city = *findCity(1002);
        city.归属势力 = generals().front().归属势力 = kOwnFactionId;
        generals().front().位置 = city.城池序号;
        return city;
    }

    // Starts on a screen that lists the city and ends on its detail panel, so the caller can go on
    // from there. Leaving the transport panel takes two steps back, because it lies behind the
    // list of destinations.
    void governedCity(const std::string& name, const std::string& suffix) {
        tap(name);
        shot("city-detail" + suffix);
        tap("内政");
        shot("city-affairs" + suffix);
        back();
        tap("军营");
        shot("city-barracks" + suffix);
        back();
        tap("运输");
        shot("city-destinations" + suffix);
        tap(name);
        shot("city-transport" + suffix);
        back();
        back();
        tap("更名");
        shot("city-renaming" + suffix);
        back();
    }
};

TEST_F(CitiesTour, AsACommoner) {
    startGame();
    tap("城池");
    shot("cities");
    tap("河南");
    shot("city-member");
    back();
    tap("涿郡");
    shot("city-stranger");
    back();
    tap("局势");
    shot("cities-situation");
    choose("公孙度");
    shot("cities-situation-other");
    back();
    tap("玩法");
    shot("cities-help");
}

TEST_F(CitiesTour, AsALord) {
    startGame(kFounder);
    annex();
    tap("城池");
    governedCity("河内", "");
    tap("驻将");
    shot("city-garrison");
    tap(generals().front().武将名称);
    shot("city-garrison-general");
}

TEST_F(CitiesTour, GreatSumsAndLongNames) {
    startGame({.faction = "自立势力", .office = "文官", .surname = "夏侯", .givenName = "长生不老万寿无疆"});
    城池属性& city = annex();
    city.城池名称 = "天下第一固若金汤万年不破之城";
    city.太守序号 = kPlayerId;
    city.城池等级 = 10;
    city.城防值 = 8000;
    city.钱财 = city.粮草 = city.人口 = city.步兵 = city.水军 = 9'999'999'999'999'999;
    tap("城池");
    tap("局势");
    shot("cities-situation-extreme");
    back();
    shot("cities-extreme");
    // The reference still refers to the game's own city, so this passes the new name, the one that
    // is on screen by now.
    governedCity(city.城池名称, "-extreme");
}

} // namespace
