import QtQuick

// Text as the machine wrote it.
Label {
    size: 16
    font.family: "DejaVu Sans Mono"
    fontSizeMode: Text.FixedSize
    maximumLineCount: undefined
    wrapMode: Text.Wrap
}
