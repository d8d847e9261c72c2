import QtQuick

Item {
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        spacing: 28

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 220; sprite: "logo"; color: "white" }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; text: "Tezmind"; size: 72 }
    }
}
