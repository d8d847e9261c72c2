import QtQuick

Panel {
    objectName: "trainingDonePanel"

    Stars { anchors.centerIn: trophy }
    Surface {
        id: trophy
        anchors.horizontalCenter: parent.horizontalCenter
        y: (summary.y - height) / 2 + 12
        width: 216
        height: 216
        radius: 108
        color: Theme.reasoning

        Icon { anchors.centerIn: parent; size: 120; sprite: "icon_trophy"; color: Theme.inverse }
        Pop { startScale: 0.6 }
    }
    Column {
        id: summary
        x: Theme.margin
        y: finish.y - height - 12
        width: finish.width
        spacing: 16

        Heading {
            width: parent.width
            height: 84
            size: Theme.titleSize
            term: "popup/title/training"
            horizontalAlignment: Text.AlignHCenter
        }
        Card {
            width: parent.width
            height: 140

            Row {
                anchors.centerIn: parent

                Repeater {
                    objectName: "scores"

                    Item {
                        id: game

                        required property var row

                        width: 90
                        height: 98

                        CategoryIcon { x: 15; size: 60; category: game.row.category; Pop {} }
                        Heading {
                            y: 68
                            width: parent.width
                            height: 30
                            size: 23
                            text: game.row.score
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
        Row {
            spacing: Theme.gap

            StatTile { term: "training/done/total"; valueName: "totalScore" }
            StatTile { term: "training/done/streak"; valueName: "streak" }
        }
        Button {
            objectName: "showExplore"
            width: parent.width
            kind: Button.Quiet
            sprite: "icon_info"
            term: "training/done/explore"
            actionName: "showExplore"
        }
    }
    MainButton { id: finish; objectName: "finishDay"; mainAction: true; term: "training/pause/continue"; actionName: "finishDay" }
}
