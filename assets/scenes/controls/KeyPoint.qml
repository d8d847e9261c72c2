import QtQuick

// One point of an explanation: a sentence beside a sprite.
Item {
    id: point

    property alias sprite: symbol.sprite
    property alias color: symbol.color
    property alias term: sentence.term

    width: parent.width
    height: Math.max(72, sentence.height)

    Surface {
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 24
        color: Theme.wash(point.color)

        Icon { id: symbol; anchors.centerIn: parent; size: 38 }
        Pop {}
    }
    Label { id: sentence; anchors.verticalCenter: parent.verticalCenter; x: 94; width: parent.width - x; size: 24 }
}
