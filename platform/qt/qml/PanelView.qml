import QtQuick
import Orvelle

Box {
    id: panel

    required property NodeView node
    readonly property Box content: panel

    padding: Theme.spaces[node.padding]
    gap: Theme.spaces[node.gap]

    Loader {
        anchors.fill: parent
        active: panel.node.look !== "plain" && panel.node.look !== "footer"
        sourceComponent: Surface {
            node: panel.node
        }
    }
}
