import QtQuick

Panel {
    id: panel

    objectName: "loadingPanel"
    color: Qt.alpha(Theme.ground, 0.85)

    Card {
        anchors.centerIn: parent
        width: 200
        height: 200
        radius: 48

        Icon {
            anchors.centerIn: parent
            size: 120
            sprite: "logo"
            color: "white"

            RotationAnimation on rotation { running: panel.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
        }
    }
}
