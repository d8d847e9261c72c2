import QtQuick

// Opaque, so that a pause gives no time to study the board.
Panel {
    objectName: "pausePanel"

    Column {
        anchors.centerIn: parent
        width: 460
        spacing: Theme.gap

        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 168
            height: 168
            radius: 84
            color: Theme.wash(Theme.accent)

            Icon { anchors.centerIn: parent; size: 80; sprite: "icon_pause"; color: Theme.accent }
        }
        Heading {
            width: parent.width
            bottomPadding: 36
            size: Theme.titleSize
            term: "training/pause/title"
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "resume"
            mainAction: true
            width: parent.width
            sprite: "icon_play"
            term: "training/pause/continue"
            actionName: "resume"
        }
        Button {
            objectName: "restart"
            width: parent.width
            kind: Button.Secondary
            sprite: "icon_restart"
            term: "training/pause/restart"
            actionName: "restart"
        }
        Button {
            objectName: "quit"
            width: parent.width
            kind: Button.Secondary
            sprite: "icon_home"
            term: "training/pause/quit"
            actionName: "quit"
        }
    }
}
