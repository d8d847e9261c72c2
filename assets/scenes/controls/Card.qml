import QtQuick

Item {
    id: card

    property alias color: face.color
    property alias borderColor: face.borderColor
    property alias borderWidth: face.borderWidth
    property alias radius: face.radius
    // Whether the keyboard stops on it: for a card that is there to be read, such as a figure or a graph.
    property bool reachable
    readonly property bool visualFocus: activeFocus

    activeFocusOnTab: reachable

    Surface { id: face; anchors.fill: parent; radius: Theme.radius; color: Theme.card; borderColor: Theme.line; borderWidth: 2 }
    FocusRing { z: 1; shown: card.visualFocus; radius: card.radius }
}
