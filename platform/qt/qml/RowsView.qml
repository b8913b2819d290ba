import QtQuick
import QtQuick.Templates as T
import Orvelle

// A list under its column headings. Only the rows in view exist.
Rectangle {
    id: table

    required property NodeView node

    function rowItem(index) {
        view.positionViewAtIndex(index, ListView.Contain)
        return view.itemAtIndex(index)
    }

    implicitHeight: 4.5 * Theme.tapTarget
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    Connections {
        target: table.node

        function onJumped() {
            if (table.node.value > 0)
                view.positionViewAtBeginning()
            else
                view.positionViewAtEnd()
        }
    }

    Rectangle {
        id: header
        x: 1
        y: 1
        width: table.width - 2
        height: headings.height + 14
        radius: Theme.radius - 1
        color: Theme.well

        Cells {
            id: headings
            y: 7
            width: parent.width
            texts: table.node.options
            shares: table.node.shares
            ink: Theme.muted
            size: Theme.small
        }
    }

    ListView {
        id: view
        x: 1
        y: header.height + 1
        width: header.width
        height: table.height - y - 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        reuseItems: true
        currentIndex: -1
        model: table.node.rows

        delegate: T.AbstractButton {
            id: row

            required property int index
            required property var cells
            required property string tone

            width: view.width
            height: Math.max(Theme.tapTarget + 2, line.height + Theme.spaces.normal)
            focusPolicy: Qt.ClickFocus
            onClicked: table.node.rows.tap(index)

            background: Rectangle {
                color: row.down ? Theme.pressed : "transparent"

                Rectangle {
                    x: Theme.spaces.normal
                    y: parent.height - 1
                    width: parent.width - 2 * x
                    height: 1
                    color: Theme.well
                }
            }

            Cells {
                id: line
                y: Math.round((row.height - height) / 2)
                width: row.width
                texts: row.cells
                shares: table.node.shares
                ink: Theme.tone(row.tone)
            }
        }
    }

    Ink {
        anchors.fill: view
        anchors.margins: Theme.spaces.normal
        visible: view.count === 0
        words: table.node.text
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }

    ScrollMark {
        flickable: view
    }
}
