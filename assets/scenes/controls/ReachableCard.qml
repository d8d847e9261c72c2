import QtQuick

// A card that the keyboard stops on, for one that is there to be read: a figure, a graph. Its children are its content.
Item {
    id: card

    property alias color: face.color
    property alias borderColor: face.borderColor
    property alias radius: face.radius
    readonly property bool visualFocus: activeFocus

    activeFocusOnTab: true
    // Above its neighbours while it has the focus, so that none of them covers its ring.
    z: visualFocus ? 1 : 0

    Card { id: face; anchors.fill: parent }
    FocusRing { z: 1; shown: card.visualFocus; radius: card.radius }
}
