/*
 * Builds the opening screen: the title over a backdrop, the ways into a game, and the popup about
 * it. Other popups, such as the saves and the groups, are built elsewhere and only opened from
 * here through the UI manager.
 */
#include "Scene/Screens.h"

#include "Core/GameUIManager.h"
#include "Services/StoreLoginManager.h"

namespace scene {
namespace {

Element titleTreatment() {
    return column({
        display("Orvelle"),
        row({
            rule().place(Align::Center),
            title("Quenth").snug(),
            rule().place(Align::Center),
        }).width(250).place(Align::Center),
        seal("汉末浮生"),
    });
}

Element aboutPopup(GameUIManager& hub) {
    // Nested in the start screen but shown through its own panel; the same method opens it and
    // closes it.
    return popup(hub.关于我们界面, "关于我们", onClose(&GameUIManager::控制关于我们界面显示), {
        heading("《Orvelle：Quenth》").centered(),
        text("建安六年，汉室倾颓，十路诸侯并起。你可以耕读传家、行商万里，可以入仕封侯，也可以自立门户、问鼎天下。"
             "人生有尽，基业可传于子孙。"),
        note("本作由一支小团队制作，画面与音乐皆为原创。游戏以史实为参考，并不拘泥于史实。"),
    });
}

} // namespace

Element startScreen() {
    GameUIManager& hub = *GameUIManager::Instance;
    // The login button is a member of the manager, so its tap is bound here, and the row below
    // only gives it a place and a caption.
    hub.开始界面_登录按钮显示.onTap(&StoreLoginManager::控制登录界面显示);
    // One spacer above the title and three below it keep it in the upper part, with the buttons
    // near the foot.
    return screen(hub.开始界面, {
        image("mountains").look(Look::Cover),
        column({
            spacer(),
            titleTreatment(),
            spacer(),
            spacer(),
            spacer(),
            column({
                primary("新的游戏", &GameUIManager::新游戏).height(50),
                button("继续游戏", &GameUIManager::控制继续游戏界面显示).height(50),
                row({
                    button("关于", &GameUIManager::控制关于我们界面显示),
                    button("玩家群", &GameUIManager::控制加群界面显示),
                    button(hub.开始界面_登录按钮显示, "账号"),
                    button("退出", &GameUIManager::退出游戏),
                }),
            }).width(300).place(Align::Center),
            note(hub.开始界面版本号).tone(Tone::Ink).centered(),
        }).padding(Space::Loose),
        aboutPopup(hub),
    });
}

} // namespace scene
