pragma Singleton
import QtQuick

// Every colour and size of the game's look: ink on paper.
QtObject {
    readonly property color paper: "#f3ead7"
    readonly property color card: "#fbf6ea"
    readonly property color well: "#ebe0c8"
    readonly property color line: "#d6c8aa"
    readonly property color pressed: "#e6d9bc"
    readonly property color scrim: "#8c201a12"
    readonly property color toast: "#ee26221d"

    readonly property color ink: "#26221d"
    readonly property color muted: "#6f6556"
    readonly property color cinnabar: "#b23a26"
    readonly property color jade: "#3f6b5b"
    readonly property color bronze: "#8a6530"

    readonly property var tones: ({ ink, muted, cinnabar, jade, bronze, paper: card })
    // The colour names of the markup.
    readonly property var inks: ({ red: cinnabar, black: ink, green: jade, grey: muted, brown: bronze })

    readonly property string family: "LXGW WenKai"
    readonly property int small: 14
    readonly property int body: 16
    readonly property var textSizes: ({ note: small, heading: 18, title: 22, display: 44 })

    readonly property var spaces: ({ none: 0, tight: 5, normal: 10, loose: 18 })
    readonly property int tapTarget: 44
    readonly property int radius: 6
    readonly property int fadeTime: 140

    // A tone is a name, or else a colour already.
    function tone(name) {
        return tones[name] ?? name
    }

    function alignment(name) {
        return name === "center" ? Text.AlignHCenter : name === "end" ? Text.AlignRight : Text.AlignLeft
    }
}
