import QtQuick
import Orvelle

// One line of a list: a text in each column.
Row {
    id: cells

    property var texts
    property var shares
    property color ink
    property int size: Theme.body

    Repeater {
        model: cells.shares.length

        Ink {
            required property int index

            anchors.verticalCenter: parent.verticalCenter
            width: cells.width * cells.shares[index]
            leftPadding: 2
            rightPadding: 2
            words: cells.texts?.[index] ?? ""
            color: cells.ink
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: cells.shares.length > 4 ? Theme.small : cells.size
        }
    }
}
