import QtQuick
import QtQuick.Controls.Basic
import Orvelle

ComboBox {
    id: dropdown

    required property NodeView node

    implicitWidth: 2 * Theme.tapTarget
    implicitHeight: Math.max(Theme.tapTarget, contentItem.implicitHeight + Theme.spaces.normal)
    leftPadding: Theme.spaces.normal
    rightPadding: 28
    model: node.options
    currentIndex: node.value
    onActivated: index => node.choose(index)

    background: Field {
        active: dropdown.popup.visible
    }
    contentItem: Ink {
        words: dropdown.node.options[dropdown.node.value] ?? ""
    }
    indicator: Picture {
        x: dropdown.width - width - Theme.spaces.normal
        y: (dropdown.height - height) / 2
        width: 14
        height: 14
        art: "chevron"
        tint: Theme.bronze
    }
    delegate: ItemDelegate {
        id: option

        required property int index
        required property string modelData

        width: ListView.view.width
        implicitHeight: Math.max(Theme.tapTarget, contentItem.implicitHeight + Theme.spaces.normal)
        verticalPadding: 0
        contentItem: Ink {
            words: option.modelData
            color: option.index === dropdown.node.value ? Theme.cinnabar : Theme.ink
        }
        background: Rectangle {
            color: option.down ? Theme.pressed : "transparent"
        }
    }
    popup: Popup {
        y: dropdown.height + 2
        width: dropdown.width
        height: Math.min(contentItem.implicitHeight + 2 * padding, 7.5 * Theme.tapTarget)
        margins: Theme.spaces.normal
        padding: 2
        modal: true
        dim: false
        background: Field {}
        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dropdown.popup.visible ? dropdown.delegateModel : null
            currentIndex: dropdown.highlightedIndex
            highlightMoveDuration: 0
        }
    }
}
