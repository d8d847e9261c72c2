import QtQuick

// A whole screen. Neither pointer nor keyboard reaches what lies beneath it.
Item {
    readonly property bool modal: true
    // For a screen that comes up without the player asking for it: like an alert that does, it passes over the keys
    // that are down as it comes up, and those pressed in its first moments, which were meant for the screen beneath.
    property bool unasked: false
    property alias color: ground.color

    anchors.fill: parent
    // The window then puts the focus on the screen on top.
    onVisibleChanged: App.offerFocus()
    Component.onCompleted: App.offerFocus()

    Rectangle {
        id: ground
        // Wider than the canvas, for windows that are.
        anchors.fill: parent
        anchors.leftMargin: -6000
        anchors.rightMargin: -6000
        color: Theme.ground

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.ArrowCursor
            onWheel: wheel => wheel.accepted = true
        }
    }
}
