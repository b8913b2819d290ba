import QtQuick
import Orvelle

// A track that is filled to a share of its length.
Item {
    id: bar

    property real share
    property color ink

    implicitHeight: 6

    Rectangle {
        y: (bar.height - height) / 2
        width: bar.width
        height: bar.implicitHeight
        radius: height / 2
        color: Theme.line

        Rectangle {
            width: parent.width * bar.share
            height: parent.height
            radius: parent.radius
            color: bar.ink
        }
    }
}
