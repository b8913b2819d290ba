/*
 * Tells the player things in three ways: toasts that vanish on their own, prompts stacked on the
 * canvas, and lines appended to the log. The canvas's children are themselves the record of what
 * is still open, so awaitsAnswer needs no flag.
 */
#include "Core/GameUIManager.h"

#include "Core/Text.h"
#include "Core/TimeManager.h"
#include "platform/Stage.h"
#include "platform/Timers.h"

namespace {

constexpr platform::Milliseconds kToastLifetime{2000};

} // namespace

void GameUIManager::弹出提示(std::string_view text) {
    // Goes to the stage's toast layer and not to the canvas, so a toast never counts as awaiting
    // an answer.
    Toast& toast = Instance->弹出提示内容.copyInto(ui::Stage::Instance->toastLayer, std::string(text));
    platform::Timers::Instance->after(kToastLifetime, [&toast] { toast.destroy(); });
}

bool GameUIManager::allows(bool condition, std::string_view refusal) {
    if (!condition)
        弹出提示(refusal);
    return condition;
}

void GameUIManager::系统提示(std::string_view text) {
    Instance->系统提示界面.copyInto(Instance->系统画布, std::string(text));
}

void GameUIManager::新增日志(std::string_view line) {
    Instance->游戏主界面_日志内容.append(join("\r\n", line));
    Instance->游戏主界面_滑动条.setValue(ui::Scroll::kPastEnd);
}

void GameUIManager::清空日志() {
    const TimeManager& time = *TimeManager::Instance;
    Instance->游戏主界面_日志内容.setText(join("公元", time.年, "年", time.月, "月\r\n"));
}

bool GameUIManager::awaitsAnswer() {
    return !Instance->系统画布.children().empty();
}
