import QtQuick

Panel {
    id: panel

    property bool done
    property int nextCategory

    // A category's place on the ring, clockwise from the top.
    component Station: Item {
        id: station

        property int category
        property int place
        property int next
        readonly property real angle: place * Math.PI / 3

        x: 214 * Math.sin(angle)
        y: -214 * Math.cos(angle)

        Surface {
            anchors.centerIn: parent
            width: 144
            height: 144
            radius: 72
            color: Theme.ground
            borderColor: Theme.categoryColors[station.category]
            borderWidth: station.next === station.category ? 6 : 0
        }
        CategoryIcon { objectName: "icon" + Theme.categoryNames[station.category]; anchors.centerIn: parent; size: 120 }
        Heading {
            x: -width / 2
            y: Math.cos(station.angle) > 0 ? -106 : 76
            width: 170
            height: 30
            size: Theme.smallSize
            term: "category/" + Theme.categoryNames[station.category]
            color: station.next === station.category ? Theme.text : Theme.softText
            horizontalAlignment: Text.AlignHCenter
        }
    }

    objectName: "trainingTodayPanel"

    Header {
        id: header
        term: "host/todaystraining"
        actionName: "closeToday"
        buttonName: "closeToday"

        IconButton {
            objectName: "showExplore"
            sprite: "icon_info"
            term: "training/explore/title"
            actionName: "showExplore"
        }
    }
    Item {
        id: ring

        readonly property int next: panel.done ? -1 : panel.nextCategory

        x: parent.width / 2
        y: (header.height + nextGame.y) / 2 - 20

        Card { anchors.centerIn: parent; width: 220; height: 220; radius: 110; Pop {} }
        Icon {
            anchors.centerIn: parent
            size: 124
            sprite: panel.done ? "icon_trophy" : "category_" + Theme.categoryNames[panel.nextCategory].toLowerCase()
            color: panel.done ? Theme.reasoning : Theme.categoryColors[panel.nextCategory]
            Pop {}
        }
        // In the order in which they light up.
        Station { place: 0; category: 0; next: ring.next }
        Station { place: 1; category: 5; next: ring.next }
        Station { place: 2; category: 3; next: ring.next }
        Station { place: 3; category: 1; next: ring.next }
        Station { place: 4; category: 4; next: ring.next }
        Station { place: 5; category: 2; next: ring.next }
    }
    Item {
        id: nextGame
        x: Theme.margin
        y: go.y - height - 12
        width: go.width
        height: 184

        Caption {
            objectName: "trainingGameNameLabel"
            width: parent.width
            visible: !panel.done
            size: Theme.bodySize
            term: "training/today/next"
            horizontalAlignment: Text.AlignHCenter
        }
        Heading {
            objectName: "trainingGameName"
            y: 36
            width: parent.width
            height: 68
            size: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            objectName: "trainingChangeButton"
            anchors.bottom: parent.bottom
            width: parent.width
            visible: !panel.done
            kind: Button.Quiet
            sprite: "icon_swap"
            term: "host/changegame"
            actionName: "changeTodaysGame"
        }
    }
    MainButton {
        id: go
        objectName: "trainingGoButton"
        mainAction: true
        visible: !panel.done
        term: "training/today/go"
        actionName: "trainingNext"
    }
    MainButton {
        objectName: "trainingDoneButton"
        mainAction: true
        visible: panel.done
        sprite: "icon_star"
        term: "training/today/done"
        actionName: "trainingNext"
    }
}
