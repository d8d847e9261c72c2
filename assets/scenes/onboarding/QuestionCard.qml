import QtQuick

// A statement that the player ticks to say yes.
Pressable {
    id: card

    property color color

    height: 108
    checkable: true

    Card {
        anchors.fill: parent
        z: -1
        color: Qt.darker(card.checked ? Theme.wash(card.color) : Theme.card, card.down ? 1.04 : 1)
        borderColor: card.checked ? card.color : card.hovered ? Theme.faint : Theme.line
        borderWidth: card.checked ? 3 : 2
    }

    Item {
        anchors.fill: parent

        Label { x: 28; y: 10; width: tick.x - x - 16; height: parent.height - 20; text: card.text }
        Surface {
            id: tick
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 26
            width: 48
            height: 48
            radius: 15
            color: card.checked ? card.color : Theme.card
            borderColor: card.checked ? card.color : Theme.faint
            borderWidth: 3

            Icon { anchors.centerIn: parent; visible: card.checked; size: 30; sprite: "icon_check"; color: Theme.inverse }
        }
    }
}
