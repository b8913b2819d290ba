/*
 * Builds every manager in one block of memory and sets the game running. The constructor only
 * creates them; `start` then hooks up the work of each frame and opens the start screen with its
 * music, adverts and store login. Other code reaches managers through their `Instance`, so the
 * block must exist before anything is started.
 */
#include "Game.h"

#include "AdsScrpit/ChapingAd.h"
#include "AdsScrpit/MainScenes.h"
#include "AdsScrpit/RewardedAdsScript.h"
#include "AdsScrpit/bannerScenes.h"
#include "AdsScrpit/vidoeScenes.h"
#include "Career/GuanZhiManager.h"
#include "Career/JueSeManager.h"
#include "Career/JueWeiData.h"
#include "Career/JueWeiManager.h"
#include "Career/ShiShiManager.h"
#include "Career/SuiJiShiJianManager.h"
#include "City/BattleCityManager.h"
#include "City/CityManager.h"
#include "City/LordManager.h"
#include "City/XingDongManager.h"
#include "Core/CityData.h"
#include "Core/CunDangManager.h"
#include "Core/GameUIManager.h"
#include "Core/LordData.h"
#include "Core/PlayerData.h"
#include "Core/RestRictManager.h"
#include "Core/ShiLiData.h"
#include "Core/SoundManager.h"
#include "Core/TiShiManager.h"
#include "Core/TimeManager.h"
#include "Faction/FactionAi.h"
#include "Faction/LishiManager.h"
#include "Faction/ShiLiManager.h"
#include "Household/BaiYeManager.h"
#include "Household/JiaZuManager.h"
#include "Household/MaoYiManager.h"
#include "Household/ShopManager.h"
#include "Services/ChengJiuManager.h"
#include "Services/QianDaoManager.h"
#include "Services/RewardManager.h"
#include "Services/StoreLoginManager.h"
#include "platform/Stage.h"

// Members are built from top to bottom and destroyed in reverse. Moving one therefore changes
// which others exist while its constructor or destructor runs.
struct Game::Components {
    PlayerData playerData;
    CityData cityData;
    LordData lordData;
    ShiLiData shiLiData;
    TimeManager time;
    CunDangManager cunDang;
    GameUIManager gameUi;
    TiShiManager tiShi;
    SoundManager sound;

    ShiLiManager shiLi;
    FactionAi factionAi;
    LishiManager lishi;

    GuanZhiManager guanZhi;
    JueWeiData jueWeiData;
    JueWeiManager jueWei;
    JueSeManager jueSe;
    ShiShiManager shiShi;
    SuiJiShiJianManager suiJiShiJian;

    CityManager city;
    XingDongManager xingDong;
    LordManager lord;
    BattleCityManager battleCity;

    JiaZuManager jiaZu;
    BaiYeManager baiYe;
    MaoYiManager maoYi;
    ShopManager shop;

    RewardManager reward;
    QianDaoManager qianDao;
    ChengJiuManager chengJiu;
    StoreLoginManager storeLogin;

    MainScenes adStartUp;
    bannerScenes banner;
    ChapingAd interstitial;
    vidoeScenes video;
    RewardedAdsScript secondVideo;
};

Game::Game() : components_(std::make_unique<Components>()) {}

// Defined here because the unique_ptr needs the complete type of `Components` to delete it, and
// the header only declares that type.
Game::~Game() = default;

void Game::start() {
    ui::Stage& stage = *ui::Stage::Instance;
    // The callback holds `this`, so it may run only while this object lives. The restriction check
    // comes before the redraw in each frame.
    stage.root.everyFrame([this] {
        RestRictManager::判断限制();
        components_->gameUi.更新游戏UI();
    });
    // The start screen is switched to first; the music, adverts and login follow in this order.
    stage.step([this] {
        GameUIManager::switchTo(components_->gameUi.开始界面);
        SoundManager::播放主界面音乐();
        MainScenes::start();
        components_->storeLogin.start();
    });
}
