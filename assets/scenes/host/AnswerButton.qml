import QtQuick

// Shows a caption or a piece.
CardButton {
    id: control

    property alias drawing: piece.drawing
    property bool open

    actionName: "answer"
    instant: true
    color: open ? Theme.card : Theme.ground
    borderColor: open ? Theme.faint : Theme.line

    Heading {
        anchors.fill: parent
        anchors.margins: 10
        text: control.text
        // Numbers are read at a glance; words need the room.
        size: text.length <= 4 && !/[A-Za-z]./.test(text) ? Theme.titleSize : Theme.headingSize
        color: control.open ? Theme.text : Theme.softText
        horizontalAlignment: Text.AlignHCenter
    }
    Picture { id: piece; anchors.centerIn: parent; width: Math.min(120, control.height - 12); height: width }
}
