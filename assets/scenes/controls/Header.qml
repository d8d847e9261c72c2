import QtQuick

// The top of a panel: a title, and a button at the left that leaves the panel. Children go at the right.
Item {
    id: header

    property alias term: title.term
    property alias text: title.text
    property alias titleName: title.objectName
    property alias actionName: leave.actionName
    property alias buttonName: leave.objectName
    property alias sprite: leave.sprite
    default property alias trailing: trailingRow.data

    width: parent.width
    height: Theme.headerHeight

    IconButton {
        id: leave
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.margin
        sprite: "icon_close"
        term: "controls/close"
    }
    Heading {
        id: title
        anchors.centerIn: parent
        width: parent.width - 2 * (Theme.margin + Math.max(leave.width, trailingRow.width) + 16)
        height: 88
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: trailingRow
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        spacing: 12
    }
}
