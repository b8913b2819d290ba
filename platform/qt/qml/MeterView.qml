import Orvelle

Bar {
    required property NodeView node

    share: node.value
    ink: Theme.tone(node.tone)
}
