import QtQuick
import Orvelle

// Lines of "caption:value" as a small table. A line without a value is a heading.
Item {
    id: ledger

    required property NodeView node
    readonly property var lines: node.text.split(/\r?\n/).filter(line => line !== "")

    implicitHeight: table.implicitHeight

    Column {
        id: table
        spacing: 4

        Repeater {
            model: ledger.lines.length

            Item {
                required property int index
                readonly property string line: ledger.lines[index] ?? ""
                readonly property var pair: /^([^:：<]+)[:：](.+)$/.exec(line)

                width: ledger.width
                height: Math.max(caption.implicitHeight, value.implicitHeight)

                Ink {
                    id: caption
                    width: parent.pair ? Math.min(Math.ceil(implicitWidth), parent.width * 0.6) : parent.width
                    words: parent.pair ? parent.pair[1] : parent.line
                    color: parent.pair ? Theme.muted : Theme.bronze
                    font.bold: !parent.pair
                }
                Ink {
                    id: value
                    x: caption.width + 6
                    width: parent.width - x
                    words: parent.pair ? parent.pair[2] : ""
                    color: Theme.tone(ledger.node.tone)
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
}
