/*
 * Names the music clips and plays them through one shared source. The method for a screen passes
 * its clip to 设置音乐, which hands it to the player of the single instance.
 */
#pragma once

#include "platform/Audio.h"
#include "platform/Component.h"

/// Gives each screen its music.
class SoundManager : public platform::Component<SoundManager> {
public:
    static constexpr platform::AudioClip 主界面音乐{"main"};
    static constexpr platform::AudioClip 休闲音乐{"leisure"};
    static constexpr platform::AudioClip 势力界面音乐{"faction"};
    static constexpr platform::AudioClip 家族界面音乐{"family"};
    static constexpr platform::AudioClip 贸易界面音乐{"trade"};
    static constexpr platform::AudioClip 称帝音乐{"enthronement"};
    static constexpr platform::AudioClip 行动界面音乐{"action"};
    static constexpr platform::AudioClip 武将界面音乐{"generals"};
    static constexpr platform::AudioClip 战斗胜利音乐{"victory"};
    static constexpr platform::AudioClip 战斗音乐{"battle"};
    static constexpr platform::AudioClip 武将城池音乐{"cities"};
    static constexpr platform::AudioClip 百业音乐{"trades"};

    // The one source that all the methods here share, on the music channel.
    platform::AudioSource 音乐播放器{platform::AudioChannel::Music};

    // Goes through `Instance`, so the component must exist before the first call. It also takes
    // clips that have no method of their own, such as 战斗胜利音乐.
    static void 设置音乐(platform::AudioClip clip) { Instance->音乐播放器.play(clip); }

    /// One of two pieces, at random.
    static void 播放主界面音乐();
    static void 播放势力界面音乐() { 设置音乐(势力界面音乐); }
    static void 播放家族界面音乐() { 设置音乐(家族界面音乐); }
    static void 播放贸易界面音乐() { 设置音乐(贸易界面音乐); }
    static void 播放百业音乐() { 设置音乐(百业音乐); }
    static void 播放武将城池音乐() { 设置音乐(武将城池音乐); }
    static void 播放行动界面音乐() { 设置音乐(行动界面音乐); }
    static void 播放战斗音乐() { 设置音乐(战斗音乐); }
    static void 播放称帝音乐() { 设置音乐(称帝音乐); }
};
