import QtQuick
import Orvelle

// A text in two parts, one above the other: a caption and its value, or a button's name and its price.
Item {
    id: tile

    required property NodeView node
    readonly property bool isTile: node.look === "tile"
    readonly property var parts: /^([^\r\n]*)\r?\n([^]*)$/.exec(node.text)
                                 ?? (isTile ? /^([^:：<]*)[:：]([^]*)$/.exec(node.text) : null)
                                 ?? ["", isTile ? "" : node.text, isTile ? node.text : ""]
    readonly property color tone: Theme.tone(node.tone)

    implicitWidth: Math.max(upper.implicitWidth, lower.implicitWidth)
    implicitHeight: (upper.words ? upper.implicitHeight : 0) + (lower.words ? lower.implicitHeight + 2 : 0)

    Ink {
        id: upper
        width: tile.width
        visible: words !== ""
        words: tile.parts[1]
        color: tile.isTile ? Theme.muted : tile.tone
        horizontalAlignment: Theme.alignment(tile.node.align)
        font.pixelSize: tile.isTile ? Theme.small : Theme.body
    }
    Ink {
        id: lower
        y: upper.words ? upper.implicitHeight + 2 : 0
        width: tile.width
        visible: words !== ""
        words: tile.parts[2]
        color: tile.isTile || tile.node.tone !== "ink" ? tile.tone : Theme.muted
        horizontalAlignment: upper.horizontalAlignment
        font.pixelSize: tile.isTile ? Theme.body : Theme.small
        font.bold: tile.isTile
    }
}
