/*
 * Gives the toast, the system notice, the confirmation dialog and the event card their layouts by
 * assigning a function to each one's arrange member. systemCanvas makes those assignments and
 * returns a stack built on 系统画布 with no children listed. The three managers are reached through
 * their Instance pointers, so they must exist before it runs.
 */
#include "Scene/Screens.h"

#include "Career/SuiJiShiJianManager.h"
#include "Core/GameUIManager.h"
#include "Core/TiShiManager.h"

namespace scene {
namespace {

void arrangeToast(Toast& toast) {
    column(toast, {text(toast.message).tone(Tone::Paper).centered()})
        .look(Look::Toast)
        .padding(Space::Normal)
        .place(Align::Center);
}

void arrangePrompt(XTTSKDST& prompt) {
    const Action close = [&prompt] { prompt.关闭提示(); };
    popup(prompt, "系统提示", onClose(close), {
        text(prompt.message),
        actions({primary("知道了", close)}),
    });
}

void arrangeDialog(TiShiDst& dialog) {
    popup(dialog, "请确认", onClose([&dialog] { dialog.关闭提示(); }), {
        text(dialog.question),
        actions({button(dialog.cancel, "取消"), primary(dialog.confirm, "确定")}),
    });
}

void arrangeCard(EventCard& card) {
    Elements options;
    // The first option, met while the list is still empty, becomes the primary button; the rest
    // are plain, and their order is kept.
    for (const auto& [caption, action] : card.options)
        options.push_back(options.empty() ? primary(caption, action) : button(caption, action));
    popup(card, card.title, kNoWayOut, {
        well({emblem("scroll").size(52).tone(Tone::Bronze), text(card.text)}),
        actions({column(options)}),
    });
}

} // namespace

Element systemCanvas() {
    GameUIManager& hub = *GameUIManager::Instance;
    hub.弹出提示内容.arrange = arrangeToast;
    hub.系统提示界面.arrange = arrangePrompt;
    TiShiManager::Instance->提示界面.arrange = arrangeDialog;
    SuiJiShiJianManager::Instance->随机事件模板.arrange = arrangeCard;
    return stack(hub.系统画布, {});
}

} // namespace scene
