import QtQuick

Item {
    ScrollList {
        objectName: "graphs"
        anchors.fill: parent
        reuseItems: true
        delegate: ScoreGraph { width: ListView.view.rowWidth }
    }
}
