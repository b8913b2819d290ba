import QtQuick
import QtQuick.Controls.Basic
import Orvelle

TextField {
    id: input

    required property NodeView node

    implicitHeight: Theme.tapTarget
    leftPadding: Theme.spaces.normal
    text: node.text
    placeholderText: node.placeholder
    placeholderTextColor: Qt.lighter(Theme.muted, 1.35)
    color: Theme.ink
    selectionColor: Theme.jade
    font.family: Theme.family
    font.pixelSize: Theme.body
    inputMethodHints: node.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
    validator: node.digitsOnly ? digits : null
    background: Field {
        active: input.activeFocus
    }
    onTextEdited: node.type(text)

    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }
}
