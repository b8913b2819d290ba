import QtQuick
import Orvelle

// Shows that there is more to scroll to, and where the view stands.
Rectangle {
    required property Flickable flickable

    x: flickable.x + flickable.width - width
    y: flickable.y + flickable.visibleArea.yPosition * flickable.height
    width: 3
    height: flickable.visibleArea.heightRatio * flickable.height
    radius: width / 2
    visible: flickable.contentHeight > flickable.height + 1
    color: Theme.bronze
    opacity: 0.55
}
