import QtQuick

Panel {
    TabTitle { text: "Scenes" }
    ScrollList {
        objectName: "scenes"
        anchors { fill: parent; topMargin: Theme.headerHeight }
        spacing: 10

        delegate: CardButton {
            id: entry

            required property var row
            required property int index

            objectName: row.name
            width: ListView.view.rowWidth
            height: 68
            actionName: "loadExample"
            argument: index

            Label { x: 28; width: parent.width - 56; height: parent.height; text: entry.row.name }
        }
    }
}
