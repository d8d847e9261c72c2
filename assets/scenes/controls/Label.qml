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
    fontSizeMode: Text.Fit
    minimumPixelSize: 12
    verticalAlignment: Text.AlignVCenter
}
