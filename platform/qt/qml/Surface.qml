import QtQuick
import Orvelle

// The ground of a panel.
Rectangle {
    id: surface

    required property NodeView node
    readonly property string look: node.look

    color: {
        switch (look) {
        case "card": return Theme.card
        case "well": return Theme.well
        case "scrim": return Theme.scrim
        case "rule": return Theme.line
        case "toast": return Theme.toast
        case "solid": return Theme.tone(node.tone)
        default: return Theme.paper
        }
    }
    radius: node.modal || look === "rule" ? 0 : look === "solid" ? 3 : Theme.radius
    border.width: look === "card" || look === "frame" ? 1 : 0
    border.color: look === "frame" || node.tone !== "ink" ? Theme.tone(look === "frame" ? "bronze" : node.tone)
                                                          : Theme.line

    // A modal panel takes every touch that its own controls leave.
    MouseArea {
        anchors.fill: parent
        visible: surface.node.modal
        onPressed: forceActiveFocus()
        onWheel: wheel => wheel.accepted = true
    }

    NumberAnimation {
        target: surface.parent?.parent ?? null
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.fadeTime
        running: surface.look === "toast" && target !== null
    }
}
