import QtQuick
import Orvelle

// A text of the game. Set `words`, never `text`: that is what keeps a typed name from becoming HTML.
Text {
    property string words

    text: Typesetter.styled(words, Theme.inks)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    color: Theme.ink
    font.family: Theme.family
    font.pixelSize: Theme.body
}
