import QtQuick

// Shows a caption or a piece.
CardButton {
    id: control

    property alias drawing: piece.drawing
    property bool open
    property alias size: caption.size
    // The largest size at which the caption takes one line. One too long for that wraps.
    readonly property int fittingSize: Math.max(Theme.bodySize, Math.min(72, height * 0.56,
                                                (width - 40) * ruler.font.pixelSize / ruler.advanceWidth))

    actionName: "answer"
    // A player on the keyboard finds the first answer ready to take.
    mainAction: argument === 0 && App.keyboardInUse
    instant: true
    color: open ? Theme.card : Theme.ground
    borderColor: open ? Theme.faint : Theme.line

    TextMetrics { id: ruler; text: control.text; font { family: Theme.font; weight: Font.Bold; pixelSize: 100 } }
    Heading {
        id: caption

        objectName: "caption"
        anchors.fill: parent
        anchors.margins: 10
        text: control.text
        color: control.open ? Theme.text : Theme.softText
        horizontalAlignment: Text.AlignHCenter
    }
    Picture { id: piece; anchors.centerIn: parent; width: Math.min(120, control.height - 12); height: width }
}
