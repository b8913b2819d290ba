import QtQuick
import Orvelle

Ink {
    required property NodeView node

    words: node.text
    color: Theme.tone(node.tone)
    horizontalAlignment: Theme.alignment(node.align)
    lineHeight: node.look === "plain" && node.align === "start" ? 1.15 : 1
    font.pixelSize: Theme.textSizes[node.look] ?? Theme.body
    font.bold: node.look === "title" || node.look === "heading" || node.look === "display"
    font.letterSpacing: node.look === "title" ? 2 : 0
}
