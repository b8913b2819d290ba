import QtQuick
import QtQuick.Templates as T
import Orvelle

T.Slider {
    id: slider

    required property NodeView node

    implicitHeight: Theme.tapTarget
    value: node.value
    onMoved: node.slide(value)

    background: Bar {
        y: (slider.height - height) / 2
        width: slider.width
        height: implicitHeight
        share: slider.position
        ink: Theme.jade
    }
    handle: Rectangle {
        x: slider.position * (slider.width - width)
        y: (slider.height - height) / 2
        width: 24
        height: width
        radius: width / 2
        color: slider.pressed ? Theme.pressed : Theme.card
        border.width: 2
        border.color: Theme.jade
    }
}
