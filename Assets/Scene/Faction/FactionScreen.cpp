/*
 * Assembles the faction sheet: standing, treasury, troops and armoury first, then a grid of
 * entries, then the sub-panels nested as its children. An entry builds nothing itself; it calls a
 * manager method, while the panels are already part of the sheet. ShiLiManager supplies the
 * display members shown here, and the career managers handle the entries for affairs, office and
 * rank.
 */
#include "Scene/Screens.h"

#include "Career/GuanZhiManager.h"
#include "Career/JueWeiManager.h"
#include "Faction/ShiLiManager.h"
#include "Scene/Career/CareerPanels.h"
#include "Scene/Common.h"
#include "Scene/Faction/GovernmentPanels.h"

namespace scene {
namespace {

// The tiles and titles are bound to display members of ShiLiManager, so this card computes
// nothing; a wrong figure has to be traced to where the manager sets that member.
Element standing(ShiLiManager& realm) {
    return card({
        row({
            emblem("faction").tone(Tone::Cinnabar),
            column({
                title(realm.势力界面_势力名),
                column(realm.势力内政皇帝代数文本, {note(realm.势力内政皇帝代数显示)}),
            }).gap(Space::None).place(Align::Center).weight(2),
            tile(realm.势力界面_首府),
            tile(realm.势力界面_赋税).width(44),
        }),
        rule(),
        row({
            tile(realm.势力界面_军心).tone(Tone::Jade),
            tile(realm.势力界面_民心).tone(Tone::Jade),
            tile(realm.势力界面_繁荣).tone(Tone::Jade),
            tile(realm.势力界面_稳定).tone(Tone::Jade),
        }),
        row({tile(realm.势力界面_总人口), tile(realm.势力界面_总兵力)}),
    }).gap(Space::Tight);
}

Element entries() {
    // The entries for 内政, 军事, 外交, 精通, 扩张, 捐献 and 玩法 name the same method that the matching panel
    // passes to onClose, so that one method has to serve for both opening and closing.
    return grid(4, {
        entry("govern", "内政", &ShiLiManager::控制内政界面显示),
        entry("army", "军事", &ShiLiManager::控制军事界面显示),
        entry("diplomacy", "外交", &ShiLiManager::控制外交界面显示),
        entry("mastery", "精通", &ShiLiManager::控制精通界面显示),
        entry("expand", "扩张", &ShiLiManager::控制扩张界面显示),
        entry("affairs", "官员事务", &GuanZhiManager::控制官员事务界面显示),
        entry("throne", "君主事务", &GuanZhiManager::控制领导事务界面显示),
        entry("office", "官职", &GuanZhiManager::打开官职界面),
        entry("rank", "爵位", &JueWeiManager::控制爵位界面显示),
        entry("donate", "捐献", &ShiLiManager::控制钱粮捐献界面显示),
        entry("scroll", "玩法", &ShiLiManager::控制介绍界面显示),
    }).gap(Space::Tight);
}

Element help(ShiLiManager& realm) {
    // The figures in these passages, such as 20 and 50 pending affairs or 50 cities, are typed
    // text and not joined from constants, so a change to a rule must be repeated here by hand.
    return helpSheet(realm.势力玩法介绍界面, "势力玩法", &ShiLiManager::控制介绍界面显示, {
        {"身份", "百姓与官员依附于一方诸侯，可以任职、升爵、捐献钱粮。诸侯与皇帝执掌内政、军事与外交。"},
        {"钱粮", "每月初一，各城按人口纳钱、按农业纳粮。轻赋可聚人口、得民心；重赋收入更多，却伤民心、繁荣与稳定。"},
        {"养兵", "士卒每日食粮，每月领俸，皆由府库支出。欠粮欠俸，军心便会动摇。"},
        {"事务", "官员与君主每月都有事务待办。积压到20件便有惩罚；到50件，官员贬为庶民，君主大权旁落。"},
        {"存亡", "城池尽失、府库枯竭或人心丧尽，势力便会灭亡。所属势力灭亡，此生也随之终结。"},
        {"问鼎", "官至顶级、爵至王，官员可以自立；诸侯再据有50座城池，便可称帝，进而征服四夷。"},
    });
}

} // namespace

Element factionScreen() {
    ShiLiManager& realm = *ShiLiManager::Instance;
    return sheet(realm.势力界面, "势力", onClose(&ShiLiManager::控制势力界面显示), {
        standing(realm),
        row({
            column({
                card({ledger(realm.势力界面_府库)}),
                card({ledger(realm.势力界面_各兵种兵力)}),
            }).weight(1.2F),
            card({ledger("武库"), ledger(realm.势力界面_武库武备)}).gap(Space::Tight),
        }),
        actions({entries()}),
        internalAffairsPanel(),
        masteriesPanel(),
        expansionPanel(),
        donationPanel(),
        militaryScreen(),
        diplomacyScreen(),
        help(realm),
        officialsAffairsPopup(),
        rulersAffairsPopup(),
        officePopup(),
        rankPopup(),
    });
}

} // namespace scene
