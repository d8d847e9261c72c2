import QtQuick

// The ring around the control that has the keyboard's focus, 7 units outside it: a dark band between two white ones,
// so that one of its tones stands out from whatever lies beside it, light or dark, and no mark of a game, all of which
// are in colour, looks like it.
Loader {
    property bool shown
    property real radius: Theme.radius

    anchors.fill: parent
    anchors.margins: -7
    active: shown
    sourceComponent: Item {
        Surface {
            anchors.fill: parent
            radius: parent.parent.radius + 7
            color: "transparent"
            borderColor: Theme.focusHalo
            borderWidth: 7
        }
        Surface {
            anchors.fill: parent
            anchors.margins: 2
            radius: parent.parent.radius + 5
            color: "transparent"
            borderColor: Theme.focus
            borderWidth: 3
        }
    }
}
