import QtQuick

// One game's recent scores.
ReachableCard {
    id: graph

    required property var row
    readonly property bool empty: !row.count

    // A line across the plot, at `share` of its height.
    component Level: Rectangle {
        property real share
        property alias text: label.text

        y: parent.height * (1 - share) - 1
        width: parent.width
        height: 2
        color: Theme.well

        Caption {
            id: label
            x: -width - 10
            anchors.verticalCenter: parent.verticalCenter
            size: 17
        }
    }

    objectName: "graph"
    height: 344

    Heading { objectName: "gameName"; x: 28; y: 22; width: 360; height: 62; size: 28; text: graph.row.name ?? "" }
    Caption { anchors.right: best.right; y: 20; size: 19; term: "statistics/best" }
    Heading {
        id: best
        objectName: "highScore"
        x: parent.width - width - 28
        y: 42
        color: graph.empty ? Theme.faint : Theme.text
        text: graph.row.highScore ?? ""
    }

    Item {
        objectName: "plot"
        x: parent.width - width - 28
        y: 110
        width: 440
        height: 170
        visible: !graph.empty

        Level { objectName: "top"; share: 1; text: graph.row.top ?? "" }
        Level { objectName: "middle"; share: 0.5; text: graph.row.middle ?? "" }
        Level { text: "0" }
        Picture { anchors.fill: parent; drawing: graph.row.plot }
    }
    Surface {
        objectName: "noScores"
        x: 28
        y: 104
        width: parent.width - 56
        height: 176
        radius: 20
        visible: graph.empty
        color: Theme.ground

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 32; size: 56; sprite: "icon_stats"; color: Theme.faint }
        Caption {
            x: 16
            y: 104
            width: parent.width - 32
            term: "statistics/noscores"
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Caption { objectName: "caption"; x: 28; y: 298; size: 19; text: graph.row.caption ?? "" }
    Caption {
        anchors.right: best.right
        y: 298
        visible: graph.row.count > 1
        size: 19
        term: "statistics/trend"

        Rectangle { x: -38; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 4; color: Theme.reflex }
    }
}
