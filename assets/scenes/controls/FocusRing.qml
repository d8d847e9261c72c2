import QtQuick

// The ring around the control that has the keyboard's focus, 7 units outside it.
Loader {
    property bool shown
    property real radius: Theme.radius

    anchors.fill: parent
    anchors.margins: -7
    active: shown
    sourceComponent: Surface {
        radius: parent.radius + 7
        color: "transparent"
        borderColor: Theme.focus
        borderWidth: 4
    }
}
