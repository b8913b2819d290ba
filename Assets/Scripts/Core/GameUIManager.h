#pragma once

#include "Core/XTTSKDST.h"
#include "platform/Audio.h"
#include "platform/Component.h"

struct Toast : ui::Panel {
    explicit Toast(std::string text) { message.setText(std::move(text)); }

    ui::Label message;
};

/// The hub of the interface: the start and main screens, the settings, and how the player is told things.
class GameUIManager : public platform::Component<GameUIManager> {
public:
    static constexpr std::string_view 日志初始内容文本 =
        "欢迎各位主公来到《Orvelle：Quenth》测试版，若您遇到任何游戏问题请加入玩家群进行反馈，"
        "在此祝各位主公游戏愉快！";

    GameUIManager();

    /// Shows the start screen or the main screen alone: no panel, dialog, prompt or card stays open.
    static void switchTo(ui::Panel& screen);

    // Feedback.cpp

    /// Holds the prompts, dialogs and cards, the newest on top.
    ui::Panel 系统画布;
    ui::Template<Toast> 弹出提示内容;
    ui::Template<XTTSKDST> 系统提示界面;
    ui::Label 游戏主界面_日志内容;
    ui::Scroll 游戏主界面_滑动条;

    static void 弹出提示(std::string_view text);
    /// Whether a condition holds; where it does not, the toast says why. Joined with &&, a row of them gives
    /// the first refusal only, for a request and for the video's reward that checks it again.
    static bool allows(bool condition, std::string_view refusal);
    static void 系统提示(std::string_view text);
    static void 新增日志(std::string_view line);
    static void 清空日志();
    /// Whether a prompt, a dialog or a card is open.
    static bool awaitsAnswer();

    // StartScreen.cpp

    ui::Panel 开始界面;
    ui::Label 开始界面版本号;
    ui::Button 开始界面_登录按钮显示;
    ui::Panel 关于我们界面;
    ui::Panel 继续游戏界面;
    ui::Panel 加群界面;
    ui::Dropdown 加群群组选择框;
    ui::Panel 角色创建界面;
    ui::Input 角色创建_姓氏输入框;
    ui::Input 角色创建_名称输入框;
    ui::Input 角色创建_字号输入框;
    ui::Dropdown 角色创建_祖籍选择框;
    ui::Dropdown 角色创建_身世选择框;
    ui::Dropdown 角色创建_势力选择框;
    ui::Dropdown 角色创建_官职选择框;
    ui::Dropdown 角色创建_对玩家攻击选择框;

    void 新游戏();
    void 角色创建_返回();
    void 角色创建_创建();
    void 控制继续游戏界面显示();
    void 控制关于我们界面显示();
    void 控制加群界面显示();
    void 加群() const;
    static void 退出游戏();

    // MainScreen.cpp

    ui::Panel 游戏主界面;
    ui::Label 主界面版本号;
    ui::Label 游戏主界面_姓名显示;
    ui::Label 游戏主界面_健康值显示;
    ui::Label 游戏主界面_心情值显示;
    ui::Label 游戏主界面_年龄显示;
    ui::Label 游戏主界面_势力显示;
    ui::Label 游戏主界面_身份显示;
    ui::Label 游戏主界面_官职显示;
    ui::Label 游戏主界面_爵位显示;
    ui::Label 游戏主界面_钱显示;
    ui::Label 游戏主界面_位置显示;
    ui::Label 游戏主界面_状态显示;

    /// Runs in every frame.
    void 更新游戏UI();

    // Settings.cpp

    ui::Panel 设置界面;
    ui::Label 设置界面_流逝速度显示;
    ui::Label 设置界面_存档状态显示;
    platform::AudioSource 主音乐播放器{platform::AudioChannel::Music};
    platform::AudioSource 主音效播放器{platform::AudioChannel::Effects};
    ui::Slider 主音乐音量滑动条;
    ui::Slider 主音效音量滑动条;

    void 控制设置界面显示();
    void 更新设置界面UI();
    void 切换存档模式();
    static void 设置界面_返回主界面();
    void 主音乐播放器音量调节() const;
    void 主音效播放器音量调节() const;

private:
    void 更新UI();
    void 设置界面_返回主界面逻辑();
};
