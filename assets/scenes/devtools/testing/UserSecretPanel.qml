import QtQuick

Panel {
    objectName: "userSecretPanel"

    Header { text: "User diagnostics"; actionName: "close"; buttonName: "close" }
    ScrollColumn {
        anchors { fill: parent; topMargin: Theme.headerHeight; bottomMargin: parent.height - more.y + Theme.gap }

        DebugDump { objectName: "userModel"; title: "Account" }
    }
    MainButton { id: more; objectName: "showDocuments"; text: "All documents"; actionName: "showDocuments" }
}
