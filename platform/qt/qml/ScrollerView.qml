import QtQuick
import Orvelle

Item {
    id: scroller

    required property NodeView node
    readonly property Box content: page
    // A log stays at its end, whatever is added, until the player drags it.
    property bool following: node.value <= 0

    // Not a binding: a new height arranges the page, which may change the height that it asks for.
    function fit() {
        page.height = Math.max(view.height, page.implicitHeight)
    }

    function follow() {
        if (following)
            view.contentY = Math.max(0, view.contentHeight - view.height)
    }

    function reveal(item) {
        for (let ancestor = item; ancestor !== page; ancestor = ancestor.parent)
            if (!ancestor)
                return
        const top = item.mapToItem(page, 0, 0).y
        view.contentY = Math.min(top, Math.max(view.contentY, top + item.height - view.height))
    }

    function revealField() {
        if (Window.activeFocusItem instanceof TextInput)
            reveal(Window.activeFocusItem)
    }

    implicitHeight: page.implicitHeight
    Window.onActiveFocusItemChanged: revealField()

    Connections {
        target: scroller.node

        function onJumped() {
            scroller.following = scroller.node.value <= 0
            view.contentY = 0
            scroller.follow()
        }
    }

    Flickable {
        id: view
        width: scroller.width
        height: scroller.height
        contentHeight: page.height
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: scroller.following = false
        onContentHeightChanged: scroller.follow()
        onHeightChanged: {
            scroller.fit()
            scroller.follow()
            scroller.revealField()
        }

        Box {
            id: page
            width: view.width
            height: 0
            onImplicitHeightChanged: scroller.fit()
            padding: Theme.spaces[scroller.node.padding]
            gap: Theme.spaces[scroller.node.gap]
        }
    }

    ScrollMark {
        flickable: view
        x: scroller.width + 3
    }
}
