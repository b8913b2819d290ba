import Orvelle

Picture {
    required property NodeView node

    implicitHeight: cover ? 0 : width * aspect
    art: node.text
    tint: Theme.tone(node.tone)
    cover: node.look === "cover"
}
