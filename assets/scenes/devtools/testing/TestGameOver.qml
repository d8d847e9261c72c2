import QtQuick

Panel {
    objectName: "gameOverPanel"

    Column {
        anchors.centerIn: parent
        width: 460
        spacing: Theme.gap

        Heading {
            width: parent.width
            bottomPadding: 36
            size: Theme.titleSize
            text: "Game over"
            horizontalAlignment: Text.AlignHCenter
        }
        Button { objectName: "again"; width: parent.width; sprite: "icon_restart"; text: "Again"; actionName: "restart" }
        Button {
            objectName: "showScenes"
            width: parent.width
            kind: Button.Secondary
            sprite: "icon_home"
            text: "All scenes"
            actionName: "showScenes"
        }
    }
}
