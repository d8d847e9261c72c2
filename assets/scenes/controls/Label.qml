import QtQuick

// Plain text, given as a `term` or as `text`. With a width it wraps; with a height too, it shrinks until it fits.
Text {
    property string term
    property int size: Theme.bodySize

    text: App.text(term)
    textFormat: Text.PlainText
    color: Theme.text
    font.pixelSize: size
    font.family: Theme.bodyFont
    wrapMode: Text.WordWrap
    // Not while it is still being laid out, when a size of 0 would have it try every size down to the smallest.
    fontSizeMode: width > 0 && height > 0 ? Text.Fit : Text.FixedSize
    // Given neither a height nor a line limit, Fit would shrink the text to one line instead of wrapping it.
    maximumLineCount: 1000
    minimumPixelSize: 12
    verticalAlignment: Text.AlignVCenter
}
