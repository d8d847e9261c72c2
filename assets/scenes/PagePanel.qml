import QtQuick

Panel {
    objectName: "pagePanel"
    color: Theme.card

    Header { id: header; buttonName: "close"; actionName: "close" }
    PageView {
        objectName: "page"
        anchors.fill: parent
        anchors.topMargin: header.height
        actionName: "link"
    }
}
