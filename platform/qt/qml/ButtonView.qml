import QtQuick
import QtQuick.Templates as T
import Orvelle

T.AbstractButton {
    id: button

    required property NodeView node
    readonly property Box content: face
    readonly property string look: node.look
    readonly property color accent: Theme.tone(node.tone === "ink" ? "cinnabar" : node.tone)
    property bool hasRepeated: false

    implicitWidth: Math.max(Theme.tapTarget, face.implicitWidth + 2 * Theme.spaces.normal)
    implicitHeight: Math.max(Theme.tapTarget, face.implicitHeight)
    autoRepeat: node.repeats
    autoRepeatInterval: 60
    // Taking the focus makes an input method hand over what it was composing.
    focusPolicy: Qt.ClickFocus
    onPressedChanged: if (pressed) hasRepeated = false
    onClicked: {
        // Letting go of a button that has repeated is not one more tap.
        if (pressed || !hasRepeated)
            node.tap()
        hasRepeated = pressed
    }

    background: Rectangle {
        readonly property bool bare: button.look === "plain" || button.look === "close"

        radius: Theme.radius
        color: button.look === "primary" ? Qt.darker(button.accent, button.down ? 1.25 : 1)
             : button.down ? Theme.pressed : bare ? "transparent" : Theme.card
        border.width: bare || button.look === "primary" ? 0 : 1
        border.color: button.node.tone !== "ink" ? button.accent
                    : button.look === "secondary" ? Theme.bronze : Theme.line
    }

    Box {
        id: face
        width: button.width
        height: button.height
        padding: Theme.spaces[button.node.padding]
        gap: Theme.spaces[button.node.gap]
        middle: true
    }

    Repeater {
        model: button.look === "close" ? [45, -45] : 0

        Rectangle {
            required property int modelData

            x: (button.width - width) / 2
            y: (button.height - height) / 2
            width: 20
            height: 2
            radius: 1
            rotation: modelData
            antialiasing: true
            color: Theme.ink
        }
    }
}
