import QtQuick

// A white tick or cross on a disc.
Surface {
    property string sprite: "mark_correct"
    property real size: 40

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: sprite === "mark_wrong" ? Theme.bad : Theme.good

    Icon { anchors.centerIn: parent; size: parent.width * 0.52; sprite: parent.sprite; color: Theme.inverse }
}
