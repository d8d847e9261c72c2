import QtQuick

Panel {
    id: panel

    property bool training
    property bool record
    // Of today's six.
    property int gamesPlayed

    objectName: "resultsPanel"

    Header { id: header; titleName: "gameName"; actionName: "closeResults"; buttonName: "closeResults" }

    Column {
        x: Theme.margin
        y: (header.height + next.y - height) / 2 - 10
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        CategoryIcon {
            objectName: "categoryIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: panel.training
            size: 168
        }
        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !panel.training
            width: 168
            height: 168
            radius: 84
            color: panel.record ? Theme.reasoning : Theme.good

            Icon {
                anchors.centerIn: parent
                size: 92
                sprite: panel.record ? "icon_trophy" : "mark_correct"
                color: Theme.inverse
            }
            Pop {}
        }
        Heading {
            width: parent.width
            height: 80
            size: Theme.titleSize
            term: panel.record ? "host/record" : "host/finished"
            horizontalAlignment: Text.AlignHCenter
        }
        Card {
            width: parent.width
            height: 196

            Caption {
                y: 22
                width: parent.width
                size: Theme.bodySize
                term: "host/score"
                horizontalAlignment: Text.AlignHCenter
            }
            Heading {
                objectName: "currentScore"
                y: 54
                width: parent.width
                height: 124
                size: Theme.hugeSize
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter

                Pop {}
            }
        }
        Row {
            spacing: Theme.gap

            StatTile { term: "host/level"; valueName: "level" }
            StatTile { term: "host/highscore"; valueName: "highScore" }
        }
        Column {
            objectName: "todaysTraining"
            width: parent.width
            visible: panel.training
            topPadding: 16
            spacing: 16

            Label {
                width: parent.width
                color: Theme.softText
                term: "host/todaystraining"
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18

                Repeater {
                    model: 6

                    Item {
                        id: dot

                        required property int index

                        width: 56
                        height: 56

                        Icon { anchors.centerIn: parent; size: 44; sprite: "circle_fill"; color: "#19000000" }
                        Mark { objectName: "gamePlayed"; visible: dot.index < panel.gamesPlayed; size: 56; Pop {} }
                    }
                }
            }
        }
    }

    MainButton {
        id: next
        objectName: "continueTraining"
        mainAction: true
        visible: panel.training
        term: "training/pause/continue"
        actionName: "continueTraining"
    }
    MainButton {
        objectName: "continueSingle"
        mainAction: true
        visible: !panel.training
        term: "training/pause/continue"
        actionName: "closeResults"
    }
}
