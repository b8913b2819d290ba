/*
 * Prepares a siege on top of the given base and offers the steps by which a player musters for it.
 * SetUp founds a faction, overwrites its supplies, both garrisons and the target's defences with
 * known values, declares war and walks to the target. From there `openMuster` comes first, and the
 * other steps tap their way through what it opens. The accessors look their object up at each
 * call.
 */
#pragma once

#include "City/BattleCityManager.h"
#include "Faction/Army.h"
#include "support/GameTest.h"

/// Adds to a test, or to a tour, a founder at war with the lord of a city next door.
template <class Base>
class SiegeParty : public Base {
protected:
    // A founder starts in one of the cities 1079 to 1083, so the target is never the capital.
    static constexpr int kTargetId = 1078;
    static constexpr Amount kMoney = 2'000'000;
    static constexpr Amount kGrain = 500'000;
    static constexpr Amount kEngines = 4;
    static constexpr Troops kHomeTroops{9000, 8000, 7000, 6000};

    /// Stops at the target's detail panel.
    void SetUp() override {
        // `this->` is needed because Base is a template parameter: without it the compiler would
        // not look for these names in the base.
        this->startGame(kFounder);
        realm().钱 = kMoney;
        realm().粮 = kGrain;
        realm().攻城车 = realm().抛石机 = kEngines;
        station(capital(), kHomeTroops);
        station(target(), {1000, 900, 800, 700});
        target().城防值 = 1000;
        target().箭塔数 = 2;
        // The last tap below finds the city by this name, and a tap throws unless exactly one
        // button answers to it.
        target().城池名称 = "敌城";
        ShiLiData::setRelation(kOwnFactionId, target().归属势力, ShiLiData::kWarRelation);
        this->tap("城池");
        this->tap("敌城");
    }

    void openMuster() {
        this->tap("攻城");
        this->tapAndConfirm("调集兵将");
    }

    void draw(const 城池属性& city, Troops troops) {
        this->tap("从各城调兵");
        this->tap(city.城池名称);
        // The index ties each count to its entry in `kTroopTypes`, so both have to keep one order.
        // A count of zero is typed and tapped as well.
        for (std::size_t type = 0; type < troops.size(); ++type) {
            this->type(join(troops[type]));
            this->tap(join("调", kTroopTypes[type].name));
        }
        this->back();
        this->back();
    }

    void takeEngines(int rams, int catapults) {
        // For two rams and one catapult this taps ＋ beside the rams twice, then beside the
        // catapults once.
        for (int taken = 0; taken < rams + catapults; ++taken)
            this->tapBeside(taken < rams ? "攻城车" : "抛石机", "＋");
    }

    void enlist(std::string_view general) {
        this->tap("武将");
        this->tap(general);
        this->tap("参战");
        this->back();
        this->back();
    }

    void appoint(std::string_view post, std::string_view general) {
        this->tap(post);
        this->tap(general);
        this->back();
    }

    static BattleCityManager& siege() { return *BattleCityManager::Instance; }
    static 势力属性& realm() { return *playerFaction(); }
    static 城池属性& capital() { return *findCity(player().我的位置); }
    static 城池属性& target() { return *findCity(kTargetId); }

    static Troops troopsOf(const 城池属性& city) { return {city.步兵, city.弓兵, city.骑兵, city.水军}; }
    static void station(城池属性& city, Troops troops) {
        // `tie` makes a tuple of references to the four fields, and `tuple_cat` turns the counts
        // into a tuple that can be assigned to it. The order has to match `troopsOf`.
        std::tie(city.步兵, city.弓兵, city.骑兵, city.水军) = std::tuple_cat(troops);
    }
};
