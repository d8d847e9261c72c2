import QtQuick

Panel {
    ToolHeader { text: "Random game records" }
    ScrollList {
        objectName: "records"
        anchors { fill: parent; topMargin: Theme.headerHeight }

        delegate: DebugDump {
            required property var row
            required property int index

            width: ListView.view.rowWidth
            title: "Record " + (index + 1)
            text: row.json
        }
    }
}
