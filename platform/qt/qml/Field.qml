import QtQuick
import Orvelle

// The ground of an input or a dropdown.
Rectangle {
    property bool active

    radius: Theme.radius
    color: Theme.card
    border.color: active ? Theme.cinnabar : Theme.bronze
}
